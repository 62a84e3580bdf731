#pragma once

// Prepares Qt WebEngine for a program that shows web views. Call it in main()
// before the application object is created.
namespace WebEngineStartup {

// Turns the engine's sandbox off when, and only when, the program runs as root
// (the engine refuses to start as root with its sandbox on); registers the app's
// in-memory page scheme (InMemoryPageHandler); then initialises the engine's Quick
// integration.
void prepare();

// Whether prepare() had to turn the sandbox off.
bool sandboxDisabled();

} // namespace WebEngineStartup

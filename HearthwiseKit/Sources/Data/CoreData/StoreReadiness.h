#pragma once

#include <functional>

class CoreDataService;

namespace StoreReadiness {

// Runs `work` on the calling thread once the store has settled, loaded or failed: at
// once when it already has, else when its load state next reaches either. Programs
// that answer one question and quit (the intents helper, the widget host) ask through
// this so a question asked during the store's set-up is not answered from nothing.
void whenSettled(CoreDataService &store, std::function<void()> work);

} // namespace StoreReadiness

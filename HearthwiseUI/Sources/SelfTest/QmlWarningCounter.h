#pragma once

// Counts the warnings that name one of our own QML files (a "qrc:/" location), for a
// program's --self-test: a binding that fails or a type that does not load only warns,
// and the self-test must fail on it. Installed once per process; other messages pass
// through to the handler that was installed before.
namespace QmlWarningCounter {

void install();
int count();

} // namespace QmlWarningCounter

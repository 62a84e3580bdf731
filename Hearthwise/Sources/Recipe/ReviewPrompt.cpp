/*
 * Turns an opened recipe into a counted and logged rating request, once a pure check on build,
 * recipe and window state passes.
 */
#include "Recipe/ReviewPrompt.h"

#include "Logging/ProgramLoggers.h"

#include <QGuiApplication>
#include <QWindow>

#include <atomic>

namespace {
// Shared by the whole process and kept in memory only, so the count restarts at zero with each
// launch.
std::atomic<int> requests{0};
}

bool ReviewPrompt::shouldRequest(AppEnvironment::Configuration configuration, const Recipe &recipe,
                                 bool windowActive)
{
    return configuration == AppEnvironment::Configuration::appStore && !recipe.isIngredientsEmpty()
        && !recipe.isInstructionsEmpty() && windowActive;
}

void ReviewPrompt::requestIfNeeded(const Recipe &recipe)
{
    // An active application without a focus window counts as inactive.
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive
        && QGuiApplication::focusWindow() != nullptr;
    if (!shouldRequest(AppEnvironment::configuration(), recipe, active))
        return;
    ++requests;
    ProgramLoggers::app().logUncategorised(Scrivano::Level::info, "Review requested");
}

int ReviewPrompt::requestCount()
{
    return requests;
}

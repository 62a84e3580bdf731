#pragma once

#include "Environment/AppEnvironment.h"
#include "Model/Recipe.h"

// The store's rating prompt after a recipe was opened. There is no store to ask on
// this system: a request that would be made is logged ("Review requested") and
// counted, and nothing is shown.
class ReviewPrompt
{
public:
    // Only the store build asks, only for a recipe with ingredients and steps, and only
    // while a window of the app is active in the foreground.
    static bool shouldRequest(AppEnvironment::Configuration configuration, const Recipe &recipe, bool windowActive);

    // Asks when shouldRequest() says so for the running build and the app's state.
    static void requestIfNeeded(const Recipe &recipe);

    static int requestCount();
};

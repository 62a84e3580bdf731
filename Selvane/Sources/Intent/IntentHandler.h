#pragma once

#include "CategoryOptionsCollection.h"
#include "Dependencies/ExtensionDependencies.h"

#include <functional>

// Answers the widget configuration's two questions from the shared store: which
// categories can be chosen, and which one is chosen by default.
class IntentHandler
{
public:
    // Registers the extension's services for `target` (the intents helper's own, or the
    // widget host's when it asks in-process) and installs them behind the resolver.
    explicit IntentHandler(AppTarget target = AppTarget::intentExtension);

    // Reads the categories once the store is ready and delivers the two sections, on
    // the calling thread's event loop; a store that cannot be read gives the statics only.
    void provideCategoryOptionsCollection(std::function<void(const CategoryOptionsCollection &)> completion);

    // The recently added static category, with no count.
    static Category defaultCategory();

private:
    ExtensionDependencies m_dependencies;
};

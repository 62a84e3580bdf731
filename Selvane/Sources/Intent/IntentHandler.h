#pragma once

#include "CategoryOptionsCollection.h"
#include "CategoryResolutionResult.h"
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

    // Resolves a chosen category identifier against the categories offered now, once the
    // store is ready. A store that cannot be read resolves nothing (the completion gets
    // no result): its statics-only answer would call a stored choice unsupported.
    void resolveCategory(const std::optional<QString> &identifier,
                         std::function<void(const std::optional<CategoryResolutionResult> &)> completion);

    // Handling and confirming a selection are left to the caller's defaults, which
    // answer with a new CategorySelectionIntentResponse (code 0).

    // The recently added static category, with no count.
    static Category defaultCategory();

private:
    ExtensionDependencies m_dependencies;
};

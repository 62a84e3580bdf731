/*
 * Hands the search screen its model: the one given through setModel while that exists, else an
 * app-wide one built on the first request. The QML-facing object holds no search state itself, so
 * several instances share the same text and results.
 */
#include "Search/RecipeSearch.h"

#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Dependencies/Injected.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<RecipeSearchViewModel> &givenModel()
{
    // Does not own the model: when the given one is deleted this turns null and model() falls back
    // to the app's.
    static QPointer<RecipeSearchViewModel> model;
    return model;
}

RecipeSearchViewModel *appModel()
{
    // A child of the application: it goes with the application object, after the
    // services it watches (it holds them only weakly).
    static QPointer<RecipeSearchViewModel> model = [] {
        const Injected<CoreDataService> storage;
        const Injected<ListProvider<RecipeCategory>> allCategories;
        return new RecipeSearchViewModel(storage.get().get(), allCategories.get().get(),
            [](const QString &name, const QVariantMap &parameters) { AnalyticsGateway::logEvent(name, parameters); },
            QCoreApplication::instance());
    }();
    // Null once the application has deleted the model; the initializer runs only once, so no
    // second one is made.
    return model.data();
}

} // namespace

RecipeSearch::RecipeSearch(QObject *parent)
    : QObject(parent)
{
}

RecipeSearchViewModel *RecipeSearch::model() const
{
    return givenModel() ? givenModel().data() : appModel();
}

void RecipeSearch::reportScreen() const
{
    LoggedAnalyticsModifier(QStringLiteral("Search"), QStringLiteral("View")).contentDidAppear();
}

void RecipeSearch::setModel(RecipeSearchViewModel *model)
{
    givenModel() = model;
}

RecipeSearch *RecipeSearch::create(QQmlEngine *, QJSEngine *)
{
    return new RecipeSearch;
}

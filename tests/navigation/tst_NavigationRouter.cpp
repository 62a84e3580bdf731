/*
 * Drives the router with links, user activities and search results, and checks what each does to a
 * NavigationModel. The model is flattened into one line of text, so a table row can state the
 * complete outcome and a field changed by accident shows up too. Input that is refused must leave
 * the line of a fresh model. Further tests cover what a single final state can't show: reporting,
 * the lifetime of a recipe step across several links, and signals for repeated values.
 */
#include "Coding/UuidText.h"
#include "Navigation/NavigationRouter.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Kept in upper case because that is how UuidText::toText writes identifiers, which lets the
// expected lines contain these constants directly.
const QString R = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
const QString C = QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// The model's fields as one line, so that a table row can say what a link did.
QString snapshot(const NavigationModel &m)
{
    // Menu and tabs are always printed, the other fields only when set and always in this order.
    // Opening a recipe in the all tab reads "menu=all tabs=all all=<id>/unknown", where the part
    // after the slash is the open point.
    QStringList parts;
    parts << "menu=" + m.menuName() << "tabs=" + m.tabsName();
    // "(new)" is added only if the modal adds a recipe and its strategy is a new one, so the row
    // for newRecipe also checks the strategy.
    if (m.featuredModal())
        parts << "modal=" + m.featuredModalName()
                     + (m.featuredModal()->kind == FeaturedModalKind::Kind::addRecipe && m.featuredModal()->strategy.isNew()
                            ? "(new)"
                            : "");
    // Shared by the selections that carry an open point. The search recipe is a bare identifier
    // without one and is therefore printed separately below.
    const auto recipe = [&](const char *name, const std::optional<NavigationModel::RecipeSelection> &s) {
        if (s)
            parts << QString::fromLatin1(name) + "=" + UuidText::toText(s->id) + "/" + s->openPoint.rawValue();
    };
    recipe("new", m.newRecipe());
    if (m.category())
        parts << "category=" + UuidText::toText(m.category()->id) + "/" + m.category()->openPoint.rawValue();
    recipe("categoryRecipe", m.categoryRecipe());
    recipe("all", m.allRecipe());
    recipe("favorite", m.favoriteRecipe());
    if (m.searchRecipe())
        parts << "search=" + UuidText::toText(*m.searchRecipe());
    // The index is printed as the model holds it, counted from zero.
    if (m.recipeStepIndex())
        parts << "step=" + QString::number(*m.recipeStepIndex());
    return parts.join(u' ');
}

// The state of a model to which nothing has happened. A link that sets the featured tab and
// nothing else would print the same line, so equality here proves unchanged values, not that no
// setter ran.
const QString untouched = QStringLiteral("menu=featured tabs=featured");

} // namespace

class tst_NavigationRouter : public QObject
{
    Q_OBJECT

private slots:
    void links_data();
    void links();
    void everyLinkIsReported();
    void stepBelongsToTheLinkThatNamesIt();
    void settersNotifyForEqualValues();
    void activities_data();
    void activities();
    void spotlight_data();
    void spotlight();
};

void tst_NavigationRouter::links_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("state");

    // Start of the many rows that open the recipe in the all tab. The open point is "unknown"
    // because these links don't name one.
    const QString allR = "menu=all tabs=all all=" + R + "/unknown";
    QTest::newRow("new recipe") << "savoro://newRecipe" << "menu=featured tabs=featured modal=addRecipe(new)";
    QTest::newRow("profile, query ignored") << "savoro://profile?tab=all" << "menu=featured tabs=featured modal=profile";
    // QUrl turns scheme and host into lower case when it parses, so a comparison made on its
    // result alone would accept this row and the ones with capitals in the host. They have to be
    // refused.
    QTest::newRow("scheme in capitals") << "SAVORO://profile" << untouched;
    QTest::newRow("scheme mixed case") << "Savoro://newRecipe" << untouched;
    QTest::newRow("host case differs") << "savoro://newrecipe" << untouched;
    QTest::newRow("host in capitals") << "savoro://RECIPE?tab=all&recipeID=" + R << untouched;
    QTest::newRow("other scheme") << "https://recipe?tab=all&recipeID=" + R << untouched;
    QTest::newRow("unknown host") << "savoro://settings" << untouched;
    QTest::newRow("no host") << "savoro:recipe?tab=all" << untouched;
    // A raw space, like the broken escape in the next row, makes the whole link invalid. Nothing
    // is taken from the valid part before it, not even the tab.
    QTest::newRow("not a URL") << "savoro://recipe?tab=all&recipeID=" + R + " x" << untouched;
    QTest::newRow("bad escape") << "savoro://recipe?tab=a%zzll" << untouched;
    // A recipe link needs a recognised tab. Without one the identifier is ignored as well,
    // although it is valid.
    QTest::newRow("recipe without tab") << "savoro://recipe?recipeID=" + R << untouched;
    QTest::newRow("tab with a capital") << "savoro://recipe?tab=All&recipeID=" + R << untouched;
    QTest::newRow("tab without value") << "savoro://recipe?tab&recipeID=" + R << untouched;
    // Links count steps from one and the model counts from zero, so recipeStep=3 becomes index 2.
    QTest::newRow("all with step") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=3" << allR + " step=2";
    QTest::newRow("items in any order") << "savoro://recipe?recipeStep=3&recipeID=" + R + "&tab=all" << allR + " step=2";
    // A leading plus is accepted whether it is escaped or not: %2B2 gives index 1 and +3 in the
    // next row gives index 2.
    QTest::newRow("step +2") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=%2B2" << allR + " step=1";
    QTest::newRow("step +3 unencoded") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=+3" << allR + " step=2";
    // Steps below one are dropped, as 0 would turn into index -1. A bad step never spoils the
    // link: the recipe opens all the same.
    QTest::newRow("step 0 ignored") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=0" << allR;
    QTest::newRow("step -1 ignored") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=-1" << allR;
    QTest::newRow("step empty") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=" << allR;
    QTest::newRow("step a word") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=three" << allR;
    // One more than a signed 64-bit number can hold, so it doesn't parse and counts as no step.
    // The largest that fits, in the next row, is accepted and gives an index one lower.
    QTest::newRow("step beyond 64 bits") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=9223372036854775808"
                                         << allR;
    QTest::newRow("step largest 64-bit") << "savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=9223372036854775807"
                                         << allR + " step=9223372036854775806";
    // A step means nothing without a recipe, so just the tab changes.
    QTest::newRow("step without recipe") << "savoro://recipe?tab=all&recipeStep=3" << "menu=all tabs=all";
    QTest::newRow("lower-case UUID") << "savoro://recipe?tab=all&recipeID=" + R.toLower() << allR;
    // The escaped braces make a valid link, but an identifier in braces is refused. The tab still
    // switches, unlike in the next row, where raw braces invalidate the link itself.
    QTest::newRow("braced UUID") << "savoro://recipe?tab=all&recipeID=%7B" + R + "%7D" << "menu=all tabs=all";
    QTest::newRow("raw braces are no URL") << "savoro://recipe?tab=all&recipeID={" + R + "}" << untouched;
    QTest::newRow("UUID without hyphens") << "savoro://recipe?tab=all&recipeID=" + QString(R).remove(u'-')
                                          << "menu=all tabs=all";
    // Both keys occur twice and the first occurrence wins each time: favorite over all, and the
    // first identifier over the second.
    QTest::newRow("duplicate keys: the first counts")
        << "savoro://recipe?tab=favorite&tab=all&recipeID=" + R + "&recipeID=" + C
        << "menu=favorite tabs=favorite favorite=" + R + "/unknown";
    // The search for a key stops at its first occurrence even if that has no value; it doesn't go
    // on to the usable one.
    QTest::newRow("first item without value hides the second")
        << "savoro://recipe?tab=all&recipeID&recipeID=" + R << "menu=all tabs=all";
    // With a valid category the recipe is stored as the category's recipe, each with its own open
    // point. The next two rows show the alternative: if the category is missing or can't be read,
    // the recipe goes to the new recipes.
    QTest::newRow("featured category and recipe")
        << "savoro://recipe?tab=featured&categoryID=" + C + "&categoryOpenPoint=categoryWidget&recipeID=" + R
               + "&recipeOpenPoint=categoryWidget"
        << "menu=featured tabs=featured category=" + C + "/categoryWidget categoryRecipe=" + R + "/categoryWidget";
    QTest::newRow("featured recipe without category")
        << "savoro://recipe?tab=featured&recipeID=" + R + "&recipeOpenPoint=recentlyAdded"
        << "menu=featured tabs=featured new=" + R + "/recentlyAdded";
    QTest::newRow("featured bad category, recipe is new")
        << "savoro://recipe?tab=featured&categoryID=nope&recipeID=" + R
        << "menu=featured tabs=featured new=" + R + "/unknown";
    // An open point must match exactly. "Featured" with a capital isn't known and falls back to
    // "unknown"; the category is opened regardless.
    QTest::newRow("unknown open points") << "savoro://recipe?tab=featured&categoryID=" + C + "&categoryOpenPoint=Featured"
                                         << "menu=featured tabs=featured category=" + C + "/unknown";
    // This tab has no recipe of its own in the model, so the identifier is dropped.
    QTest::newRow("discover only switches") << "savoro://recipe?tab=discover&recipeID=" + R << "menu=discover tabs=discover";
    QTest::newRow("favorite") << "savoro://recipe?tab=favorite&recipeID=" + R + "&recipeOpenPoint=favorites"
                              << "menu=favorite tabs=favorite favorite=" + R + "/favorites";
    QTest::newRow("search has no open point") << "savoro://recipe?tab=search&recipeID=" + R + "&recipeOpenPoint=appSearch"
                                              << "menu=search tabs=search search=" + R;
    QTest::newRow("fragment ignored") << "savoro://recipe?tab=all&recipeID=" + R + "#x" << allR;
    // Keys are decoded before they are compared: %61 is the letter a, so t%61b is read as tab.
    QTest::newRow("percent-encoded key") << "savoro://recipe?t%61b=all&recipeID=" + R << allR;
}

void tst_NavigationRouter::links()
{
    QFETCH(QString, url);
    QFETCH(QString, state);
    // Each row gets a fresh model, so no state carries over. It is declared before the router,
    // which works on it, and so outlives it. The empty arguments show that the router runs without
    // a reporter or a store.
    NavigationModel model;
    NavigationRouter router(model, {}, {});
    router.handleOpenURL(url);
    QCOMPARE(snapshot(model), state);
}

// Reporting doesn't depend on whether a link is understood: the first one has a foreign scheme and
// changes nothing, yet is reported with its full text, in order of arrival.
void tst_NavigationRouter::everyLinkIsReported()
{
    NavigationModel model;
    QList<std::pair<QString, QVariantMap>> events;
    NavigationRouter router(model, [&](const QString &e, const QVariantMap &p) { events.append({e, p}); }, {});
    router.handleOpenURL(QStringLiteral("https://example.test/x"));
    router.handleOpenURL(QStringLiteral("savoro://newRecipe"));
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].first, QStringLiteral("app_open_url"));
    QCOMPARE(events[0].second.value("url").toString(), QStringLiteral("https://example.test/x"));
    QCOMPARE(events[1].second.value("url").toString(), QStringLiteral("savoro://newRecipe"));
}

void tst_NavigationRouter::stepBelongsToTheLinkThatNamesIt()
{
    NavigationModel model;
    NavigationRouter router(model, {}, {});
    router.handleOpenURL("savoro://recipe?tab=all&recipeID=" + R + "&recipeStep=4");
    // Step 4 in the link is index 3 in the model. The checks below follow this value through
    // further links on the same model.
    QCOMPARE(model.recipeStepIndex(), std::optional<qint64>(3));
    router.handleOpenURL(QStringLiteral("savoro://profile"));
    QCOMPARE(model.recipeStepIndex(), std::optional<qint64>(3)); // not a recipe link
    // Links into the other tabs neither read a step nor clear one.
    for (const QString tab : {"featured", "favorite", "search"}) {
        // Had the step been read, recipeStep=2 would have left index 1; had it been cleared, there
        // would be none. The unchanged 3 rules out both.
        router.handleOpenURL("savoro://recipe?tab=" + tab + "&recipeID=" + C + "&recipeStep=2");
        QCOMPARE(model.recipeStepIndex(), std::optional<qint64>(3));
    }
    // A link into the all tab always decides the step. Without recipeStep it clears the old one,
    // or the new recipe would open at a step meant for the previous one.
    router.handleOpenURL("savoro://recipe?tab=all&recipeID=" + C);
    QCOMPARE(model.recipeStepIndex(), std::nullopt);
}

void tst_NavigationRouter::settersNotifyForEqualValues()
{
    NavigationModel model;
    // The spies must be connected before the first link, since they record only signals sent from
    // then on.
    QSignalSpy tabs(&model, &NavigationModel::tabsChanged);
    QSignalSpy menu(&model, &NavigationModel::menuChanged);
    QSignalSpy all(&model, &NavigationModel::allRecipeChanged);
    NavigationRouter router(model, {}, {});
    const QString link = "savoro://recipe?tab=all&recipeID=" + R;
    router.handleOpenURL(link);
    // The second link sets the values the model already has. It must still signal, so that a view
    // which has moved on since can return to the target. A shortcut for equal values in the
    // setters would leave the counts at 1.
    router.handleOpenURL(link);
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(menu.size(), 2);
    QCOMPARE(all.size(), 2);
}

void tst_NavigationRouter::activities_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("state");

    // Static categories have no page of their own in the featured tab: their identifiers lead to
    // the matching tab, with no category selected. Other identifiers, as in the row for a user
    // category, select a category opened from spotlightSearch.
    QTest::newRow("category: all") << QString(UserActivity::categoryType)
                                   << QVariant(UuidText::toText(RecipeCategory::all().id)) << "menu=all tabs=all";
    QTest::newRow("category: favourites") << QString(UserActivity::categoryType)
                                          << QVariant(UuidText::toText(RecipeCategory::favorite().id))
                                          << "menu=favorite tabs=favorite";
    QTest::newRow("category: user category") << QString(UserActivity::categoryType) << QVariant(C)
                                             << "menu=featured tabs=featured category=" + C + "/spotlightSearch";
    QTest::newRow("category: not a UUID") << QString(UserActivity::categoryType) << QVariant("x") << untouched;
    // The number 42 could be converted to text, but just real text counts as an identifier.
    QTest::newRow("category: not text") << QString(UserActivity::categoryType) << QVariant(42) << untouched;
    QTest::newRow("recipe detail") << QString(UserActivity::recipeDetailType) << QVariant(R)
                                   << "menu=all tabs=all all=" + R + "/spotlightSearch";
    QTest::newRow("recipe detail without id") << QString(UserActivity::recipeDetailType) << QVariant() << untouched;
    QTest::newRow("unknown type") << "dev.example.Other" << QVariant(R) << untouched;
}

void tst_NavigationRouter::activities()
{
    QFETCH(QString, type);
    QFETCH(QVariant, id);
    QFETCH(QString, state);
    NavigationModel model;
    QList<QVariantMap> reported;
    NavigationRouter router(model, [&](const QString &, const QVariantMap &p) { reported.append(p); }, {});
    // The payload brings its own activity_type on purpose. The last check shows that the
    // activity's real type replaces it in the report.
    UserActivity activity{type, {{QStringLiteral("activity_type"), QStringLiteral("spoofed")}}};
    // An invalid variant stands for a missing entry, so the key is left out altogether and not
    // stored with an empty value.
    if (id.isValid())
        activity.userInfo.insert(QStringLiteral("id"), id);
    router.continueUserActivity(activity);
    QCOMPARE(snapshot(model), state);
    // One report for each activity, including those that change nothing.
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().value("activity_type").toString(), type); // the type wins
}

// A search result carries the store address of an object. The word in its path, RecipeEntity or
// CategoryEntity, decides which lookup is asked, and the lookup supplies the identifier that ends
// up in the model.
void tst_NavigationRouter::spotlight_data()
{
    QTest::addColumn<QVariant>("identifier");
    QTest::addColumn<QString>("state");

    QTest::newRow("recipe") << QVariant("x-savoro-store://store/RecipeEntity/p1") << "menu=all tabs=all all=" + R + "/spotlightSearch";
    QTest::newRow("category") << QVariant("x-savoro-store://store/CategoryEntity/p2")
                              << "menu=featured tabs=featured category=" + C + "/spotlightSearch";
    // The address is well formed, but the lookup finds nothing for p9, so the tab must not switch
    // either.
    QTest::newRow("deleted recipe") << QVariant("x-savoro-store://store/RecipeEntity/p9") << untouched;
    QTest::newRow("not text") << QVariant(5) << untouched;
    QTest::newRow("not a URL") << QVariant("::") << untouched;
    QTest::newRow("neither word") << QVariant("x-savoro-store://store/Other/p1") << untouched;
}

void tst_NavigationRouter::spotlight()
{
    QFETCH(QVariant, identifier);
    QFETCH(QString, state);
    NavigationModel model;
    NavigationRouter::StoreLookup store;
    // Stands in for the store and knows a single recipe. The return type is written out because
    // the two return statements have different types, which can't be deduced. R needs no capture,
    // being a constant at namespace scope.
    store.recipe = [](const QUrl &uri) -> std::optional<Recipe> {
        if (!uri.path().endsWith(u"/p1"))
            return std::nullopt;
        Recipe recipe;
        recipe.id = *UuidText::fromText(R);
        return recipe;
    };
    // Accepts p2 alone, so asking the wrong lookup finds nothing and the row fails.
    store.category = [](const QUrl &uri) -> std::optional<RecipeCategory> {
        if (!uri.path().endsWith(u"/p2"))
            return std::nullopt;
        RecipeCategory category;
        category.id = *UuidText::fromText(C);
        return category;
    };
    NavigationRouter router(model, {}, store);
    // The identifier travels in userInfo under its own key, while the activity type tells the
    // router to look for it there.
    router.continueUserActivity(
        {QString(UserActivity::searchableItemType), {{QString(UserActivity::searchableItemIdentifierKey), identifier}}});
    QCOMPARE(snapshot(model), state);
}

// Signals and spies need no more than a QCoreApplication, so this also runs without a display.
QTEST_GUILESS_MAIN(tst_NavigationRouter)
#include "tst_NavigationRouter.moc"

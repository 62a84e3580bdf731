/*
 * Drives the search model over a real store file and checks recipes, suggestions, events and row
 * actions. init() fills a new store with the same four categories and eight recipes, and type()
 * changes the text and waits for the answers through settle(). Row actions take the id, as text,
 * of a recipe that a search has found. Their writes finish later, so the checks on them poll with
 * the QTRY macros, which keep the event loop running.
 */
#include "SearchFixture.h"

#include "Search/SearchQuery.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace StoreFixture;
using namespace SearchFixture;

// Lets a token list be a test data column and be fetched by queries().
Q_DECLARE_METATYPE(QList<SearchToken>)

// The search model against a real store: which recipes and suggestions each text and
// token list gives, the "search" event, and the rows' actions.
class tst_RecipeSearchViewModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Search> m_search;
    // Made once per test object, so the ids stay the same in the store, in collection() and in the
    // checks. "Soups" and "soups" differ only in case, which tells exact comparison from
    // case-blind comparison.
    RecipeCategory m_soups = category(QStringLiteral("Soups"));
    RecipeCategory m_quick = category(QStringLiteral("Quick"));
    RecipeCategory m_eggDishes = category(QStringLiteral("Egg dishes"));
    RecipeCategory m_soupsLower = category(QStringLiteral("soups"));
    // Gives the next store its name: Search1, Search2 and so on. init() also runs for every row of
    // queries_data(), so rows do not share a store either.
    int m_storeNumber = 0;

    static Recipe withLines(const QString &name, const QStringList &lines, const QList<RecipeCategory> &categories = {})
    {
        Recipe made = recipe(name);
        made.ingredientSectionList = {section(lines)};
        made.categoryList = categories;
        return made;
    }

    // Each recipe serves particular queries: an accent in a name or a line, characters special to
    // SQL patterns or quoting, a NUL inside a name. The row actions rely on "leek" finding just
    // one recipe, and the checks on the number of recipes use the size of this list.
    QList<Recipe> collection() const
    {
        return {
            withLines(QStringLiteral("Egg fried rice"), {QStringLiteral("2 eggs"), QStringLiteral("rice")}, {m_quick}),
            withLines(QStringLiteral("Leek soup"), {QStringLiteral("1 ÉGG yolk"), QStringLiteral("leeks")}, {m_soups}),
            withLines(QStringLiteral("Pasta with pasta sauce"), {QStringLiteral("200 g pasta"), QStringLiteral("1 onion")},
                {m_quick, m_soups}),
            withLines(QStringLiteral("Crème brûlée"), {QStringLiteral("cream"), QStringLiteral("sugar")}),
            withLines(QStringLiteral("Nutmeg pie"), {QStringLiteral("50% cocoa"), QStringLiteral("it's done")}, {m_soupsLower}),
            withLines(QStringLiteral("Pie_2"), {QStringLiteral("C:\\path"), QStringLiteral("a \"quoted\" word")}),
            withLines(QStringLiteral("Nul") + QChar(0) + QStringLiteral("pie"), {QStringLiteral("flour")}),
            withLines(QStringLiteral("Quick noodle soup"), {QStringLiteral("noodles")}, {m_eggDishes}),
        };
    }

    // Sets the text and waits for the results the store gives for it.
    void type(const QString &text)
    {
        m_search->model->setSearchText(text);
        settle();
    }

    // Until both queries have answered their latest predicates.
    void settle()
    {
        // Counts on isSearching() being true as soon as a setter that starts a search returns;
        // otherwise this would pass at once on the old results. When nothing was started it
        // returns immediately.
        QTRY_VERIFY(!m_search->model->isSearching());
    }

private slots:
    void init()
    {
        // A store file of its own per test, as the app has one: an in-memory store shares
        // its tables' locks between connections, so a read made while the row actions'
        // writes are still running fails there instead of seeing the last commit.
        auto service = loadedService(AppTarget::tests, false, QStringLiteral("Search%1").arg(++m_storeNumber));
        QVERIFY(service);
        // The data is written before the model exists, so the model starts on a complete store.
        QVERIFY(write(*service, [&](SqliteDatabase &database) {
            return insert(database, {m_soups, m_quick, m_eggDishes, m_soupsLower}, collection());
        }));
        m_search = std::make_unique<Search>(std::move(service));
        // The testers check the row signals and indexes of both lists whenever they change, and
        // report a breach as a test failure. The model is their parent and deletes them, so no
        // pointer is kept.
        new QAbstractItemModelTester(m_search->model->results(), QAbstractItemModelTester::FailureReportingMode::QtTest,
            m_search->model.get());
        new QAbstractItemModelTester(m_search->model->suggestions(),
            QAbstractItemModelTester::FailureReportingMode::QtTest, m_search->model.get());
    }

    // Ends the model, its testers and the service before the next init() opens another store.
    void cleanup() { m_search.reset(); }

    void queries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<SearchToken>>("tokens");
        QTest::addColumn<QStringList>("recipes");
        QTest::addColumn<QStringList>("suggestions");

        const QList<SearchToken> none;
        // "Egg fried rice" matches by name, "Leek soup" by its line "1 ÉGG yolk". "Quick noodle
        // soup" is filed under "Egg dishes" but is not found: the text is not compared with a
        // recipe's category names.
        QTest::newRow("case and accents ignored in names and lines")
            << "egg" << none << QStringList{"Egg fried rice", "Leek soup"} << QStringList{"Egg dishes"};
        QTest::newRow("accented text finds plain") << "CRÈME" << none << QStringList{"Crème brûlée"} << QStringList{};
        QTest::newRow("percent is a character") << "50%" << none << QStringList{"Nutmeg pie"} << QStringList{};
        // As a pattern wildcard this would match all eight recipes; as a character it occurs only
        // in "50% cocoa".
        QTest::newRow("lone percent") << "%" << none << QStringList{"Nutmeg pie"} << QStringList{};
        // With the underscore as a wildcard, "e" followed by any character would match, as in
        // "Leek soup".
        QTest::newRow("underscore is a character") << "e_" << none << QStringList{"Pie_2"} << QStringList{};
        QTest::newRow("single quote") << "it's" << none << QStringList{"Nutmeg pie"} << QStringList{};
        QTest::newRow("double quotes") << "\"quoted\"" << none << QStringList{"Pie_2"} << QStringList{};
        QTest::newRow("backslash") << "c:\\" << none << QStringList{"Pie_2"} << QStringList{};
        // A text of one NUL has length 1, so it counts as a text and not as an empty one.
        QTest::newRow("NUL is a character") << QString(QChar(0)) << none
            << QStringList{QStringLiteral("Nul") + QChar(0) + QStringLiteral("pie")} << QStringList{};
        // The text spans the NUL in the name. Cut off there, it would be just "l" and would find
        // "Leek soup" as well.
        QTest::newRow("NUL inside a longer text") << QStringLiteral("l") + QChar(0) + QStringLiteral("pi") << none
            << QStringList{QStringLiteral("Nul") + QChar(0) + QStringLiteral("pie")} << QStringList{};
        QTest::newRow("leading space is part of the text")
            << " soup" << none << QStringList{"Leek soup", "Quick noodle soup"} << QStringList{};
        // The word also starts the line "leeks", which comes second in its recipe. Joining the
        // lines with a space before comparing would wrongly give a match.
        QTest::newRow("leading space: a name that starts with the word does not match")
            << " leek" << none << QStringList{} << QStringList{};
        QTest::newRow("spaces only: no condition, no suggestions") << "  \t " << none << QStringList{} << QStringList{};
        // "Pasta with pasta sauce" is in "Soups" but has no such text of its own, so it is missing
        // from the results.
        QTest::newRow("suggestions ignore case, results too")
            << "SOUP" << none << QStringList{"Leek soup", "Quick noodle soup"} << QStringList{"Soups", "soups"};
        // The text and the token must both hold: "Quick noodle soup" has the text but not the
        // category. The token hides only the suggestion with exactly its name, so "soups" is still
        // offered.
        QTest::newRow("a suggestion already a token is left out")
            << "soup" << QList<SearchToken>{categoryToken("Soups")} << QStringList{"Leek soup"} << QStringList{"soups"};
        QTest::newRow("empty text and a token: exact category name")
            << "" << QList<SearchToken>{categoryToken("Soups")}
            << QStringList{"Leek soup", "Pasta with pasta sauce"} << QStringList{};
        QTest::newRow("token names compare exactly")
            << "" << QList<SearchToken>{categoryToken("soups")} << QStringList{"Nutmeg pie"} << QStringList{};
        // "Soups" holds the leek and pasta recipes, "Quick" the rice and pasta ones; only the
        // pasta recipe is in both.
        QTest::newRow("two tokens: both categories")
            << "" << QList<SearchToken>{categoryToken("Soups"), categoryToken("Quick")}
            << QStringList{"Pasta with pasta sauce"} << QStringList{};
        QTest::newRow("text and a token")
            << "pasta" << QList<SearchToken>{categoryToken("Quick")} << QStringList{"Pasta with pasta sauce"}
            << QStringList{};
        // "rice" occurs only in "Egg fried rice", which is filed under "Quick".
        QTest::newRow("text that the token's recipes lack")
            << "rice" << QList<SearchToken>{categoryToken("Soups")} << QStringList{} << QStringList{};
        // The collection does have a recipe with the line "rice", so the empty result comes from
        // the kind of token.
        QTest::newRow("ingredient tokens select nothing")
            << "" << QList<SearchToken>{SearchToken{QStringLiteral("rice"), SearchToken::Kind::ingredient}}
            << QStringList{} << QStringList{};
        // Without any condition the result is empty, not the whole collection.
        QTest::newRow("empty text, no tokens") << "" << none << QStringList{} << QStringList{};
    }

    void queries()
    {
        QFETCH(QString, text);
        QFETCH(QList<SearchToken>, tokens);
        QFETCH(QStringList, recipes);
        QFETCH(QStringList, suggestions);
        // Start from another text so that the one under test is a change.
        type(QStringLiteral("zzz"));
        // The tokens go in while the text is still "zzz". The text set next then starts the search
        // that counts, even when it is empty.
        m_search->model->setSearchTokenList(tokens);
        type(text);
        QCOMPARE(m_search->resultNames(), recipes);
        QCOMPARE(m_search->suggestionNames(), suggestions);
    }

    void resultsAreSortedByPlainTextOrder()
    {
        type(QStringLiteral("p"));
        const QStringList names = m_search->resultNames();
        QStringList expected = names;
        // QString's operator< compares character codes without regard to locale, so capitals come
        // before small letters.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(names, expected);
        // Keeps the comparison above from passing on an empty or one-row list. "p" is in six of
        // the names.
        QVERIFY(names.size() >= 3);
    }

    void nothingHappensBeforeTheTextChanges()
    {
        m_search->model->setSearchTokenList({categoryToken("Soups")});
        // qWait() runs the event loop, so an answer that was on its way would be delivered and
        // seen by the checks below.
        QTest::qWait(50); // as long as a fetch takes here; nothing may arrive
        QCOMPARE(m_search->resultNames(), QStringList());
        QCOMPARE(m_search->events, QList<SentEvent>());
        QVERIFY(!m_search->model->isSearching());
    }

    void searchEvents()
    {
        const SentEvent leek{QStringLiteral("search"), {{QStringLiteral("search_term"), QStringLiteral("leek")}}};
        type(QStringLiteral("leek"));
        QCOMPARE(m_search->events, QList<SentEvent>{leek});
        // The same text again: no event, no search.
        type(QStringLiteral("leek"));
        QCOMPARE(m_search->events.size(), 1);
        // A change of the tokens searches again with the text, and says so.
        m_search->model->setSearchTokenList({categoryToken("Soups")});
        settle();
        // Both events are equal because the tokens are not among the event's parameters.
        QCOMPARE(m_search->events, (QList<SentEvent>{leek, leek}));
        // Spaces are a text for the event, though not for the query.
        type(QStringLiteral("  "));
        QCOMPARE(m_search->events.last().second.value(QStringLiteral("search_term")).toString(), QStringLiteral("  "));
        // An emptied text sends nothing.
        const qsizetype before = m_search->events.size();
        type(QString());
        QCOMPARE(m_search->events.size(), before);
    }

    void choosingASuggestionMakesItTheLastToken()
    {
        // The token is set before the text so that the chosen one has something to come after.
        m_search->model->setSearchTokenList({categoryToken("Quick")});
        type(QStringLiteral("sou"));
        QCOMPARE(m_search->suggestionNames(), (QStringList{"Soups", "soups"}));
        // The suggestion is named by its id, as two of them differ only in case. Choosing it adds
        // the token and empties the text, so the results are the recipes in both "Quick" and
        // "Soups".
        m_search->model->chooseSuggestion(UuidText::toText(m_soups.id));
        settle();
        QCOMPARE(m_search->model->searchTokenList(), (QList<SearchToken>{categoryToken("Quick"), categoryToken("Soups")}));
        QCOMPARE(m_search->model->searchText(), QString());
        QCOMPARE(m_search->resultNames(), QStringList{"Pasta with pasta sauce"});
        QCOMPARE(m_search->suggestionNames(), QStringList());
    }

    void deleteSendsItsEventAndTheRowGoes()
    {
        type(QStringLiteral("leek"));
        // value(0) gives a default recipe on an empty list, so a search that found nothing fails
        // the checks below instead of crashing here.
        const QString id = UuidText::toText(m_search->model->recipeViewModelList().value(0).id);
        // Drops the "search" event that typing has just recorded.
        m_search->events.clear();
        m_search->model->deleteRecipe(id);
        // Compared without waiting: the event must be sent before deleteRecipe() returns, whereas
        // the row goes once the store has answered.
        QCOMPARE(m_search->events,
            (QList<SentEvent>{{QStringLiteral("delete_recipe"), {{QStringLiteral("from"), QStringLiteral("recipe_search")}}}}));
        QTRY_COMPARE(m_search->resultNames(), QStringList());
        QCOMPARE(m_search->service->numberOfAllRecipes(), collection().size() - 1);
    }

    void favouriteFlipsWithoutAnEvent()
    {
        type(QStringLiteral("leek"));
        const QString id = UuidText::toText(m_search->model->recipeViewModelList().value(0).id);
        m_search->events.clear();
        m_search->model->toggleRecipeFavorite(id);
        QTRY_VERIFY(m_search->model->recipeViewModelList().value(0).isFavorite);
        // The same flag is read through the list model's role, which is a second way to it besides
        // the recipe list.
        const QModelIndex row = m_search->model->results()->index(0);
        QCOMPARE(row.data(SearchResultModel::IsFavoriteRole).toBool(), true);
        QCOMPARE(m_search->events, QList<SentEvent>());
    }

    void aRowActionNeverBringsBackADeletedRecipe()
    {
        type(QStringLiteral("leek"));
        // A copy, because the row it comes from disappears during the test.
        const Recipe shown = m_search->model->recipeViewModelList().value(0);
        // Deleted by another part of the app before the results caught up.
        QVERIFY(write(*m_search->service, [&](SqliteDatabase &database) {
            // Goes around the service's own delete, so the model is not told through its actions.
            // The id is bound as its 16 bytes, and parameters count from 1.
            SqliteStatement statement = database.prepare(QStringLiteral("DELETE FROM RecipeEntity WHERE id = ?"));
            statement.bind(1, shown.id.toRfc4122());
            return statement.run();
        }));
        // Both actions name a recipe that no longer exists. Had either one inserted it again, the
        // count at the end would be 8 and not 7.
        m_search->model->toggleRecipeFavorite(UuidText::toText(shown.id));
        m_search->model->updateCategories(UuidText::toText(shown.id), m_search->model->allCategoryList(), {m_quick});
        QTRY_COMPARE(m_search->resultNames(), QStringList());
        // Writes run in order: once a later one is done, the row actions' are too.
        bool drained = false;
        // The random id belongs to no recipe; the call serves only as a marker at the end of the
        // write queue.
        m_search->service->updateShareSlug(std::nullopt, QUuid::createUuid(), [&](auto) { drained = true; });
        QTRY_VERIFY(drained);
        QCOMPARE(m_search->service->numberOfAllRecipes(), collection().size() - 1);
    }

    void changingCategoriesStoresTheListThenTheRecipe()
    {
        // The category list loads on its own, apart from the search, so the test waits for the
        // four stored categories before editing it.
        QTRY_VERIFY(m_search->model->allCategoryList().size() >= 4);
        type(QStringLiteral("leek"));
        const QString id = UuidText::toText(m_search->model->recipeViewModelList().value(0).id);
        // Another program adds a category the model has not seen; the sheet adds one
        // of its own and drops "Egg dishes".
        const RecipeCategory elsewhere = category(QStringLiteral("Added elsewhere"));
        QVERIFY(write(*m_search->service, [&](SqliteDatabase &database) { return insert(database, {elsewhere}, {}); }));
        const RecipeCategory fresh = category(QStringLiteral("Fresh"));
        QList<RecipeCategory> edited;
        for (const RecipeCategory &category : m_search->model->allCategoryList()) {
            // Compared by id, since names need not be unique.
            if (category.id != m_eggDishes.id)
                edited << category;
        }
        edited << fresh;
        // Takes the whole edited list and, separately, the categories the recipe is to have.
        m_search->model->updateCategories(id, edited, {fresh, m_soups});

        // The text is still "leek", so the row appears under this token only once both the new
        // category and the recipe's link to it are stored.
        m_search->model->setSearchTokenList({categoryToken("Fresh")});
        QTRY_COMPARE(m_search->resultNames(), QStringList{"Leek soup"});
        QStringList stored;
        const auto all = await<QList<RecipeCategory>>([&](auto done) { m_search->service->loadAllCategoryList(done); });
        QVERIFY(all);
        for (const RecipeCategory &category : *all)
            stored << category.name;
        // The category added by the other write must survive, while "Egg dishes", left out of the
        // edited list, must be gone.
        QVERIFY(stored.contains(QStringLiteral("Added elsewhere")));
        QVERIFY(stored.contains(QStringLiteral("Fresh")));
        QVERIFY(!stored.contains(QStringLiteral("Egg dishes")));
    }

    // The sheet opens with what the store holds for the recipe, not the row's copy;
    // Done stores a category made in it and files the recipe there; Cancel writes nothing.
    void theCategoriesSheetStartsFromTheStoreAndDoneFilesTheRecipe()
    {
        QTRY_VERIFY(m_search->model->allCategoryList().size() >= 4);
        type(QStringLiteral("leek"));
        const Recipe shown = m_search->model->recipeViewModelList().value(0);
        const QString id = UuidText::toText(shown.id);
        // The same sheet object serves both openings below; an empty recipe id means that it is
        // closed.
        RecipeCategoriesEdit *sheet = m_search->model->categoriesEdit();
        m_search->model->openCategories(id);
        QCOMPARE(sheet->editCategoriesRecipeId(), id);
        QCOMPARE(sheet->editedCategories().size(), 1);
        QCOMPARE(sheet->editedCategories().first().id, m_soups.id);
        sheet->cancelCategories();
        QVERIFY(sheet->editCategoriesRecipeId().isEmpty());

        m_search->model->openCategories(id);
        const RecipeCategory fresh = category(QStringLiteral("Fresh"));
        sheet->addCategory(QVariant::fromValue(fresh));
        // A category made in the sheet goes to the front of its list.
        QCOMPARE(sheet->allCategoryList().first().id, fresh.id);
        // Replaces the whole choice, so "Soups" is no longer chosen and "Fresh" is the recipe's
        // one category.
        sheet->setEditCategoriesChosen(QVariant::fromValue(QList<RecipeCategory>{fresh}));
        sheet->finishEditedCategories();
        QVERIFY(sheet->editCategoriesRecipeId().isEmpty());
        // The sheet closes before the write has reached the store, so the store is polled for up
        // to 20 seconds. The size is tested first because first() must not be called on an empty
        // list.
        QTRY_VERIFY_WITH_TIMEOUT(m_search->service->loadRecipe(shown, RecipeLoadStrategy::full)->categoryList.size() == 1
                && m_search->service->loadRecipe(shown, RecipeLoadStrategy::full)->categoryList.first().id == fresh.id,
            20000);
    }
};

QTEST_GUILESS_MAIN(tst_RecipeSearchViewModel)
#include "tst_RecipeSearchViewModel.moc"

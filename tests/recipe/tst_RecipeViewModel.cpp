/*
 * Opens recipe view models on a fixture's store, clock, idle timer, cooking timers and
 * notification centre, and checks what they show, write back and report. A test typically puts the
 * soup recipe in the store, opens a model through the helpers, acts on it, then reads the store,
 * the timers or the recorded events. Analytics arrive through a callback that appends to one
 * shared list, so several tests empty it once the model is open. Delays are driven by hand through
 * the fixture's clock, while loads and store writes finish on the event loop and have to be waited
 * for.
 */
#include "RecipeFixture.h"

#include "Recipe/RecipeViewModel.h"

#include "Navigation/NavigationModel.h"

#include "Coding/UuidText.h"
#include "Timers/CookingTimer.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using Status = UserNotificationSettings::AuthorizationStatus;
using Setting = UserNotificationSettings::Setting;

class tst_RecipeViewModel : public QObject
{
    Q_OBJECT

    RecipeFixture fixture;
    // Event names with their parameters, in the order the callback delivered them. All models made
    // by open() write here, so with two models open their events are mixed.
    QList<QPair<QString, QVariantMap>> events;

    // Returns as soon as the model is built, possibly before its recipe has loaded. The recipe
    // need not be in the store, which suits tests of what happens at opening alone.
    std::unique_ptr<RecipeViewModel> open(const Recipe &recipe)
    {
        // The callback captures this test object, which outlives the models because they are
        // locals of the test functions.
        auto model = std::make_unique<RecipeViewModel>(
            RecipeFixture::opened(recipe), RecipeOpenPoint::allRecipes,
            [this](const QString &event, const QVariantMap &parameters) { events.append({event, parameters}); });
        return model;
    }

    // Gives null when the load takes more than five seconds. QVERIFY cannot be used here, since it
    // returns without a value, so callers check the pointer themselves before using it.
    std::unique_ptr<RecipeViewModel> openLoaded(const Recipe &recipe)
    {
        auto model = open(recipe);
        // The spy is in place before isLoaded() is read: a load that is already done skips the
        // wait, and one that ends later is caught by it.
        QSignalSpy loaded(model.get(), &RecipeViewModel::recipeLoaded);
        if (!model->isLoaded() && !loaded.wait(5000))
            return nullptr;
        return model;
    }

    QStringList eventNames() const
    {
        QStringList names;
        for (const auto &event : events)
            names << event.first;
        return names;
    }

    // Reads from the store rather than from the model, so it shows whether a write has arrived. It
    // is empty once the recipe is deleted; dereference it only where the recipe must still exist.
    std::optional<Recipe> stored(const Recipe &recipe) const
    {
        return fixture.store->loadRecipe(recipe, RecipeLoadStrategy::full);
    }

    // The first span of the first step that has one, which for the soup is the 600 second span in
    // step 2. Without any spans, value(0) yields default-constructed values instead of asserting.
    CookingInterval tenMinutes(RecipeViewModel &model)
    {
        return model.stepIntervals().value(0).intervals.value(0);
    }

private slots:
    // Qt Test runs this before every test function and every data row, and skips the test itself
    // if a check in here fails.
    void init()
    {
        // One test object serves the whole run, so events of the previous test would otherwise
        // still be listed.
        events.clear();
        QVERIFY(fixture.setUp());
    }

    // Runs after the test function has returned, also after a failed check, so the models held in
    // its locals are gone before the fixture is torn down.
    void cleanup() { fixture.tearDown(); }

    void loadsTheStoredRecipeWithItsPictures()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);

        QCOMPARE(model->title(), soup.name);
        QCOMPARE(model->summary(), soup.summary);
        QCOMPARE(model->yieldText(), QStringLiteral("4"));
        QCOMPARE(model->preparationTime(), soup.preparationTimeText());
        // A time the recipe does not have comes out as no value, not as an empty text.
        QCOMPARE(model->cookingTime(), std::nullopt);
        QCOMPARE(model->url(), soup.url);
        QVERIFY(model->hasImage());
        // The thumbnail lies as stored in the private temporary folder.
        QVERIFY(model->thumbnailImageURL());
        const QString path = model->thumbnailImageURL()->toLocalFile();
        QCOMPARE(path, FileManager::appTemporaryDirectory() + QStringLiteral("/RecipeCache/") + UuidText::toText(soup.id)
                           + QStringLiteral("/thumbnail.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), *soup.thumbnailData);

        IngredientsViewModel *ingredients = model->ingredientsModel();
        // The tester checks the model's structure at once and again on its change signals, and
        // reports a breach as a failure of this test.
        QAbstractItemModelTester ingredientsTester(ingredients);
        QCOMPARE(ingredients->rowCount(), 2);
        QCOMPARE(ingredients->data(ingredients->index(1), IngredientsViewModel::TitleRole).toString(),
                 QStringLiteral("To serve"));
        // Both lines belong to one row: a row stands for a titled group of ingredients, not for a
        // single ingredient.
        QCOMPARE(ingredients->data(ingredients->index(0), IngredientsViewModel::LinesRole).toStringList(),
                 QStringList({QStringLiteral("- 1 pumpkin"), QStringLiteral("- Salt")}));

        InstructionsViewModel *steps = model->instructionsModel();
        QAbstractItemModelTester stepsTester(steps);
        QCOMPARE(steps->rowCount(), 4);
        // Two counts run side by side. The step number includes the heading in the first row, the
        // label does not and gives the heading 0. The third row, for example, is step 3 but is
        // labelled 2.
        QList<int> numbers, labels;
        for (const auto &row : steps->rows()) {
            numbers << row.stepNumber;
            labels << row.labelNumber;
        }
        QCOMPARE(numbers, QList<int>({1, 2, 3, 4}));
        QCOMPARE(labels, QList<int>({0, 1, 2, 3}));
        QVERIFY(steps->rows().at(1).picture.isLocalFile());
        // A step without a picture has an empty URL, while the step before it points to a local
        // file.
        QVERIFY(steps->rows().at(2).picture.isEmpty());
        QCOMPARE(steps->rows().at(1).intervals.size(), 1);

        // Timers count the heading: the spans stand in steps 2 and 4.
        const auto intervals = model->stepIntervals();
        // Steps without a span are left out, so four steps give two entries. An entry's position
        // in this list is therefore not its step number.
        QCOMPARE(intervals.size(), 2);
        QCOMPARE(intervals.at(0).step, 2);
        QCOMPARE(intervals.at(1).step, 4);
        // Intervals are in seconds: ten minutes are 600.
        QCOMPARE(intervals.at(0).intervals.at(0).timeInterval, 600.0);
    }

    void viewItemCarriesTheFirstCategory_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("none") << QStringList();
        QTest::newRow("two") << QStringList({QStringLiteral("Soups"), QStringLiteral("Autumn")});
    }

    void viewItemCarriesTheFirstCategory()
    {
        QFETCH(QStringList, categories);
        Recipe soup = RecipeFixture::soup();
        for (const QString &name : categories)
            soup.categoryList.append(StoreFixture::category(name));
        // The recipe is not put in the store, and the event is expected without waiting: opening
        // reports the view by itself, independent of a load.
        auto model = open(soup);
        QCOMPARE(eventNames(), QStringList({QStringLiteral("view_item")}));
        const QVariantMap items = events.first().second.value(QStringLiteral("items")).toMap();
        QCOMPARE(items.value(QStringLiteral("item_id")).toUuid(), soup.id);
        QCOMPARE(items.value(QStringLiteral("item_name")).toString(), soup.name);
        QCOMPARE(items.value(QStringLiteral("caller")).toString(), RecipeOpenPoint(RecipeOpenPoint::allRecipes).analyticParam());
        // Without categories the key is absent altogether, not present with an empty text. With
        // "Soups" and "Autumn" only "Soups" is reported.
        QCOMPARE(items.contains(QStringLiteral("item_category")), !categories.isEmpty());
        if (!categories.isEmpty())
            QCOMPARE(items.value(QStringLiteral("item_category")).toString(), categories.first());
    }

    // Covers the route where a model is built empty and given an id, once with a stored recipe and
    // once with an id the store does not hold.
    void aRecipeKnownByItsIdIsLoadedFromTheStore()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        RecipeViewModel model;
        model.setRecipeId(UuidText::toText(soup.id));
        // wait() counts only signals that arrive while it runs, so the load has to finish after
        // componentComplete() has returned.
        QSignalSpy loaded(&model, &RecipeViewModel::recipeLoaded);
        model.componentComplete();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(model.title(), soup.name);
        QVERIFY(!model.isMissing());

        RecipeViewModel unknown;
        // A fresh random id matches no stored recipe. The model then reports itself missing and
        // stays unloaded with an empty title, which tells this state apart from a finished load.
        unknown.setRecipeId(UuidText::toText(QUuid::createUuid()));
        QSignalSpy missing(&unknown, &RecipeViewModel::missingChanged);
        unknown.componentComplete();
        QVERIFY(missing.wait(5000));
        QVERIFY(unknown.isMissing());
        QVERIFY(!unknown.isLoaded());
        QCOMPARE(unknown.title(), QString());
    }

    void theOpeningCountsOneSecondLater()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        QSignalSpy counted(model.get(), &RecipeViewModel::openingCounted);
        // The two steps add up to exactly one second: nothing may be counted at 0.9, and the
        // signal has to come within the second call to advance().
        fixture.clock->advance(0.9);
        QCOMPARE(counted.size(), 0);
        fixture.clock->advance(0.1);
        QCOMPARE(counted.size(), 1);
        // The signal is immediate but the write is not, so the store is polled while the event
        // loop runs.
        QTRY_COMPARE(stored(soup)->openCount, 1);
        QVERIFY(model->userActivity().isCurrent());
        QFile activities(RecipeUserActivity::outboxPath());
        QVERIFY(activities.open(QIODevice::ReadOnly));
        QVERIFY(activities.readAll().contains(UuidText::toText(soup.id).toUtf8()));
        // Five more seconds bring no second count: the delay fires once per opening, it does not
        // repeat.
        fixture.clock->advance(5);
        QCOMPARE(counted.size(), 1);
    }

    void deletingOrClosingFirstCancelsTheDelayedWork_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("deleted") << true;
        QTest::newRow("closed") << false;
    }

    void deletingOrClosingFirstCancelsTheDelayedWork()
    {
        QFETCH(bool, deleteFirst);
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        QSignalSpy counted(model.get(), &RecipeViewModel::openingCounted);
        QSignalSpy closed(model.get(), &RecipeViewModel::close);
        bool deletedBeforeClose = false;
        // The store is read while the signal is being delivered. Reading it afterwards would show
        // the deletion too, but not that it came before the request to close.
        connect(model.get(), &RecipeViewModel::close, this, [&] { deletedBeforeClose = !stored(soup); });
        if (deleteFirst) {
            model->delete_();
            QCOMPARE(closed.size(), 1);
            QVERIFY(deletedBeforeClose);
            QCOMPARE(eventNames().last(), QStringLiteral("delete_recipe"));
            QCOMPARE(events.last().second, QVariantMap({{QStringLiteral("from"), QStringLiteral("recipe_view")}}));
        } else {
            // Destroying the model is what closing means here. The spy outlives it and keeps its
            // count of zero.
            model.reset();
        }
        // Twice the delay of one second, so work that was still pending would have run by now.
        fixture.clock->advance(2);
        QCOMPARE(counted.size(), 0);
        // Only a closed recipe is still in the store; after a deletion stored() is empty and must
        // not be dereferenced.
        if (!deleteFirst) {
            // Give a write that should not happen the time a write takes.
            QTest::qWait(200);
            QCOMPARE(stored(soup)->openCount, 0);
        }
    }

    // The hold is counted per model, not kept as a flag: closing one of two open recipes must not
    // release the screen for the other. It is taken at opening, as neither recipe is stored or
    // waited for.
    void twoModelsHoldTheIdleTimer()
    {
        const Recipe soup = RecipeFixture::soup();
        auto first = open(soup);
        auto second = open(soup);
        QCOMPARE(fixture.idleTimer->holders(), 2);
        first.reset();
        QCOMPARE(fixture.idleTimer->holders(), 1);
        second.reset();
        QCOMPARE(fixture.idleTimer->holders(), 0);
    }

    void favouriteFlipsWritesAndReportsOnlyAdding()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        // Drops the view_item event from opening, so that the lists below hold only what
        // favorite() reports.
        events.clear();
        model->favorite();
        QVERIFY(model->isFavorite());
        QCOMPARE(eventNames(), QStringList({QStringLiteral("add_favorites")}));
        QCOMPARE(events.first().second, model->analyticsParameters());
        // The model flips at once while the store follows later, hence the direct check above and
        // the polling one here.
        QTRY_VERIFY(stored(soup)->isFavorite);
        model->favorite();
        QVERIFY(!model->isFavorite());
        // Still the one event from adding: removing a favourite changes the model and the store
        // without a report.
        QCOMPARE(events.size(), 1);
        QTRY_VERIFY(!stored(soup)->isFavorite);
    }

    void aRemovedPictureLeavesTheScreen()
    {
        Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        QVERIFY(model->hasImage());
        soup.thumbnailData.reset();
        // Inserting the same recipe again changes it under the open model, which has to pick this
        // up without being reopened.
        QVERIFY(fixture.insert(soup));
        QTRY_VERIFY(!model->hasImage());
        QVERIFY(!model->thumbnailImageURL());
    }

    // Permission, alerts and the scheduled setting decide together. Without a prompt a timer is
    // added only when authorized, with alerts enabled and the scheduled setting disabled; changing
    // any one of these to its other tested value refuses it.
    void addTimerFollowsTheNotificationSettings_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("alert");
        QTest::addColumn<int>("scheduled");
        QTest::addColumn<int>("answer"); // -1 no prompt, 0 deny, 1 allow
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("expectedEvents");

        const QStringList none;
        const QString addTimer = QStringLiteral("add_timer");
        QTest::newRow("authorized") << int(Status::authorized) << int(Setting::enabled) << int(Setting::disabled)
                                    << -1 << true << QStringList{addTimer};
        QTest::newRow("summary on") << int(Status::authorized) << int(Setting::enabled) << int(Setting::enabled)
                                    << -1 << false << none;
        QTest::newRow("alerts off") << int(Status::authorized) << int(Setting::disabled) << int(Setting::disabled)
                                    << -1 << false << none;
        QTest::newRow("denied") << int(Status::denied) << int(Setting::enabled) << int(Setting::disabled) << -1
                                << false << none;
        // An undecided permission leads to a prompt. Both outcomes report the popup and its
        // answer, and only consent is followed by add_timer.
        QTest::newRow("asked, allowed")
            << int(Status::notDetermined) << int(Setting::enabled) << int(Setting::disabled) << 1 << true
            << QStringList{QStringLiteral("popup_view"), QStringLiteral("popup_answer"), addTimer};
        QTest::newRow("asked, refused")
            << int(Status::notDetermined) << int(Setting::enabled) << int(Setting::disabled) << 0 << false
            << QStringList{QStringLiteral("popup_view"), QStringLiteral("popup_answer")};
    }

    void addTimerFollowsTheNotificationSettings()
    {
        QFETCH(int, status);
        QFETCH(int, alert);
        QFETCH(int, scheduled);
        QFETCH(int, answer);
        QFETCH(bool, added);
        QFETCH(QStringList, expectedEvents);
        // The third setting is enabled in all rows; the table varies the other three.
        fixture.setNotifications(Status(status), Setting(alert), Setting::enabled, Setting(scheduled));
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        events.clear();

        // Empty means the callback has not run yet, which a plain bool could not tell apart from a
        // refusal.
        std::optional<bool> result;
        model->addTimer(tenMinutes(*model), 2, [&](bool value) { result = value; });
        // With a prompt the callback is held back until answerPermission(). Without one it has
        // already run when addTimer() returns, as nothing is waited for before the result is
        // compared.
        QCOMPARE(model->permissionPending(), answer >= 0);
        if (answer >= 0) {
            QVERIFY(!result);
            model->answerPermission(answer == 1);
        }
        QCOMPARE(result, std::optional<bool>(added));
        QCOMPARE(eventNames(), expectedEvents);
        QCOMPARE(fixture.timers->cookingTimers().size(), added ? 1 : 0);
        if (answer >= 0) {
            // Index 1 is the answer, right behind popup_view. The comparison of event names above
            // has already made sure that it exists.
            QCOMPARE(events.at(1).second.value(QStringLiteral("popup_answer")).toString(),
                     answer == 1 ? QStringLiteral("allow") : QStringLiteral("deny"));
        }
        if (added) {
            CookingTimer *timer = fixture.timers->cookingTimers().first();
            QCOMPARE(timer->step(), 2);
            QCOMPARE(timer->recipeName(), soup.name);
            QCOMPARE(timer->state(), CookingTimer::State::scheduled);
            QCOMPARE(events.last().second, QVariantMap({{QStringLiteral("from"), QStringLiteral("recipe_view")}}));
        }
    }

    // Covers repeated adds both while the prompt is open and after the timer exists. It relies on
    // the fixture starting with an undecided permission, since no settings are made here.
    void aSecondAddForTheSameSpanMakesNoSecondTimer()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        events.clear();
        QSignalSpy asked(fixture.notifications.get(), &UserNotificationCenter::authorizationRequested);
        QList<bool> answers;
        const CookingInterval span = tenMinutes(*model);
        model->addTimer(span, 2, [&](bool added) { answers << added; });
        model->addTimer(span, 2, [&](bool added) { answers << added; });
        // The second call joins the prompt already open instead of raising another. One answer
        // then settles both callbacks, in this case with true.
        QCOMPARE(asked.size(), 1);
        model->answerPermission(true);
        QCOMPARE(answers, QList<bool>({true, true}));
        model->addTimer(span, 2, [&](bool added) { answers << added; });
        QCOMPARE(answers.size(), 3);
        // The caller still hears true when the timer is already there, so true means that the
        // timer exists, not that this call made it.
        QVERIFY(answers.last());
        QCOMPARE(fixture.timers->cookingTimers().size(), 1);
        QCOMPARE(eventNames().count(QStringLiteral("add_timer")), 1);
        QCOMPARE(eventNames().count(QStringLiteral("popup_view")), 1);
        // The same words in another step are another span.
        model->addTimer(span, 4, [&](bool added) { answers << added; });
        QCOMPARE(fixture.timers->cookingTimers().size(), 2);
    }

    // The soup has four rows, so 0 to 3 are valid. Indexes 4 and -1 yield -1, meaning no row, but
    // are used up all the same; an index meant for another recipe is left in place for that one.
    void aStepIndexIsTakenOnceByItsOwnRecipe_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<bool>("forThisRecipe");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("consumed");
        QTest::newRow("in range") << qint64(3) << true << 3 << true;
        QTest::newRow("first") << qint64(0) << true << 0 << true;
        QTest::newRow("past the end") << qint64(4) << true << -1 << true;
        QTest::newRow("negative") << qint64(-1) << true << -1 << true;
        QTest::newRow("another recipe's") << qint64(2) << false << -1 << false;
    }

    void aStepIndexIsTakenOnceByItsOwnRecipe()
    {
        QFETCH(qint64, index);
        QFETCH(bool, forThisRecipe);
        QFETCH(int, row);
        QFETCH(bool, consumed);
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        auto model = openLoaded(soup);
        QVERIFY(model);
        NavigationModel navigation;
        // A random id stands for a different recipe's selection.
        navigation.setAllRecipe(NavigationModel::RecipeSelection{forThisRecipe ? soup.id : QUuid::createUuid(),
                                                                  RecipeOpenPoint::unknown});
        navigation.setRecipeStepIndex(index);
        QCOMPARE(model->takeStepIndex(&navigation), row);
        QCOMPARE(!navigation.recipeStepIndex().has_value(), consumed);
        // A second take gives -1 in all rows, either because the first one cleared the index or
        // because it was not for this recipe.
        QCOMPARE(model->takeStepIndex(&navigation), -1);
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(tst_RecipeViewModel)
#include "tst_RecipeViewModel.moc"

// The recipe editor's model on a real store: starting, the page load, the rows'
// events, categories, and what Done stores (and when it refuses to).

#include "EditorFixture.h"
#include "LocalHttpServer.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreValues.h"
#include "Localization/L10n.h"
#include "Model/DurationFormatter.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

// Runs the recipe editor's model from start through edits to Done or Cancel, then compares the
// model's state, the analytics events it sent and what the store holds afterwards. Qt Test calls
// init() and cleanup() around every test function and data row, so a test begins with its own
// store and an empty event list. The fixture has to be set up before a model starts, because it
// installs the store and category list as the process's dependencies. Most tests get a started
// model from editor() and save through doneAndWait(); those that shorten a delay or time limit
// build the model by hand. The page tests serve their pages from a LocalHttpServer inside the
// test.
class tst_AddRecipeViewModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void canSaveFollowsTheName_data();
    void canSaveFollowsTheName();
    void durationTexts_data();
    void durationTexts();
    void newRecipeWithANameOnly();
    void goldenRoundTrip();
    void editedFieldsAreSaved();
    void doubleDoneSavesOnce();
    void failedSaveKeepsTheEditorOpen();
    void cancelStoresNothing();
    void rowEventsCarryTheRecipe_data();
    void rowEventsCarryTheRecipe();
    void movesBeyondTheEndSendNothing();
    void startersOnAnEmptyStore();
    void addedCategoryComesFirst();
    void renamedCategoryIsSaved();
    void categoryDeletedInTheChecklist();
    void categoriesCommitWithTheRecipe();
    void categoryChangedElsewhereIsKept();
    void linkField_data();
    void linkField();
    void pageLoad();
    void pageLoadFailure_data();
    void pageLoadFailure();
    void pageLoadTimeLimit();
    void cancelWhileLoading();

private:
    std::unique_ptr<AddRecipeViewModel> editor(const AddRecipeStrategy &strategy,
                                               RecipeAddPoint point = RecipeAddPoint::featuredToolbarAddRecipe);
    bool doneAndWait(AddRecipeViewModel &model);
    Recipe richRecipe() const;

    std::unique_ptr<EditorFixture> m_fixture;
    // The sinks given to the models capture this member's address, so it has to outlive them.
    // init() empties it by assignment, which leaves the address as it was.
    EventRecorder m_events;
};

namespace {

// Encodes a plain image in memory. JPEG is lossy, so tests compare these bytes with bytes read
// back from the store or the size of a decoded image, not pixel colours.
QByteArray jpegBytes(const QColor &colour, const QSize &size = {64, 48})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return data;
}

// The store keeps no identifiers of sections, ingredients and steps: every read gives
// them new ones. Records read twice compare equal once those are set aside.
Recipe withoutChildIds(Recipe recipe)
{
    // The recipe came in by value, so the caller's copy keeps its identifiers. Both sides of a
    // comparison go through here and end up with the same null ids, while the recipe's own id
    // stays.
    for (auto &section : recipe.ingredientSectionList) {
        section.id = {};
        for (auto &ingredient : section.list)
            ingredient.id = {};
    }
    for (auto &step : recipe.instructions)
        step.id = {};
    return recipe;
}

// The expected text is looked up rather than written out, so the duration tests do not depend on
// the language they run in.
QString noTime()
{
    return L10n::text(QStringLiteral("Localizable"), QStringLiteral("Misc.No"));
}

// pageLoad() counts on this content: the name "Tomato Soup", three ingredients and two steps. The
// page title is only "Soup", so a name taken from the title would fail the test.
const QByteArray recipePage = R"(<!doctype html><html><head><title>Soup</title>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe","name":"Tomato Soup",
"recipeIngredient":["4 tomatoes","1 onion","500 ml stock"],
"recipeInstructions":[{"@type":"HowToStep","text":"Chop everything."},{"@type":"HowToStep","text":"Simmer for 20 minutes."}],
"prepTime":"PT10M","cookTime":"PT25M","recipeYield":"4"}</script></head><body><h1>Tomato Soup</h1></body></html>)";

} // namespace

void tst_AddRecipeViewModel::init()
{
    m_fixture = std::make_unique<EditorFixture>();
    // A failed check in init() makes Qt Test skip the test body, so the tests can use
    // m_fixture->store without looking for null first.
    QVERIFY(m_fixture->setUp());
    // Tests count events exactly, often expecting one. Events left from the previous function or
    // data row would break those counts.
    m_events = {};
}

void tst_AddRecipeViewModel::cleanup()
{
    // The tests keep their models in local variables, so by now these are destroyed and the
    // fixture's store is released after them.
    m_fixture.reset();
}

std::unique_ptr<AddRecipeViewModel> tst_AddRecipeViewModel::editor(const AddRecipeStrategy &strategy,
                                                                    RecipeAddPoint point)
{
    auto model = std::make_unique<AddRecipeViewModel>();
    // The sink goes in before start(), because start() itself sends events: add_recipe, and
    // recipe_load_start when the strategy is a link. Set afterwards, it would miss them.
    model->setEventSink(m_events.sink());
    model->start(strategy, point);
    return model;
}

// Presses Done and reports whether the editor closed. The wait also ends when the save fails, so a
// failure returns false at once instead of after ten seconds; close() then tells the two endings
// apart.
bool tst_AddRecipeViewModel::doneAndWait(AddRecipeViewModel &model)
{
    // The spy is connected before done(), so a closed signal sent during the call itself is caught
    // too.
    QSignalSpy closed(&model, &AddRecipeViewModel::closed);
    model.done();
    return QTest::qWaitFor([&] { return !closed.isEmpty() || model.saveFailed(); }, 10000) && model.close();
}

// A recipe with nearly every kind of content the editor handles. Other tests rely on its numbers:
// two sections with 2 + 2 = 4 ingredients, three instructions, an open count of 7 and the link's
// exact text, so a change here has to be carried over to them.
Recipe tst_AddRecipeViewModel::richRecipe() const
{
    Recipe recipe = StoreFixture::recipe(QStringLiteral("Apple Pie"), 3);
    recipe.url = QUrl(QStringLiteral("https://pies.example/apple?x=1"));
    recipe.videoUrl = QUrl(QStringLiteral("https://video.example/pie"));
    recipe.summary = QStringLiteral("Grandmother's pie");
    recipe.preparationTime = 1800;
    recipe.cookingTime = 3600;
    recipe.totalTime = 5400;
    recipe.yield = QStringLiteral("8");
    recipe.thumbnailData = jpegBytes(Qt::red);
    // Three ingredients have an amount and a unit, and "6 apples" is text alone, so both forms
    // pass through the editor and the store.
    recipe.ingredientSectionList = {
        Recipe::IngredientSection(QStringLiteral("Dough"),
            {Recipe::IngredientSection::Ingredient(QStringLiteral("Flour"), 300, QStringLiteral("g")),
             Recipe::IngredientSection::Ingredient(QStringLiteral("Butter"), 150, QStringLiteral("g"))}),
        Recipe::IngredientSection(QStringLiteral("Filling"),
            {Recipe::IngredientSection::Ingredient(QStringLiteral("6 apples")),
             Recipe::IngredientSection::Ingredient(QStringLiteral("Sugar"), 0.5, QStringLiteral("cup"))}),
    };
    // The first entry is a section heading, the second a step with a photo, the third a step
    // without one. Headings live in the same list as steps and take up an index there.
    recipe.instructions = {
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Dough")),
        Recipe::Instruction(false, jpegBytes(Qt::green), QStringLiteral("Rub the butter into the flour.")),
        Recipe::Instruction(false, std::nullopt, QStringLiteral("Bake for 1 hour.")),
    };
    // The editor has to carry these values along unchanged; editedFieldsAreSaved() checks that the
    // favourite mark, the open count and the share slug survive a save.
    recipe.isFavorite = true;
    recipe.openCount = 7;
    recipe.opened = StoreFixture::date(40);
    recipe.shareSlug = QStringLiteral("apple-pie-x1");
    return recipe;
}

void tst_AddRecipeViewModel::canSaveFollowsTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("canSave");
    QTest::newRow("empty") << QString() << false;
    // One space is enough to save: the model asks whether the name is empty and does not trim it
    // first.
    QTest::newRow("one blank") << QStringLiteral(" ") << true;
    QTest::newRow("a name") << QStringLiteral("Soup") << true;
}

void tst_AddRecipeViewModel::canSaveFollowsTheName()
{
    QFETCH(QString, name);
    QFETCH(bool, canSave);
    auto model = editor(AddRecipeStrategy::new_());
    // The name is filled first so that the "empty" row has to turn canSave() back to false.
    // Without this the row would pass merely because a new editor starts without a name.
    model->setName(QStringLiteral("x"));
    model->setName(name);
    QCOMPARE(model->canSave(), canSave);
}

void tst_AddRecipeViewModel::durationTexts_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("none");
    QTest::newRow("zero") << 0.0 << true;
    // Zero and negative durations both read as no time at all, so the formatter's text is expected
    // only for a positive number of seconds.
    QTest::newRow("negative") << -60.0 << true;
    QTest::newRow("ninety seconds") << 90.0 << false;
}

void tst_AddRecipeViewModel::durationTexts()
{
    QFETCH(double, seconds);
    QFETCH(bool, none);
    auto model = editor(AddRecipeStrategy::new_());
    QCOMPARE(model->cookingTimeText(), noTime());
    model->setCookingTime(seconds);
    // The formatter returns an optional. It is dereferenced only in the branch for a positive
    // duration, where a text is expected to exist.
    QCOMPARE(model->cookingTimeText(), none ? noTime() : *Recipe::formatter().string(seconds));
}

void tst_AddRecipeViewModel::newRecipeWithANameOnly()
{
    auto model = editor(AddRecipeStrategy::new_());
    QCOMPARE(m_events.named("add_recipe").size(), 1);
    QCOMPARE(m_events.named("add_recipe").constFirst().value("strategy"), "new");
    model->setName(QStringLiteral("Plain"));
    // The fraction is cut off, not rounded: 5400.9 has to come back as 5400 below, where rounding
    // would give 5401.
    model->setPreparationTime(5400.9);
    // A new recipe has its id before it is saved, and the store keeps that same id. That is how
    // the tests find the stored recipe after Done.
    const QUuid id = model->recipeId();
    QVERIFY(doneAndWait(*model));

    const std::optional<Recipe> stored = m_fixture->stored(id);
    QVERIFY(stored);
    QCOMPARE(stored->name, "Plain");
    QCOMPARE(stored->summary, QString());
    QCOMPARE(stored->yield, QString());
    QVERIFY(!stored->url && !stored->thumbnailData);
    QCOMPARE(stored->preparationTime, 5400);
    // A recipe without ingredients is still stored with one section, which has no title and an
    // empty list. Code that reads the first section can count on it being there.
    QCOMPARE(stored->ingredientSectionList.size(), 1);
    QVERIFY(!stored->ingredientSectionList.constFirst().title);
    QVERIFY(stored->ingredientSectionList.constFirst().list.isEmpty());
    QVERIFY(stored->instructions.isEmpty() && stored->categoryList.isEmpty());
    QVERIFY(!stored->isFavorite && !stored->shareSlug);
    QCOMPARE(stored->openCount, 0);
    // A recipe that was never opened holds the distant past as its date, not an absent value.
    QCOMPARE(stored->opened, ReferenceDate::distantPast());

    const QList<QVariantMap> finish = m_events.named("add_recipe_finish");
    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.constFirst().value("recipe_id").toUuid(), id);
    QCOMPARE(finish.constFirst().value("add_point"), "featured_toolbar_add_recipe");
    QCOMPARE(finish.constFirst().value("ingredients_count").toInt(), 0);
}

void tst_AddRecipeViewModel::goldenRoundTrip()
{
    const RecipeCategory pies = StoreFixture::category(QStringLiteral("Pies"));
    // This form of the call returns the outcome itself, so the categories are in the store on the
    // next line. Saving a recipe answers through a callback instead, which is why the fixture's
    // save() has to wait.
    QCOMPARE(m_fixture->store->replaceCategoryList({pies}), CoreDataService::WriteOutcome::saved);
    Recipe recipe = richRecipe();
    recipe.categoryList = {pies};
    QVERIFY(m_fixture->save(recipe));
    const std::optional<Recipe> loaded = m_fixture->stored(recipe.id);
    QVERIFY(loaded);
    QCOMPARE(loaded->ingredientSectionList.size(), 2);

    // The editor hands back exactly what it was given, structured ingredients and
    // child identifiers included.
    const auto unstored = editor(AddRecipeStrategy::edit(recipe), RecipeAddPoint::recipeView);
    // This editor gets the recipe as built in memory, with no store read in between, so the child
    // identifiers must match as well and nothing is set aside.
    QCOMPARE(unstored->makeRecipe(), recipe);

    auto model = editor(AddRecipeStrategy::edit(*loaded), RecipeAddPoint::recipeView);
    // The category list reaches the model through the event loop. Waiting for it shows that its
    // arrival does not alter the recipe being edited.
    QTRY_VERIFY(!model->allCategoryList().isEmpty());
    QCOMPARE(model->makeRecipe(), *loaded);
    QVERIFY(doneAndWait(*model));
    // Two separate reads are compared here, so the child identifiers differ even though nothing
    // was edited.
    QCOMPARE(withoutChildIds(*m_fixture->stored(recipe.id)), withoutChildIds(*loaded));
    const QList<QVariantMap> finish = m_events.named("edit_recipe_finish");
    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.constFirst().value("ingredients_count").toInt(), 4);
    // The section heading counts as an instruction: one heading and two steps make 3.
    QCOMPARE(finish.constFirst().value("instructions_count").toInt(), 3);
    QVERIFY(!finish.constFirst().contains("strategy"));
}

void tst_AddRecipeViewModel::editedFieldsAreSaved()
{
    Recipe recipe = richRecipe();
    QVERIFY(m_fixture->save(recipe));
    const Recipe loaded = *m_fixture->stored(recipe.id);
    auto model = editor(AddRecipeStrategy::edit(loaded), RecipeAddPoint::recipeView);
    model->setName(QStringLiteral("Apple Tart"));
    model->setSummary(QString());
    model->ingredients()->setText(0, QStringLiteral("350 g flour"));
    // The recipe already has three instructions at indexes 0 to 2, so the added row is index 3.
    // The text and photo that follow depend on that.
    model->addInstruction();
    model->instructions()->setText(3, QStringLiteral("Serve warm."));
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    model->instructions()->addPhoto(3, photo);
    model->deletePhoto();
    QVERIFY(doneAndWait(*model));

    const Recipe stored = *m_fixture->stored(recipe.id);
    QCOMPARE(stored.name, "Apple Tart");
    QCOMPARE(stored.summary, QString());
    QVERIFY(!stored.thumbnailData);
    QCOMPARE(stored.created, loaded.created);
    // Done moves the modification date forward but leaves the creation date as loaded.
    QVERIFY(stored.modified > loaded.modified);
    QCOMPARE(stored.isFavorite, true);
    QCOMPARE(stored.openCount, 7);
    QCOMPARE(stored.shareSlug, loaded.shareSlug);
    // Only the rewritten line lost its parts; the sections and their titles stay.
    QCOMPARE(stored.ingredientSectionList.size(), 2);
    QCOMPARE(stored.ingredientSectionList.at(0).title, "Dough");
    QCOMPARE(stored.ingredientSectionList.at(0).list.at(0).text, "350 g flour");
    // The typed line is kept whole as text. "350 g flour" is not split into an amount of 350 and a
    // unit, so the amount that the old line had is gone.
    QVERIFY(!stored.ingredientSectionList.at(0).list.at(0).amount);
    QCOMPARE(stored.ingredientSectionList.at(0).list.at(1).text, loaded.ingredientSectionList.at(0).list.at(1).text);
    QCOMPARE(stored.ingredientSectionList.at(1).title, "Filling");
    QCOMPARE(stored.ingredientSectionList.at(1).list.size(), 2);
    QCOMPARE(stored.instructions.size(), 4);
    QCOMPARE(stored.instructions.at(0).isSection, true);
    // A photo nobody touched comes back byte for byte, so saving does not encode it again.
    QCOMPARE(stored.instructions.at(1).imageData, loaded.instructions.at(1).imageData);
    QCOMPARE(stored.instructions.at(3).isSection, false);
    QVERIFY(stored.instructions.at(3).imageData);
    QCOMPARE(QImage::fromData(*stored.instructions.at(3).imageData).size(), QSize(800, 600));
    QCOMPARE(m_events.named("add_instruction_photo").size(), 1);
}

void tst_AddRecipeViewModel::doubleDoneSavesOnce()
{
    auto model = editor(AddRecipeStrategy::new_());
    model->setName(QStringLiteral("Twice"));
    QSignalSpy closed(model.get(), &AddRecipeViewModel::closed);
    model->done();
    // The second call follows without the event loop running in between, so it meets whatever
    // state the first one left. It must start no second save.
    model->done();
    QTRY_COMPARE(closed.size(), 1);
    model->done();
    model->cancel();
    // Gives a late second signal or event time to arrive. Checked immediately, the counts could be
    // right only because nothing had been delivered yet.
    QTest::qWait(50);
    QCOMPARE(closed.size(), 1);
    // The signal's argument tells how the editor ended: true after a save, false after a cancel.
    QCOMPARE(closed.constFirst().at(0).toBool(), true);
    QCOMPARE(m_events.named("add_recipe_finish").size(), 1);
    QVERIFY(m_events.named("add_recipe_cancel").isEmpty());
    QCOMPARE(m_fixture->store->numberOfAllRecipes(), 1);
}

void tst_AddRecipeViewModel::failedSaveKeepsTheEditorOpen()
{
    auto model = editor(AddRecipeStrategy::new_());
    model->setName(QStringLiteral("Retry"));
    model->addIngredient();
    model->ingredients()->setText(0, QStringLiteral("1 egg"));
    const QUuid id = model->recipeId();

    // The first commit fails; the store writes nothing then.
    m_fixture->store->setBeforeCommitHandler([](SqliteDatabase &) -> std::optional<SqliteError> {
        SqliteError error;
        error.code = error.extendedCode = 13; // SQLITE_FULL
        error.message = QStringLiteral("database or disk is full");
        return error;
    });
    QSignalSpy closed(model.get(), &AddRecipeViewModel::closed);
    model->done();
    QTRY_VERIFY(model->saveFailed());
    QVERIFY(closed.isEmpty());
    QVERIFY(!model->close());
    // The failed save has to end the saving state as well, or the editor would stay busy and Done
    // could not be tried again.
    QVERIFY(!model->isSaving());
    QCOMPARE(model->name(), "Retry");
    QCOMPARE(model->ingredients()->rows().at(0).text, "1 egg");
    QVERIFY(m_events.named("add_recipe_finish").isEmpty());
    QVERIFY(!m_fixture->stored(id));

    m_fixture->store->setBeforeCommitHandler({});
    model->dismissSaveError();
    QVERIFY(doneAndWait(*model));
    // The retry keeps the recipe's id, so the store ends up with one recipe and not a second one
    // beside a failed first.
    QCOMPARE(model->recipeId(), id);
    QCOMPARE(m_fixture->store->numberOfAllRecipes(), 1);
    QCOMPARE(m_fixture->stored(id)->ingredientSectionList.constFirst().list.constFirst().text, "1 egg");
}

void tst_AddRecipeViewModel::cancelStoresNothing()
{
    const Recipe discovered = richRecipe();
    auto model = editor(AddRecipeStrategy::discover(discovered), RecipeAddPoint::discoverDetailTop);
    // The edit to the link field must not reach the cancel event: it still names the page the
    // discovered recipe came from, query included.
    model->setUrl(QStringLiteral("https://elsewhere.example/"));
    QSignalSpy closed(model.get(), &AddRecipeViewModel::closed);
    model->cancel();
    // There is no wait here because cancel() sends the signal before it returns.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.constFirst().at(0).toBool(), false);
    QCOMPARE(m_fixture->store->numberOfAllRecipes(), 0);
    const QList<QVariantMap> cancel = m_events.named("add_recipe_cancel");
    QCOMPARE(cancel.size(), 1);
    QCOMPARE(cancel.constFirst().value("url"), "https://pies.example/apple?x=1");
    QCOMPARE(cancel.constFirst().value("host"), "pies.example");
    QCOMPARE(cancel.constFirst().value("recipe_id").toUuid(), discovered.id);
    QCOMPARE(cancel.constFirst().value("strategy"), "discover");
}

void tst_AddRecipeViewModel::rowEventsCarryTheRecipe_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("new recipe") << false;
    QTest::newRow("edited recipe") << true;
}

void tst_AddRecipeViewModel::rowEventsCarryTheRecipe()
{
    QFETCH(bool, edited);
    const Recipe recipe = richRecipe();
    auto model = editor(edited ? AddRecipeStrategy::edit(recipe) : AddRecipeStrategy::new_());
    model->addIngredient();
    model->addInstruction();
    QImage photo(10, 10, QImage::Format_RGB32);
    photo.fill(Qt::black);
    model->addPhoto(photo);
    model->deletePhoto();
    // Row 0 is the ingredient just added in a new recipe, but the flour line in the edited one.
    // Either way one row goes and one event is sent.
    model->deleteIngredient({0});
    for (const char *name : {"add_ingredient", "add_instruction", "add_recipe_photo", "delete_recipe_photo",
                                "delete_ingredient"}) {
        const QList<QVariantMap> events = m_events.named(name);
        QCOMPARE(events.size(), 1);
        // The key has to be looked for separately, since value() gives an invalid QVariant both
        // for a missing key and for one without a value. A new recipe sends the key with no id in
        // it.
        QVERIFY(events.constFirst().contains("recipe_id"));
        const QVariant id = events.constFirst().value("recipe_id");
        if (edited)
            QCOMPARE(id.toUuid(), recipe.id);
        else
            QVERIFY(!id.isValid());
    }
}

void tst_AddRecipeViewModel::movesBeyondTheEndSendNothing()
{
    auto model = editor(AddRecipeStrategy::new_());
    for (int i = 0; i < 3; ++i) {
        model->addIngredient();
        model->ingredients()->setText(i, QString::number(i));
        model->addInstruction();
        model->instructions()->setText(i, QString::number(i));
    }
    // The destination is a gap counted before the row is taken out. Three rows have gaps 0 to 3,
    // so 4 lies past the end: nothing moves and no event is sent. Gap 3 is after the last row and
    // turns 0, 1, 2 into 1, 2, 0.
    model->moveIngredient({0}, 4);
    model->moveInstruction({0}, 4);
    QVERIFY(m_events.named("move_ingredient").isEmpty());
    QVERIFY(m_events.named("move_instruction").isEmpty());
    model->moveIngredient({0}, 3);
    model->moveInstruction({0}, 3);
    QCOMPARE(model->ingredients()->rows().constLast().text, "0");
    QCOMPARE(model->instructions()->rows().constLast().text, "0");
    QCOMPARE(m_events.named("move_ingredient").size(), 1);
    QCOMPARE(m_events.named("move_instruction").size(), 1);
}

void tst_AddRecipeViewModel::startersOnAnEmptyStore()
{
    auto model = editor(AddRecipeStrategy::new_());
    // With no categories stored, the editor offers the default ones. They are only offers at this
    // point; the rest of the test shows that Done writes them to the store.
    QTRY_COMPARE(model->allCategoryList(), RecipeCategory::defaultCategories());
    model->setName(QStringLiteral("First"));
    QVERIFY(doneAndWait(*model));
    QList<RecipeCategory> stored;
    // The list arrives through a callback. The flag tells an answer that is empty from one that
    // has not come yet.
    bool read = false;
    m_fixture->store->loadAllCategoryList([&](const QList<RecipeCategory> &list) { stored = list; read = true; });
    QTRY_VERIFY(read);
    for (const RecipeCategory &starter : RecipeCategory::defaultCategories())
        QVERIFY2(std::any_of(stored.cbegin(), stored.cend(), [&](const auto &c) { return c.id == starter.id; }),
                 qPrintable(starter.name));
}

void tst_AddRecipeViewModel::addedCategoryComesFirst()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    QCOMPARE(m_fixture->store->replaceCategoryList({soups}), CoreDataService::WriteOutcome::saved);
    auto model = editor(AddRecipeStrategy::new_());
    QTRY_VERIFY(!model->allCategoryList().isEmpty());
    const RecipeCategory quick = StoreFixture::category(QStringLiteral("Quick"));
    model->addCategory(quick);
    QCOMPARE(model->allCategoryList().constFirst().id, quick.id);
    // Adding a category only offers it. The recipe gets it when it is toggled, as happens below.
    QVERIFY(model->categoryList().isEmpty());
    QCOMPARE(m_events.named("add_category").constFirst().value("from"), "edit_recipe");

    // A list published meanwhile keeps offering it until Done stores it.
    QCOMPARE(m_fixture->store->replaceCategoryList({soups, StoreFixture::category(QStringLiteral("Late"))}, {soups}),
             CoreDataService::WriteOutcome::saved);
    // Three are Soups and Late from the store and Quick, which so far exists only in the editor.
    QTRY_COMPARE(model->allCategoryList().size(), 3);
    QCOMPARE(model->allCategoryList().constFirst().id, quick.id);

    model->setName(QStringLiteral("Broth"));
    model->toggleCategory(UuidText::toText(quick.id));
    QVERIFY(doneAndWait(*model));
    QList<RecipeCategory> stored;
    bool read = false;
    m_fixture->store->loadAllCategoryList([&](const QList<RecipeCategory> &list) { stored = list; read = true; });
    QTRY_VERIFY(read);
    // The read may return built-in categories as well, so three is a lower limit and not the exact
    // count.
    QVERIFY(stored.size() >= 3);
    QCOMPARE(stored.constFirst().id, quick.id);
    QVERIFY(std::any_of(stored.cbegin(), stored.cend(), [](const auto &c) { return c.name == u"Late"; }));
}

void tst_AddRecipeViewModel::renamedCategoryIsSaved()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    QCOMPARE(m_fixture->store->replaceCategoryList({soups}), CoreDataService::WriteOutcome::saved);
    Recipe recipe = richRecipe();
    recipe.categoryList = {soups};
    QVERIFY(m_fixture->save(recipe));
    auto model = std::make_unique<AddRecipeViewModel>();
    model->setEventSink(m_events.sink());
    // Renames take effect only after this delay. It is shortened so the test need not wait long,
    // yet is long enough for both renames below to fall within it.
    model->setRenameDelay(std::chrono::milliseconds(100));
    model->start(AddRecipeStrategy::edit(*m_fixture->stored(recipe.id)), RecipeAddPoint::recipeView);
    QTRY_VERIFY(!model->allCategoryList().isEmpty());

    model->renameCategory(soups, QStringLiteral("Soup"));
    // The second rename replaces the first before the delay runs out, so "Soup" is never applied
    // and a single event is sent for the two calls.
    model->renameCategory(soups, QStringLiteral("Soups & Stews"));
    QTRY_COMPARE(model->categoryList().constFirst().name, "Soups & Stews");
    QCOMPARE(m_events.named("rename_category").size(), 1);
    QVERIFY(doneAndWait(*model));

    const Recipe stored = *m_fixture->stored(recipe.id);
    QCOMPARE(stored.categoryList.size(), 1);
    QCOMPARE(stored.categoryList.constFirst().id, soups.id);
    QCOMPARE(stored.categoryList.constFirst().name, "Soups & Stews");
}

void tst_AddRecipeViewModel::categoryDeletedInTheChecklist()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    const RecipeCategory stews = StoreFixture::category(QStringLiteral("Stews"));
    QCOMPARE(m_fixture->store->replaceCategoryList({soups, stews}), CoreDataService::WriteOutcome::saved);
    auto model = editor(AddRecipeStrategy::new_());
    QTRY_COMPARE(model->allCategoryList().size(), 2);
    model->toggleCategory(UuidText::toText(soups.id));
    model->toggleCategory(UuidText::toText(stews.id));

    // The checklist hands back its options without Soups; a category added elsewhere
    // meanwhile is not the editor's to delete.
    model->setAllCategoriesValue(QVariant::fromValue(QList<RecipeCategory>{stews}));
    // Taking Soups out of the options also takes it off the recipe, although it had been ticked.
    QCOMPARE(model->categoryList().size(), 1);
    QCOMPARE(model->categoryList().constFirst().id, stews.id);
    const RecipeCategory other = StoreFixture::category(QStringLiteral("Other"));
    QCOMPARE(m_fixture->store->replaceCategoryList({soups, stews, other}, {soups, stews}),
             CoreDataService::WriteOutcome::saved);
    // The store now has three categories, but the editor remembers that Soups was deleted here and
    // leaves it out of the newly published list.
    QTRY_COMPARE(model->allCategoryList().size(), 2); // stews and other; soups stays away
    model->setName(QStringLiteral("Goulash"));
    QVERIFY(doneAndWait(*model));

    QList<RecipeCategory> stored;
    bool read = false;
    m_fixture->store->loadAllCategoryList([&](const QList<RecipeCategory> &list) { stored = list; read = true; });
    QTRY_VERIFY(read);
    QStringList names;
    for (const RecipeCategory &category : stored)
        names << category.name;
    // Done deletes from the store only what the checklist removed, so Other survives though the
    // editor never added it.
    QVERIFY2(!names.contains("Soups") && names.contains("Stews") && names.contains("Other"), qPrintable(names.join(u',')));
    QCOMPARE(m_fixture->stored(model->recipeId())->categoryList.constFirst().id, stews.id);
}

void tst_AddRecipeViewModel::categoriesCommitWithTheRecipe()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    QCOMPARE(m_fixture->store->replaceCategoryList({soups}), CoreDataService::WriteOutcome::saved);
    auto model = std::make_unique<AddRecipeViewModel>();
    model->setEventSink(m_events.sink());
    model->setRenameDelay(std::chrono::milliseconds(10));
    model->start(AddRecipeStrategy::new_(), RecipeAddPoint::featuredToolbarAddRecipe);
    QTRY_COMPARE(model->allCategoryList().size(), 1);
    const RecipeCategory quick = StoreFixture::category(QStringLiteral("Quick"));
    model->addCategory(quick);
    model->toggleCategory(UuidText::toText(quick.id));
    model->toggleCategory(UuidText::toText(soups.id));
    model->renameCategory(soups, QStringLiteral("Broths"));
    // Quick was added in front, which puts Soups at index 1. The wait lets the rename take effect
    // before Done, so that the failing save includes it.
    QTRY_COMPARE(model->categoryList().at(1).name, "Broths");
    model->setName(QStringLiteral("Consommé"));
    const QUuid id = model->recipeId();

    // A transaction that holds the recipe fails: the categories made and renamed in the
    // editor must not be stored without it.
    m_fixture->store->setBeforeCommitHandler([id](SqliteDatabase &database) -> std::optional<SqliteError> {
        SqliteStatement holds = database.prepare(QStringLiteral("SELECT 1 FROM RecipeEntity WHERE id = ?"));
        holds.bind(1, StoreValues::uuidBytes(id));
        // The query runs on the connection about to commit, so it sees the recipe's row before it
        // is final. Commits without the recipe are let through: if the categories were written in
        // a transaction of their own, they would be stored and the check below would find them.
        if (holds.step() != SqliteStatement::Step::Row)
            return std::nullopt;
        SqliteError error;
        error.code = error.extendedCode = 13; // SQLITE_FULL
        error.message = QStringLiteral("database or disk is full");
        return error;
    });
    model->done();
    QTRY_VERIFY(model->saveFailed());
    const auto storedNames = [this] {
        QList<RecipeCategory> stored;
        bool read = false;
        m_fixture->store->loadAllCategoryList([&](const QList<RecipeCategory> &list) { stored = list; read = true; });
        QStringList names;
        if (!QTest::qWaitFor([&read] { return read; }, 20000))
            return QStringList{QStringLiteral("(no read)")};
        for (const RecipeCategory &category : std::as_const(stored))
            if (!category.isStatic())
                names << category.name;
        return names;
    };
    // Neither the new Quick nor the name Broths may be there: the failed save took the category
    // changes back together with the recipe.
    QCOMPARE(storedNames(), QStringList{"Soups"});

    m_fixture->store->setBeforeCommitHandler({});
    model->dismissSaveError();
    QVERIFY(doneAndWait(*model));
    // The same changes are still held in the editor after the failure, so the second Done stores
    // them with Quick in front.
    QCOMPARE(storedNames(), (QStringList{"Quick", "Broths"}));
    const Recipe stored = *m_fixture->stored(id);
    QCOMPARE(stored.categoryList.size(), 2);
}

void tst_AddRecipeViewModel::categoryChangedElsewhereIsKept()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    RecipeCategory stews = StoreFixture::category(QStringLiteral("Stews"));
    QCOMPARE(m_fixture->store->replaceCategoryList({soups, stews}), CoreDataService::WriteOutcome::saved);
    auto model = editor(AddRecipeStrategy::new_());
    QTRY_COMPARE(model->allCategoryList().size(), 2);
    model->toggleCategory(UuidText::toText(soups.id));
    model->setName(QStringLiteral("Goulash"));

    // Another screen hides Stews and moves it first; Done comes before the editor's
    // list has heard of it, and must not write the old state back.
    stews.isHidden = true;
    // The call returns once the change is stored, and Done follows directly. A wait between the
    // two would let the editor's list catch up, and the case tested here would no longer arise.
    QCOMPARE(m_fixture->store->replaceCategory(stews, -1), CoreDataService::WriteOutcome::saved);
    QVERIFY(doneAndWait(*model));

    QList<RecipeCategory> stored;
    bool read = false;
    m_fixture->store->loadAllCategoryList([&](const QList<RecipeCategory> &list) { stored = list; read = true; });
    QTRY_VERIFY(read);
    const auto found = std::find_if(stored.cbegin(), stored.cend(), [&](const auto &c) { return c.id == stews.id; });
    QVERIFY(found != stored.cend());
    QVERIFY(found->isHidden);
    QCOMPARE(stored.constFirst().id, stews.id);
    QCOMPARE(m_fixture->stored(model->recipeId())->categoryList.constFirst().id, soups.id);
}

void tst_AddRecipeViewModel::linkField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("web link, trimmed") << QStringLiteral("  https://soup.example/tomato \n")
                                       << QStringLiteral("https://soup.example/tomato");
    QTest::newRow("empty") << QString() << QString();
    // For this row and the two after it, the expected empty text means that the recipe gets no
    // link. What was typed is not kept in any form.
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("not a link") << QStringLiteral("my grandmother") << QString();
}

void tst_AddRecipeViewModel::linkField()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto model = editor(AddRecipeStrategy::new_());
    model->setName(QStringLiteral("Linked"));
    model->setUrl(typed);
    const Recipe recipe = model->makeRecipe();
    // An absent link is compared as an empty string, so one text column can describe both
    // outcomes. makeRecipe() already applies the rule, so nothing needs to be saved.
    QCOMPARE(recipe.url ? recipe.url->toString() : QString(), stored);
}

void tst_AddRecipeViewModel::pageLoad()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text(recipePage); });
    const QUrl page = server.url(QStringLiteral("/soup"));
    auto model = editor(AddRecipeStrategy::url(page));
    // Loading has begun by the time start() returns, before the event loop has run, so the editor
    // is never seen idle first.
    QVERIFY(model->isLoading());
    QCOMPARE(m_events.named("recipe_load_start").size(), 1);
    QVERIFY(!m_events.named("recipe_load_start").constFirst().contains("add_point"));
    QTRY_VERIFY_WITH_TIMEOUT(!model->isLoading(), 10000);
    QVERIFY(!model->hasError());
    QCOMPARE(model->name(), "Tomato Soup");
    QCOMPARE(model->ingredients()->rowCount(), 3);
    QCOMPARE(model->instructions()->rowCount(), 2);
    QCOMPARE(m_events.named("add_recipe").constFirst().value("add_point"), "featured_toolbar_add_recipe");
    const QVariantMap finish = m_events.named("recipe_load_finish").constFirst();
    QCOMPARE(finish.value("success").toBool(), true);
    QCOMPARE(finish.value("ingredients_count").toInt(), 3);
    QCOMPARE(finish.value("host"), "127.0.0.1");

    // The link field may change; the finish event names the page the editor started from.
    model->setUrl(QStringLiteral("https://changed.example/"));
    QVERIFY(doneAndWait(*model));
    const Recipe stored = *m_fixture->stored(model->recipeId());
    QCOMPARE(stored.url, QUrl(QStringLiteral("https://changed.example/")));
    QCOMPARE(m_events.named("add_recipe_finish").constFirst().value("url"), page.toString());
}

void tst_AddRecipeViewModel::pageLoadFailure_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("served");
    QTest::newRow("no recipe on the page") << QStringLiteral("/plain") << true;
    QTest::newRow("not found") << QStringLiteral("/missing") << true;
    QTest::newRow("not a web link") << QStringLiteral("ftp://files.example/soup") << false;
}

void tst_AddRecipeViewModel::pageLoadFailure()
{
    QFETCH(QString, path);
    QFETCH(bool, served);
    LocalHttpServer server([](const LocalHttpServer::Request &request) {
        if (request.path == "/plain")
            return LocalHttpServer::text("<html><body><p>Nothing to cook here.</p></body></html>");
        return LocalHttpServer::text("gone", "text/plain", 404);
    });
    // Rows that are not served hold a complete address in the path column, which is used as it
    // stands. The others are resolved against the local server.
    auto model = editor(AddRecipeStrategy::url(served ? server.url(path) : QUrl(path)));
    QTRY_VERIFY_WITH_TIMEOUT(!model->isLoading(), 10000);
    QVERIFY(model->hasError());
    QVERIFY(!model->error().isEmpty());
    QVERIFY(model->name().isEmpty());
    // A failed load leaves the name empty, and by the rule in canSaveFollowsTheName() that alone
    // keeps Done unavailable.
    QVERIFY(!model->canSave());
    const QVariantMap finish = m_events.named("recipe_load_finish").constFirst();
    QCOMPARE(finish.value("success").toBool(), false);
    QCOMPARE(finish.value("error").toString(), model->error());
    if (!served)
        QVERIFY(server.requests().isEmpty());
}

void tst_AddRecipeViewModel::pageLoadTimeLimit()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        // The server accepts the request but stays silent, so only the model's own time limit can
        // end the load.
        response.neverAnswer = true;
        return response;
    });
    auto model = std::make_unique<AddRecipeViewModel>();
    model->setEventSink(m_events.sink());
    // The limit is set before start(), since start() begins the load. At 300 ms it runs out well
    // within the five seconds the test waits.
    model->setLoadTimeLimit(std::chrono::milliseconds(300));
    model->start(AddRecipeStrategy::url(server.url(QStringLiteral("/slow"))), RecipeAddPoint::shareExtension);
    QTRY_VERIFY_WITH_TIMEOUT(!model->isLoading(), 5000);
    QVERIFY(model->hasError());
    QCOMPARE(m_events.named("recipe_load_finish").size(), 1);
    model->cancel();
    QVERIFY(model->close());
}

void tst_AddRecipeViewModel::cancelWhileLoading()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response = LocalHttpServer::text(recipePage);
        // The delay keeps the load running while cancel() is called. The wait of 600 ms below is
        // twice as long, so the answer has had time to arrive before the last checks.
        response.delayMs = 300;
        return response;
    });
    auto model = editor(AddRecipeStrategy::url(server.url(QStringLiteral("/soup"))));
    QVERIFY(model->isLoading());
    model->cancel();
    QVERIFY(model->close());
    QCOMPARE(m_events.named("add_recipe_cancel").size(), 1);
    // The page arriving later fills nothing and reports nothing.
    QTest::qWait(600);
    QVERIFY(model->name().isEmpty());
    QVERIFY(m_events.named("recipe_load_finish").isEmpty());
}

// Supplies main() and the application object, whose event loop the waits in these tests run while
// signals, store callbacks and page loads arrive.
QTEST_MAIN(tst_AddRecipeViewModel)
#include "tst_AddRecipeViewModel.moc"

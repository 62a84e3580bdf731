// Renders the category pieces to PNG files for looking at them: the edit sheet
// (new and smart), a grid of every numbered picture as category icons, the
// checklist and the rule editor with its preview, in the phone or the tablet
// width. Run it under Xvfb:
//
//   SAVORO_CONFIGURATION=unitTesting SAVORO_GROUP_DIR=<private folder>
//   xvfb-run -a -s "-screen 0 1280x1024x24" category-screens --idiom phone|pad OUTPUT-FOLDER
#include "Categories/CategoryValues.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/EntityInserter.h"
#include "Data/CoreData/ListProvider.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Dependencies/MainDependenciesResolver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// Each scene is a fragment of QML that gets wrapped in a window, built by one shared engine, left
// to run for a moment and then grabbed into a PNG. Before that, main fills a sample store and
// registers it with the dependency resolver. The category list filled along the way also reaches
// the scenes directly, as the context property "sample". A scene that can't be built or saved is
// counted and the others still run, so the exit code tells whether the set is complete.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

// The name serves twice: as the stem of the PNG's file name and in the URL that QML errors are
// reported under. The qml is only the window's content, without imports.
struct Scene
{
    const char *name;
    QByteArray qml;
};

QByteArray wrap(const QByteArray &content, int width, int height)
{
    return "import QtQuick\nimport QtQuick.Controls\nimport HearthwiseUI\nimport Hearthwise\n"
           "Window { visible: true; color: Theme.systemGroupedBackground; width: " + QByteArray::number(width)
           + "; height: " + QByteArray::number(height) + "\n" + content + "\n}\n";
}

// Appends to categories as well as filling the store, so the caller holds the same values, ids
// included, that were handed to the inserter.
std::shared_ptr<CoreDataService> sampleStore(QList<RecipeCategory> &categories)
{
    auto store = std::make_shared<CoreDataService>(AppTarget::tests);
    bool loaded = false, failed = false;
    QObject::connect(store.get(), &CoreDataService::persistentContainerDidChange, [&] { loaded = true; });
    QObject::connect(store.get(), &CoreDataService::persistentContainerDidFail, [&] { failed = true; });
    store->setupNewPersistentContainer(false, true);
    QElapsedTimer waited;
    waited.start();
    // Events are processed while waiting, so that a signal delivered through the event loop can
    // still set a flag. The wait ends after ten seconds if neither signal comes.
    while (!loaded && !failed && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    if (!loaded)
        std::fprintf(stderr, "category-screens: the sample store did not load\n");
    const QStringList names{"Soups", "Salads", "Desserts", "Breakfast", "Weeknight dinners"};
    // Spreads the samples over the palette and the pictures: the five names take colours 0, 2, 4,
    // 6, 8 and pictures 2, 9, 16, 23, 30. A sixth name would need a colour at index 10.
    for (qsizetype i = 0; i < names.size(); ++i)
        categories << RecipeCategory(QUuid::createUuid(), names[i], RecipeCategory::defaultColors()[i * 2],
                                     RecipeCategory::ImageKind::categoryImage(i * 7 + 2), false, 0);
    // Favorite must stay last: the insert loop below stops one short of the end to leave it out of
    // the database.
    categories << RecipeCategory::favorite();
    const QStringList recipes{"Tomato soup", "Minestrone", "Pea soup with mint", "Lentil stew", "Greek salad"};
    auto context = store->persistentContainer()->newBackgroundContext();
    (void)context->write([&](SqliteDatabase &db) -> std::optional<SqliteError> {
        for (qsizetype i = 0; i < categories.size() - 1; ++i)
            (void)EntityInserter::insertCategory(db, categories[i], i);
        for (qsizetype i = 0; i < recipes.size(); ++i) {
            Recipe recipe;
            recipe.id = QUuid::createUuid();
            recipe.name = recipes[i];
            recipe.created = recipe.modified = QDateTime::currentDateTimeUtc();
            recipe.cookingTime = 600 * (i + 2);
            // Recipes 0, 2 and 4 become favourites, which gives a rule on favourites both matches
            // and misses.
            recipe.isFavorite = i % 2 == 0;
            // Alternates between the first two categories whatever the recipe's name, so Greek
            // salad, at index 4, lands in Soups.
            recipe.categoryList = {categories[i % 2]};
            (void)EntityInserter::insertRecipe(db, recipe, false);
        }
        return std::nullopt;
    });
    return store;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const QStringList args = app.arguments();
    // Index 0 is the program's own path and -1 means not found, so only a real argument counts.
    // Without the word pad the phone size is used.
    const bool pad = args.indexOf(QStringLiteral("pad")) > 0;
    const QString out = args.last();
    QDir().mkpath(out);
    const int width = pad ? 1024 : 390;
    const int height = pad ? 900 : 844;

    QList<RecipeCategory> categories;
    auto storage = std::make_shared<DependencyStorage>();
    // The list provider takes a plain pointer to the store, so the store has to be made and
    // registered first.
    auto store = storage->store(sampleStore(categories));
    storage->store(std::make_shared<ListProvider<RecipeCategory>>(store.get(), QList<SortDescriptor>{}, std::nullopt));
    MainDependenciesResolver::instance().setResolver(storage);

    // The onCompleted handlers put each piece into a filled-in state before the grab. In the icons
    // grid, index 0 shows picture 1, the twelve colours repeat, and every seventeenth icon (17,
    // 34, 51 and so on) is drawn as smart.
    const QList<Scene> scenes{
        {"sheet", "CategoryEditSheet { anchors.fill: parent; Component.onCompleted: { editor.name = 'Soups'; editor.pickColor(0x19C759); editor.pickImage(2) } }"},
        {"sheet-smart", "CategoryEditSheet { id: s; anchors.fill: parent; Component.onCompleted: { editor.name = 'Quick favourites'; editor.pickEmoji('\U0001F372'); editor.predicate = rules.makePredicateValue() } PredicateEditor { id: rules; selectedFavorite: 1 } }"},
        {"icons", "GridView { anchors.fill: parent; anchors.margins: 12; cellWidth: 64; cellHeight: 64; model: 120\n"
                  " delegate: Item { width: 64; height: 64; required property int index\n"
                  "  CategoryIcon { anchors.centerIn: parent; width: 52; height: 52; image: ({kind: 'categoryImage', number: index + 1}); colorHex: [0xFF3B30, 0xEA8D32, 0xFFCC00, 0x19C759, 0x51AAF2, 0x007AFF, 0x5856D6, 0xEA426A, 0xC077DB, 0x9D8563, 0x727E87, 0xD9A69F][index % 12]; isSmart: index % 17 == 16 }\n"
                  "  Text { anchors.bottom: parent.bottom; anchors.right: parent.right; text: index + 1; font.pixelSize: 9; color: Theme.secondaryLabel } } }"},
        {"checklist", "CategoryChecklist { id: list; anchors.fill: parent; hasAddOption: true; compoundTypes: [1, 2, 0]; options: store.categories; selected: store.chosen }\n"
                      " QtObject { id: store; property var categories: sample.categories; property var chosen: sample.chosen }"},
        {"rules", "PredicateEditorSheet { anchors.fill: parent; Component.onCompleted: { model.selectedLimits = true; model.selectedFavorite = 1; model.selectedIngredients = 2; model.ingredientList = ['tomato', 'basil']; model.selectedCookTime = 5 } }"},
        {"preview", "PredicateEditorSheet { anchors.fill: parent; Component.onCompleted: { model.selectedFavorite = 1; segment = 1 } }"},
    };

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The chosen list holds one entry, Salads, so the checklist shows both ticked and unticked
    // rows.
    QVariantMap sample{{QStringLiteral("categories"), QVariant::fromValue(categories)},
                       {QStringLiteral("chosen"), QVariant::fromValue(QList<RecipeCategory>{categories[1]})}};
    engine.rootContext()->setContextProperty(QStringLiteral("sample"), sample);

    int failures = 0;
    for (const Scene &scene : scenes) {
        QQmlComponent component(&engine);
        component.setData(wrap(scene.qml, width, scene.name == QByteArray("icons") ? (pad ? 900 : 844) : height),
                          QUrl(QStringLiteral("qrc:/shots/") + QLatin1String(scene.name) + QStringLiteral(".qml")));
        // The caller owns the created root, so each window is destroyed at the end of its pass,
        // before the next one opens.
        std::unique_ptr<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        // A failed create returns null, and the cast passes that on, so this covers QML errors as
        // well as a root of another type.
        if (!window) {
            std::fprintf(stderr, "%s: %s\n", scene.name, qPrintable(component.errorString()));
            ++failures;
            continue;
        }
        QEventLoop wait;
        // Runs the event loop instead of sleeping, because the window needs its events to be
        // shown, laid out and painted before the grab.
        QTimer::singleShot(1200, &wait, &QEventLoop::quit);
        wait.exec();
        // The suffix keeps both idioms apart in one folder, for example icons-pad.png beside
        // icons-phone.png.
        const QString path = out + u'/' + QLatin1String(scene.name) + (pad ? u"-pad.png"_qs : u"-phone.png"_qs);
        if (!window->grabWindow().save(path))
            ++failures;
        else
            std::printf("%s\n", qPrintable(path));
    }
    return failures == 0 ? 0 : 1;
}

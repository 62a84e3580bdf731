// Pictures of the home screen and its sheets to look at (not a test): the empty
// state, a filled collection, edit mode, the profile, its sharing tutorial playing,
// the welcome and the what's-new sheet, in the phone or the pad idiom. Run under Xvfb:
//   featured_screenshots phone|pad OUTPUT_FOLDER

#include "FeaturedFixture.h"
#include "../ui/QmlScene.h"

#include "App/AppScene.h"
#include "Coding/UuidText.h"
#include "App/SplashGate.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Environment/AppEnvironment.h"
#include "Featured/FeaturedController.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

// Links in the static QML module; without it the "import Hearthwise" in the page source below
// could not be resolved.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using namespace StoreFixture;

namespace {

// Draws a JPEG that depends on the seed alone, so repeated runs give the recipes the same
// pictures. The modulo keeps the hue within 0 to 359: seed 8 starts at 376 % 360 = 16 and ends at
// 416 % 360 = 56.
QByteArray picture(int seed)
{
    QImage image(280, 210, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 280, 210);
    gradient.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 120, 235));
    gradient.setColorAt(1, QColor::fromHsv((seed * 47 + 40) % 360, 200, 160));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(140, 105), 70, 50);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Waits in steps of 50 ms with the event loop running, rounding up: 1200 takes 24 steps, 120 would
// take 150 ms.
bool settle(int ms)
{
    // In short slices: a sheet's opening runs on timers that one long wait starves.
    for (int waited = 0; waited < ms; waited += 50)
        QTest::qWait(50);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Anything but "pad", a missing argument included, means the phone; a missing folder means the
    // current one.
    const bool pad = arguments.value(1) == u"pad";
    const QString folder = arguments.value(2, QStringLiteral("."));
    QDir().mkpath(folder);

    FeaturedFixture fixture;
    if (!fixture.isReady())
        return 2;
    fixture.appSettings->setHideEmptyCategories(false);
    const QStringList names{"Soups", "Breads", "Desserts", "Weeknight dinners", "Salads", "Drinks"};
    const QStringList emoji{"🍲", "🍞", "🍰", "🍝", "🥗", "🍹"};
    QList<RecipeCategory> categories;
    for (int i = 0; i < names.size(); ++i) {
        RecipeCategory made = category(names.at(i));
        made.image = RecipeCategory::ImageKind::emoji(emoji.at(i));
        made.colorHex = RecipeCategory::defaultColors().at(i % RecipeCategory::defaultColors().size());
        // Hides "Drinks" alone. It also gets no recipe, as i % 5 below stops at index 4.
        made.isHidden = i == 5;
        categories << made;
    }
    // Borrows the predicate of the favorites; value() would throw if that category had none.
    categories << smartCategory(QStringLiteral("Quick ones"), RecipeCategory::favorite().smartPredicate.value());
    const QStringList recipeNames{"Tomato soup with basil", "Sourdough loaf", "Lemon tart", "Pasta e ceci",
                                  "Greek salad", "Carrot cake with cream cheese frosting", "Mushroom risotto",
                                  "Focaccia", "Chocolate mousse", "Lentil curry", "Apple crumble", "Minestrone"};
    QList<Recipe> recipes;
    for (int i = 0; i < recipeNames.size(); ++i) {
        Recipe made = recipe(recipeNames.at(i), i);
        // Recipes 0, 3, 6 and 9 have no cooking time. The others get longer with the index: 60 *
        // 25 = 1500 for recipe 1, 60 * 125 = 7500 for recipe 11.
        made.cookingTime = (i % 3 == 0) ? 0 : 60 * (15 + 10 * i);
        made.thumbnailData = picture(i);
        made.categoryList = {categories.at(i % 5)};
        recipes << made;
    }
    const bool filled = write(*fixture.store, [&](SqliteDatabase &db) { return insert(db, categories, recipes); });
    // Exit code 2 means that the data could not be set up, 1 that a picture failed.
    if (!filled)
        return 2;

    // Registers the same shared objects that were filled above, so the page resolves this store
    // and these settings. It has to happen before the first page is loaded.
    auto storage = std::make_shared<DependencyStorage>();
    storage->store(fixture.store);
    storage->store(fixture.appSettings);
    storage->store(fixture.categories);
    storage->store(fixture.settingsService);
    storage->store(fixture.remoteConfig);
    MainDependenciesResolver::instance().setResolver(storage);
    NavigationModel navigation;
    SplashGate gate;
    RootNavigation root(pad ? RootNavigation::Idiom::pad : RootNavigation::Idiom::phone);
    // The scene gets plain pointers to the three objects above; declared earlier, they are
    // destroyed after it.
    AppScene scene(&gate, &navigation, &root, true);
    AppScene::setInstance(&scene);
    // Both flags go off so that neither sheet is due by itself and covers another picture. The two
    // sheets are opened explicitly further down.
    AppEnvironment::needShowWelcome().setValue(false);
    AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(false);

    const QSize size = pad ? QSize(980, 820) : QSize(420, 860);
    // Takes one picture: loads a fresh page, lets it settle, runs prepare, lets that settle and
    // grabs the window. A new page each time keeps edit mode and open sheets out of the next
    // picture, but navigation is shared and has to be cleaned up by hand.
    const auto shoot = [&](const QString &name, const std::function<void(QmlScene &, FeaturedController &)> &prepare) {
        QmlScene qml;
        const QByteArray source = "import QtQuick\nimport Hearthwise\nFeaturedPage { width: " + QByteArray::number(size.width())
            + "; height: " + QByteArray::number(size.height()) + "; title: \"Savoro\" }";
        if (!qml.load(source)) {
            std::fprintf(stderr, "%s\n", qPrintable(qml.errors()));
            return false;
        }
        // Found by object name and dereferenced right after, so the page must contain an object
        // called "featuredController".
        auto *controller = qml.root()->findChild<FeaturedController *>(QStringLiteral("featuredController"));
        settle(1200);
        prepare(qml, *controller);
        settle(1500);
        const QString path = QDir(folder).filePath(name + (pad ? "-pad.png" : "-phone.png"));
        const bool saved = qml.window()->grabWindow().save(path);
        std::printf("%s %s\n", qPrintable(path), saved ? "saved" : "FAILED");
        // Done while the page still exists, so its sheet can close. A modal left set would still
        // be there for the next page.
        navigation.clearFeaturedModal();
        settle(300);
        return saved;
    };

    bool ok = shoot(QStringLiteral("home-filled"), [](QmlScene &, FeaturedController &) {});
    // The &= does not short-circuit, so the remaining pictures are taken even after one has
    // failed.
    ok &= shoot(QStringLiteral("category-new"), [&](QmlScene &, FeaturedController &c) {
        c.toggleEditMode();
        settle(500);
        c.addCategory();
    });
    ok &= shoot(QStringLiteral("category-edit"), [&](QmlScene &, FeaturedController &c) {
        c.toggleEditMode();
        settle(500);
        c.editCategory(UuidText::toText(categories.first().id));
    });
    ok &= shoot(QStringLiteral("home-edit"), [](QmlScene &, FeaturedController &c) { c.toggleEditMode(); });
    ok &= shoot(QStringLiteral("profile"), [](QmlScene &, FeaturedController &c) { c.showProfile(); });
    ok &= shoot(QStringLiteral("tutorial"), [](QmlScene &qml, FeaturedController &c) {
        c.showProfile();
        settle(1200);
        // The second row is looked up after the first click has settled, because it may not exist
        // before. A row that is not found is skipped and the picture is taken anyway.
        for (const char *row : {"faqRow", "tutorialRow"}) {
            if (QQuickItem *item = qml.item(QString::fromLatin1(row)))
                qml.click(item);
            settle(1200);
        }
        settle(2000); // a few frames into the video
    });
    ok &= shoot(QStringLiteral("welcome"), [&](QmlScene &, FeaturedController &) {
        navigation.setFeaturedModal(FeaturedModalKind::welcome());
    });
    ok &= shoot(QStringLiteral("whats-new"), [&](QmlScene &, FeaturedController &) {
        navigation.setFeaturedModal(FeaturedModalKind::whatsNewUpdate(QStringLiteral("1.4")));
    });
    // Has to stay after the other pictures, which need the recipes. The categories remain, so
    // "empty" here means without recipes.
    for (const Recipe &made : recipes)
        (void)fixture.store->deleteRecipe(made);
    ok &= shoot(QStringLiteral("home-empty"), [](QmlScene &, FeaturedController &) {});
    return ok ? 0 : 1;
}

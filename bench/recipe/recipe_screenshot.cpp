// Draws the recipe detail screen of a prepared recipe (a picture, two ingredient
// sections, steps under two headings, two running timers) into a PNG, for people to
// look at. Run it under Xvfb; the width picks one or two columns.
//
//   recipe_screenshot --size 390x844 --out phone.png [--dark] [--show WHAT]
//
// --show pictures what the screen offers while cooking: "add-timer" (the popover of a
// time in a step without a timer), "running-timer" (the popover of a time whose timer
// runs), "timers-menu", "checklist" (the notification checklist when timers may not
// notify) or "picture" (the viewer).
//
// With --prepare it only stores the recipe (and its two timers) in the app group named
// by SAVORO_BENCH_GROUP and prints its id, so that the app itself can be pictured
// opening it: SAVORO_GROUP_DIR=<group> hearthwise --screenshot x.png
// "savoro://recipe?tab=all&recipeID=<id>".

#include "../common/BenchAppGroup.h"
#include "RecipeBenchServices.h"

#include "App/AppScene.h"
#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"
#include "Theme/Theme.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"
#include "Timers/CookingIntervalFinder.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QMouseEvent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

Recipe preparedRecipe()
{
    using Ingredient = Recipe::IngredientSection::Ingredient;
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = QStringLiteral("Roast pumpkin soup with crispy sage");
    recipe.created = recipe.modified = ReferenceDate::epoch();
    recipe.summary = QStringLiteral("A velvety autumn soup: roasted pumpkin, a little cream and sage leaves fried until crisp.");
    recipe.yield = QStringLiteral("4");
    recipe.preparationTime = 15 * 60;
    recipe.cookingTime = 50 * 60;
    recipe.url = QUrl(QStringLiteral("https://example.org/pumpkin-soup"));
    recipe.thumbnailData = RecipeBenchServices::photo(1200, 800, 3);
    recipe.ingredientSectionList = {
        Recipe::IngredientSection(QStringLiteral("Soup"),
                                  {Ingredient(QStringLiteral("1 kg pumpkin, in chunks")), Ingredient(QStringLiteral("1 onion")),
                                   Ingredient(QStringLiteral("2 garlic cloves")), Ingredient(QStringLiteral("800 ml vegetable stock")),
                                   Ingredient(QStringLiteral("100 ml cream"))}),
        Recipe::IngredientSection(QStringLiteral("Crispy sage"),
                                  {Ingredient(QStringLiteral("12 sage leaves")), Ingredient(QStringLiteral("3 tbsp olive oil"))})};
    recipe.instructions = {
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Roasting")),
        Recipe::Instruction(false, std::nullopt,
                            QStringLiteral("Toss the pumpkin with oil and salt and roast at 200 °C for 35 minutes 🎃.")),
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Soup")),
        Recipe::Instruction(false, std::nullopt,
                            QStringLiteral("Soften the onion and garlic for 5 minutes, add the pumpkin and the stock.")),
        Recipe::Instruction(false, std::nullopt,
                            QStringLiteral("Simmer for 15 minutes, then blend until smooth and stir in the cream.")),
        Recipe::Instruction(false, std::nullopt, QStringLiteral("Fry the sage leaves in hot oil for 30 seconds and scatter over."))};
    return recipe;
}

void addTimer(RecipeBenchServices &services, const Recipe &recipe, int step)
{
    const CookingInterval interval = CookingIntervalFinder::find(recipe.instructions.at(step - 1).text).value(0);
    (void)services.timers->add(
        std::make_unique<CookingTimer>(recipe.id, recipe.name, step, interval, interval.timeInterval));
}

QQuickItem *findItem(QQuickItem *under, const QString &name)
{
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item, QPointF at)
{
    const QPointF point = item->mapToScene(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, point, window->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

// Taps the first time named in the step at `index` (of the whole instruction list).
bool tapTime(QQuickWindow *window, const Recipe &recipe, int index)
{
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("stepText-%1").arg(index));
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("\\d+ minutes")).match(recipe.instructions.value(index).text);
    if (!text || !time.hasMatch())
        return false;
    // Scrolled to the middle of the screen first: the steps are below the fold.
    for (QQuickItem *up = text->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable")) {
            // As if the user had scrolled: the list keeps to its top until then.
            up->setProperty("userScrolled", true);
            auto *content = up->property("contentItem").value<QQuickItem *>();
            const qreal y = text->mapToItem(content, QPointF(0, 0)).y() - up->height() / 3;
            // A list's content may begin above zero (its originY).
            const qreal begin = up->property("originY").toReal();
            const qreal end = begin + up->property("contentHeight").toReal() - up->height();
            up->setProperty("contentY", std::clamp(y, begin, std::max(begin, end)));
            break;
        }
    }
    // Tapped once the scrolled list has settled and drawn.
    QTimer::singleShot(700, text, [window, text, at = int(time.capturedStart()) + 1] {
        QRectF box;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, box), Q_ARG(int, at));
        click(window, text, QPointF(box.x(), box.center().y()));
    });
    return true;
}

// Opens what `show` names on the loaded screen; false for a name it does not know.
bool show(const QString &what, QQuickWindow *window, const Recipe &recipe, RecipeBenchServices &services)
{
    QQuickItem *page = findItem(window->contentItem(), QStringLiteral("recipeDetailPage"));
    auto *model = page ? page->property("viewModel").value<QObject *>() : nullptr;
    if (!model)
        return false;
    if (what == u"add-timer")
        return tapTime(window, recipe, 3);
    if (what == u"running-timer")
        return tapTime(window, recipe, 1);
    if (what == u"checklist") {
        services.notifications->setAuthorized(false);
        return QMetaObject::invokeMethod(model, "addTimerAt", Q_ARG(int, 4), Q_ARG(int, 0));
    }
    const QString button = what == u"timers-menu" ? QStringLiteral("timersMenuButton")
                           : what == u"picture"   ? QStringLiteral("recipePicture")
                                                  : QString();
    QQuickItem *item = button.isEmpty() ? nullptr : findItem(window->contentItem(), button);
    if (!item)
        return false;
    click(window, item, QPointF(item->width() / 2, item->height() / 2));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    usePrivateAppGroup();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QSize size(390, 844);
    QString out = QStringLiteral("recipe.png");
    bool dark = false;
    bool prepareOnly = false;
    QString shown;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--size" && i + 1 < arguments.size()) {
            const QStringList parts = arguments.at(++i).split(u'x');
            size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        } else if (arguments.at(i) == u"--out" && i + 1 < arguments.size()) {
            out = arguments.at(++i);
        } else if (arguments.at(i) == u"--dark") {
            dark = true;
        } else if (arguments.at(i) == u"--prepare") {
            prepareOnly = true;
        } else if (arguments.at(i) == u"--show" && i + 1 < arguments.size()) {
            shown = arguments.at(++i);
        }
    }

    RecipeBenchServices services;
    if (!services.setUp())
        return 2;
    const Recipe recipe = preparedRecipe();
    if (!services.save(recipe))
        return 2;
    addTimer(services, recipe, 2);
    addTimer(services, recipe, 5);
    if (prepareOnly) {
        std::printf("%s\n", qPrintable(UuidText::toText(recipe.id)));
        std::fflush(stdout);
        // The services go while the application object still exists.
        MainDependenciesResolver::instance().setResolver(nullptr);
        return 0;
    }

    NavigationModel navigation;
    SplashGate gate;
    RootNavigation root(size.width() > 600 ? RootNavigation::Idiom::pad : RootNavigation::Idiom::phone);
    AppScene scene(&gate, &navigation, &root, true);
    AppScene::setInstance(&scene);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    const QByteArray qml = QByteArray("import QtQuick\nimport HearthwiseUI\nimport Hearthwise\nWindow { visible: true; width: ")
        + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height())
        + "; color: Theme.systemBackground; RecipeDetailPage { anchors.fill: parent; recipeId: \""
        + UuidText::toText(recipe.id).toLatin1() + "\" } }";
    engine.loadData(qml, QUrl(QStringLiteral("qrc:/screenshot/Screenshot.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (dark) {
        if (auto *theme = engine.singletonInstance<Theme *>(qmlTypeId("HearthwiseUI", 1, 0, "Theme")))
            theme->setDark(true);
    }
    int status = 1;
    if (!shown.isEmpty()) {
        QTimer::singleShot(2000, window, [&] {
            if (!show(shown, window, recipe, services)) {
                std::fprintf(stderr, "recipe_screenshot: cannot show %s\n", qPrintable(shown));
                QCoreApplication::exit(1);
            }
        });
    }
    QTimer::singleShot(shown.isEmpty() ? 2500 : 4000, window, [&] {
        status = window->grabWindow().save(out, "PNG") ? 0 : 1;
        if (status)
            std::fprintf(stderr, "recipe_screenshot: cannot save %s\n", qPrintable(out));
        QCoreApplication::quit();
    });
    app.exec();
    MainDependenciesResolver::instance().setResolver(nullptr);
    return status;
}

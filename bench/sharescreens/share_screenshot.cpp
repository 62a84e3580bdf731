// Draws the share preview of a prepared recipe (a picture, two ingredient sections,
// steps with photos under two headings) into a PNG, for people to look at: one format,
// optionally with the options popover open. Run it under Xvfb.
//
//   share_screenshot --size 390x844 --format pdf|image|markdown|text [--options | --share] --out preview.png
//
// --share taps Share and draws the share sheet that follows.

#include "../common/BenchAppGroup.h"
#include "../recipe/RecipeBenchServices.h"

#include "App/AppScene.h"
#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"
#include "Web/WebEngineStartup.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// Static QML plugins are linked in and registered only when something refers to them. Without
// these two lines the imports in the QML text built in main could not rely on the modules being
// there.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

// The id is new on each run, while the texts, times and dates are fixed, so pictures from
// different runs show the same content.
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
                                   Ingredient(QStringLiteral("800 ml vegetable stock")), Ingredient(QStringLiteral("100 ml cream"))}),
        Recipe::IngredientSection(QStringLiteral("Crispy sage"),
                                  {Ingredient(QStringLiteral("12 sage leaves")), Ingredient(QStringLiteral("3 tbsp olive oil"))})};
    // The list is flat: true marks a heading, which covers the steps after it up to the next
    // heading. "Roasting" has one step and "Soup" two, the first of them without a photo, so steps
    // with and without pictures both get drawn.
    recipe.instructions = {
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Roasting")),
        Recipe::Instruction(false, RecipeBenchServices::photo(800, 500, 5),
                            QStringLiteral("Toss the pumpkin with oil and salt and roast at 200 °C for 35 minutes 🎃.")),
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Soup")),
        Recipe::Instruction(false, std::nullopt,
                            QStringLiteral("Soften the onion for 5 minutes, add the pumpkin and the stock.")),
        Recipe::Instruction(false, RecipeBenchServices::photo(800, 500, 7),
                            QStringLiteral("Simmer for 15 minutes, then blend until smooth and stir in the cream."))};
    return recipe;
}

} // namespace

int main(int argc, char *argv[])
{
    // These two calls come before the application object: the private group has to be chosen
    // before a store is opened, and Qt WebEngine needs its setup done before QGuiApplication is
    // constructed.
    usePrivateAppGroup();
    WebEngineStartup::prepare();
    QGuiApplication app(argc, argv);
    // The Quick Controls style can only be chosen before the first QML that imports the controls
    // is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QSize size(390, 844);
    QString out = QStringLiteral("share.png");
    QString format = QStringLiteral("pdf");
    bool options = false;
    bool share = false;
    const QStringList arguments = app.arguments();
    // An option that takes a value matches only if another argument follows, and ++i then consumes
    // that value. Unknown arguments are passed over.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--size" && i + 1 < arguments.size()) {
            // "390x844" becomes 390 and 844. value() gives an empty string for a part that is
            // absent, which toInt turns into 0.
            const QStringList parts = arguments.at(++i).split(u'x');
            size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        } else if (arguments.at(i) == u"--out" && i + 1 < arguments.size()) {
            out = arguments.at(++i);
        } else if (arguments.at(i) == u"--format" && i + 1 < arguments.size()) {
            format = arguments.at(++i);
        } else if (arguments.at(i) == u"--options") {
            options = true;
        } else if (arguments.at(i) == u"--share") {
            share = true;
        }
    }

    RecipeBenchServices services;
    if (!services.setUp())
        return 2;
    const Recipe recipe = preparedRecipe();
    // The page below is given only the recipe's id, so the recipe must be in the store before the
    // QML loads.
    if (!services.save(recipe))
        return 2;

    NavigationModel navigation;
    SplashGate gate;
    // The requested width decides the layout: 390 and 600 give the phone, 820 the pad.
    RootNavigation root(size.width() > 600 ? RootNavigation::Idiom::pad : RootNavigation::Idiom::phone);
    // The scene holds pointers to the three objects above it, and the engine comes after them all,
    // so on return the QML goes first and nothing it uses has been destroyed yet.
    AppScene scene(&gate, &navigation, &root, true);
    AppScene::setInstance(&scene);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    const QByteArray qml = QByteArray("import QtQuick\nimport HearthwiseUI\nimport Hearthwise\nWindow { visible: true; width: ")
        + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height())
        + "; color: Theme.systemBackground; RecipeDetailPage { objectName: \"page\"; anchors.fill: parent; recipeId: \""
        + UuidText::toText(recipe.id).toLatin1() + "\" } }";
    engine.loadData(qml, QUrl(QStringLiteral("qrc:/screenshot/Screenshot.qml")));
    // loadData reports no result itself; an empty root list is how a QML error shows.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // All three timers count from here, not from one another: the share request at 1.5 s, the
    // popover or sheet at 2.5 s, the picture at 5 s. The gaps give the page and the preview time
    // to load and settle, so a new step needs its own gap. With window as context, none fires
    // after the window is gone.
    QTimer::singleShot(1500, window, [&] {
        if (QObject *flow = window->findChild<QObject *>(QStringLiteral("shareFlow")))
            QMetaObject::invokeMethod(flow, "requestShare", Q_ARG(QString, format));
    });
    QTimer::singleShot(2500, window, [&] {
        // Looked up only now because the share request made a second earlier is what brings up the
        // preview. If it is not found, model stays null, both options are skipped and the window
        // is still drawn as it stands.
        QObject *preview = window->findChild<QObject *>(QStringLiteral("sharePreview"));
        QObject *model = preview ? preview->property("model").value<QObject *>() : nullptr;
        if (model && options)
            model->setProperty("isOptionsPresented", true);
        if (model && share)
            QMetaObject::invokeMethod(model, "share");
    });
    // Starts as failure, so leaving the event loop before the picture is saved does not count as
    // success. The timer writes to it by reference while main waits in exec.
    int status = 1;
    QTimer::singleShot(5000, window, [&] {
        // The format is named, so the file is a PNG whatever extension --out has.
        status = window->grabWindow().save(out, "PNG") ? 0 : 1;
        if (status)
            std::fprintf(stderr, "share_screenshot: cannot save %s\n", qPrintable(out));
        QCoreApplication::quit();
    });
    app.exec();
    return status;
}

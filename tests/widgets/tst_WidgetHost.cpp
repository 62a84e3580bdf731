// The widget host, the intents helper and a writer meet the shared store as separate
// programs: a recipe saved by another program shows in the host's widget without a
// restart, the helper lists the category and resolves a choice, and a rendered widget has its family's size.
#include "VisibleItemsFile.h"
#include "Host/WidgetEntryObject.h"
#include "Intent/CategoryOptionsCollection.h"
#include "Host/WidgetHost.h"
#include "Host/WidgetImageProvider.h"
#include "Host/WidgetInstanceStore.h"
#include "Host/WidgetWindow.h"
#include "Provider/Provider.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Logging/FileManager.h"
#include "Widgets/WidgetCenter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

// The QML module is linked in as a static plugin, and only a reference by name keeps its
// registration in the program; without it the engine could not find the module. The macro declares
// symbols at global scope, so it stays outside the namespaces.
Q_IMPORT_QML_PLUGIN(HearthwiseWidgetsPlugin)

using namespace Widgets;

namespace {

// Opens the store as the app's target and hands it over only once the container is in place, or
// null when that takes over ten seconds. wait() counts signals that arrive after it is entered, so
// this relies on the setup announcing its container from the event loop and not within the call.
std::unique_ptr<CoreDataService> sharedStore()
{
    auto service = std::make_unique<CoreDataService>(AppTarget::app);
    QSignalSpy loaded(service.get(), &CoreDataService::persistentContainerDidChange);
    service->setupNewPersistentContainer(false, false);
    if (!loaded.wait(10000))
        return nullptr;
    return service;
}

// Child: files a new recipe named `name` in the category `categoryId` (created first
// when `create` is given), then prints the category's id.
int child(const QStringList &arguments)
{
    // Each way to fail has its own exit code: 2 for a store that did not load, 3 for the category,
    // 4 for the recipe. Nothing is printed in those cases, so the parent sees an empty id.
    auto service = sharedStore();
    if (!service)
        return 2;
    RecipeCategory category(QUuid::createUuid(), arguments.value(3), 0xEA8D32, RecipeCategory::defaultCategoryImage(),
        false, 0);
    // Arguments 0 and 1 are the program and "--child". "create Soups" followed by "Leek soup"
    // stores a new category and files the recipe in it; an id in place of "create" files the
    // recipe in the category already stored.
    if (arguments.value(2) == u"create") {
        if (service->replaceCategory(category, 0) != CoreDataService::WriteOutcome::saved)
            return 3;
    } else {
        // Takes over the stored category's identity in place of the fresh one, so that the recipe
        // joins it. The caller has to pass a valid id.
        category.id = *UuidText::fromText(arguments.value(2));
    }
    if (!arguments.value(4).isEmpty()) {
        Recipe recipe;
        recipe.id = QUuid::createUuid();
        recipe.name = arguments.value(4);
        recipe.created = QDateTime::currentDateTimeUtc();
        recipe.modified = recipe.created;
        recipe.opened = ReferenceDate::distantPast();
        recipe.categoryList = {category};
        // The save reports through its callback, which writes to this local. Waiting with qWaitFor
        // keeps the event loop running so that the answer can arrive, and keeps the local alive
        // until it does.
        std::optional<CoreDataService::WriteOutcome> outcome;
        service->saveRecipe(recipe, true, [&](auto done) { outcome = done; });
        if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 10000) || *outcome != CoreDataService::WriteOutcome::saved)
            return 4;
    }
    // No line break follows the id: the parent takes the whole output as the id.
    const QByteArray id = UuidText::toText(category.id).toUtf8();
    std::fwrite(id.constData(), 1, size_t(id.size()), stdout);
    std::fflush(stdout);
    return 0;
}

// Runs a program to its end and returns what it wrote to standard output. When it cannot start or
// takes over a minute the result is empty and `exitCode` stays untouched, so callers set it to -1
// beforehand; a crash also gives -1. The wait does not run this program's event loop, so queued
// events are handled only after the return.
QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    // The program's errors go straight to the test's own error output, which keeps them apart from
    // the JSON or id that is returned.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The macro has to be a string literal, because it is joined with "/" at compile time. `relative`
// therefore begins without a slash.
QString fileFromBuild(const QString &relative)
{
    return QStringLiteral(SAVORO_TEST_BINARY_DIR "/") + relative;
}

// Keeps the order in which the entry holds its recipes, so a comparison with the result checks the
// sorting as well as the content.
QStringList shownNames(WidgetWindow *window)
{
    QStringList names;
    for (const QVariant &recipe : window->entry()->recipes())
        names << recipe.toMap().value(QStringLiteral("name")).toString();
    return names;
}

} // namespace

// The slots build on each other and run in the order they are declared: initTestCase stores the
// category with one soup, the first test adds the second, and the later ones count on both. Moving
// a slot or running one by itself changes what the store holds for it.
class tst_WidgetHost : public QObject
{
    Q_OBJECT

    QString category;

    // Starts this same executable again in its child role, so that the save really comes from
    // another process with its own connection to the store.
    QByteArray writer(const QStringList &arguments)
    {
        return run(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
    }

private slots:
    void initTestCase()
    {
        // The id printed by the child is what the other tests choose by. If the child fails there
        // is no id to parse, and a failure here keeps the remaining tests from running.
        category = QString::fromUtf8(writer({QStringLiteral("create"), QStringLiteral("Soups"), QStringLiteral("Leek soup")}));
        QVERIFY(UuidText::fromText(category));
    }

    void anotherProgramsSaveReachesThePlacedWidget()
    {
        // The placement is on disk before the host starts. It carries just the category's
        // identifier and leaves the name fields empty, so the header "Soups" checked below has to
        // come from the store.
        QVERIFY(WidgetInstanceStore::save({WidgetInstance{UuidText::toText(QUuid::createUuid()),
            WidgetFamily::systemLarge, CategorySelectionIntent{Category{category, {}, {}, {}, 0}}}}));
        QCOMPARE(WidgetInstanceStore::count(), 1);

        // Locals are destroyed in reverse order: the host goes first, while the engine, the
        // provider and the image provider it was given still exist.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership on addImageProvider, so this pointer is never deleted here
        // and is valid only as long as the engine lives.
        auto *images = new WidgetImageProvider;
        engine.addImageProvider(QStringLiteral("widget"), images);
        Provider provider;
        WidgetHost host(provider, engine, images);
        QSignalSpy reloaded(&host, &WidgetHost::reloaded);
        host.start();
        QVERIFY(reloaded.wait(10000));
        QCOMPARE(host.widgetCount(), 1);
        QCOMPARE(shownNames(host.widget(0)), QStringList{"Leek soup"});
        QCOMPARE(host.widget(0)->entry()->headerText(), QStringLiteral("Soups"));

        // Read before the other program writes, so that the check at the end can tell that a
        // reload happened after this point.
        const quint64 before = host.reloadCount();
        QVERIFY(!writer({category, QStringLiteral("Soups"), QStringLiteral("Tomato soup")}).isEmpty());
        // The news of the save arrives through the event loop, which run() did not serve while it
        // waited, so the names are polled for up to ten seconds. The new soup comes second because
        // the list is sorted by name.
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(host.widget(0)), (QStringList{"Leek soup", "Tomato soup"}), 10000);
        QVERIFY(host.reloadCount() > before);
        QCOMPARE(host.widget(0)->grab().size(), QSize(364, 382));
    }

    // The stored category is looked for in the second section, which holds exactly the one that
    // initTestCase made. Its identifier must match character for character, since that text is
    // what a widget's configuration keeps.
    void helperListsTheCategory()
    {
        int exitCode = -1;
        const QByteArray json = run(fileFromBuild(QStringLiteral("Selvane/selvane")), {QStringLiteral("options")}, &exitCode);
        QCOMPARE(exitCode, 0);
        const std::optional<CategoryOptionsCollection> options = CategoryOptionsCollection::fromJson(json);
        QVERIFY(options);
        QCOMPARE(options->sections.size(), 2);
        QCOMPARE(options->sections.at(1).categories.size(), 1);
        QCOMPARE(options->sections.at(1).categories.at(0).identifier, category);
    }

    // What a chosen identifier resolves to, asked of the helper as the host would.
    void helperResolvesAChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("resolvedName");
        // Data functions run after initTestCase, so the id is already known here.
        const QString soups = category;
        QTest::newRow("a stored category") << QStringList{soups} << "success" << "Soups";
        QTest::newRow("the recently added static")
            << QStringList{QStringLiteral("00000000-0000-0000-0000-000000000002")} << "success"
            << RecipeCategory::new_().name;
        QTest::newRow("none chosen") << QStringList{} << "needsValue" << QString();
        // The helper wants the identifier exactly as it was offered, in capitals, and does not
        // fold the case.
        QTest::newRow("a lower-case id") << QStringList{soups.toLower()} << "unsupported" << QString();
        QTest::newRow("a deleted or unknown category")
            << QStringList{UuidText::toText(QUuid::createUuid())} << "unsupported" << QString();
        QTest::newRow("not an id") << QStringList{QStringLiteral("Soups")} << "unsupported" << QString();
    }
    void helperResolvesAChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, outcome);
        QFETCH(QString, resolvedName);
        int exitCode = -1;
        const QByteArray json =
            run(fileFromBuild(QStringLiteral("Selvane/selvane")), QStringList{QStringLiteral("resolve")} + arguments, &exitCode);
        // A choice that cannot be resolved is still a valid answer: the program ends with 0 in
        // every row, and only the JSON's outcome tells them apart.
        QCOMPARE(exitCode, 0);
        const QJsonObject answer = QJsonDocument::fromJson(json).object();
        QCOMPARE(answer.value(QStringLiteral("outcome")).toString(), outcome);
        // Where the answer has no resolved category this gives an empty object, whose name reads
        // as an empty string. That is what the needsValue and unsupported rows expect.
        const QJsonObject resolved = answer.value(QStringLiteral("resolvedCategory")).toObject();
        QCOMPARE(resolved.value(QStringLiteral("name")).toString(), resolvedName);
        if (outcome == u"success")
            QCOMPARE(resolved.value(QStringLiteral("identifier")).toString(), arguments.value(0));
        // value(0) gives an empty string for the row without arguments, so only the row with the
        // stored category goes in here.
        if (arguments.value(0) == category) {
            // The option as offered now, count included.
            const auto options = CategoryOptionsCollection::fromJson(
                run(fileFromBuild(QStringLiteral("Selvane/selvane")), {QStringLiteral("options")}));
            QVERIFY(options);
            QCOMPARE(resolved.value(QStringLiteral("numberOfRecipes")).toInteger(),
                     options->sections.at(1).categories.at(0).numberOfRecipes);
            // A missing number reads as 0, so the comparison above could pass with no count on
            // either side; this makes sure there is a real one.
            QVERIFY(resolved.value(QStringLiteral("numberOfRecipes")).toInteger() > 0);
        }
    }

    // Neither step is the handler's: the answer is a new response, code 0.
    void helperAnswersHandleAndConfirm()
    {
        for (const QString &step : {QStringLiteral("handle"), QStringLiteral("confirm")}) {
            int exitCode = -1;
            const QByteArray json = run(fileFromBuild(QStringLiteral("Selvane/selvane")), {step}, &exitCode);
            QCOMPARE(exitCode, 0);
            // The answer is compared byte for byte, so the order of the keys, the lack of spaces
            // and the closing line break are all part of what the helper promises.
            QCOMPARE(json, QByteArray("{\"code\":0,\"codeName\":\"unspecified\",\"userActivity\":null}\n"));
        }
    }

    // A render has its family's size and draws the category's recipes, as many as it
    // has room for (the category holds two by now), and says which it drew.
    void renderHasTheFamilysSize_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("room");
        // The rows come from the table of families itself, so a family added there is tested
        // without a change here.
        for (const WidgetFamilyInfo &info : widgetFamilies())
            QTest::newRow(info.shortName) << QString::fromLatin1(info.shortName) << info.pointSize << info.recipeCount;
    }

    void renderHasTheFamilysSize()
    {
        QFETCH(QString, family);
        QFETCH(QSize, size);
        QFETCH(int, room);
        // The process id in the name keeps test runs that go on at the same time from using each
        // other's files.
        const QString out = QDir::temp().filePath(QStringLiteral("widget-%1-%2.png").arg(family).arg(QCoreApplication::applicationPid()));
        const QString shown = out + QStringLiteral(".json");
        int exitCode = -1;
        run(fileFromBuild(QStringLiteral("HearthwiseWidgetsExtension/hearthwise-widgets")),
            {QStringLiteral("--render"), family, QStringLiteral("--category"), category, QStringLiteral("--out"), out,
             QStringLiteral("--visible-items"), shown},
            &exitCode);
        QCOMPARE(exitCode, 0);
        // The picture is read into memory at once, so the file can go before the checks; a failed
        // check leaves the function and would leave the file behind.
        const QImage image(out);
        QFile::remove(out);
        QCOMPARE(image.size(), size);
        QStringList names = VisibleItemsFile::texts(shown, QStringLiteral("widgetRecipe"));
        QFile::remove(shown);
        const QStringList both{QStringLiteral("Leek soup"), QStringLiteral("Tomato soup")};
        // The category holds two soups, so a family with room for three or six still shows 2, and
        // one with room for a single recipe would show 1.
        QCOMPARE(names.size(), std::min(room, 2));
        for (const QString &name : std::as_const(names))
            QVERIFY2(both.contains(name), qPrintable(name));
    }

    // What the app reports as "widget_count" when it comes to the foreground.
    void placedWidgetsAreCounted()
    {
        // Clears the placement left by the first test, so that counting starts from zero.
        QVERIFY(WidgetInstanceStore::save({}));
        QCOMPARE(WidgetCenter::currentConfigurationCount(), 0);
        // One instance is saved twice under the same id and counts as 2: the count is of entries,
        // not of distinct ids.
        const WidgetInstance placed{UuidText::toText(QUuid::createUuid()), WidgetFamily::systemSmall, {}};
        QVERIFY(WidgetInstanceStore::save({placed, placed}));
        QCOMPARE(WidgetCenter::currentConfigurationCount(), 2);
        // Overwrites the configurations with JSON that breaks off in the middle. The count is then
        // unknown and not 0, while load() gives an empty list, so a caller that has to tell the
        // two apart needs the count.
        QFile damaged(WidgetCenter::configurationsPath());
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{\"widgets\": [trunc");
        damaged.close();
        QCOMPARE(WidgetCenter::currentConfigurationCount(), std::nullopt);
        QVERIFY(WidgetInstanceStore::load().isEmpty());
        // A file that is not there means no widgets, so the count is 0 again, unlike that of the
        // damaged file. Removing it also leaves nothing damaged for the tests that follow.
        QVERIFY(QFile::remove(WidgetCenter::configurationsPath()));
        QCOMPARE(WidgetCenter::currentConfigurationCount(), 0);
    }

    // A render ends as soon as its picture is on disk, without the usual teardown: the
    // log lines of the run are in the shared log all the same.
    void aRenderKeepsItsLogLines()
    {
        // Adds up the matches over all log files in the folder, so it does not matter which of
        // them a run writes to. The search is on raw bytes, which is why the characters outside
        // ASCII are spelled as UTF-8 escapes.
        const auto snapshotLines = [] {
            QDir logs(FileManager::logsDirectory());
            qsizetype lines = 0;
            for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
                QFile file(logs.filePath(name));
                if (file.open(QIODevice::ReadOnly))
                    lines += file.readAll().count("[SavoroWidget] [General] <\xe2\x84\xb9\xef\xb8\x8f Info> [Provider] Reloading snapshot");
            }
            return lines;
        };
        // Earlier renders have logged the same line, so only the difference counts: one render
        // adds exactly one.
        const qsizetype before = snapshotLines();
        const QString out = QDir::temp().filePath(QStringLiteral("widget-log-%1.png").arg(QCoreApplication::applicationPid()));
        int exitCode = -1;
        run(fileFromBuild(QStringLiteral("HearthwiseWidgetsExtension/hearthwise-widgets")),
            {QStringLiteral("--render"), QStringLiteral("small"), QStringLiteral("--category"), category,
                QStringLiteral("--out"), out},
            &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(QImage(out).size(), info(WidgetFamily::systemSmall).pointSize);
        QFile::remove(out);
        QCOMPARE(snapshotLines(), before + 1);
    }

    // Each row spoils one argument. The first has an unknown family and an ordinary path; the
    // others have a valid family, so there it is the output path that has to be refused.
    void badRendersAreRefused_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("out");
        QTest::newRow("unknown family") << "huge" << QDir::temp().filePath(QStringLiteral("widget-huge.png"));
        // The picture replaces a file; a device of that name is never replaced.
        QTest::newRow("device") << "small" << "/dev/null";
        QTest::newRow("folder") << "small" << QDir::tempPath();
    }

    void badRendersAreRefused()
    {
        QFETCH(QString, family);
        QFETCH(QString, out);
        const QFileInfo before(out);
        int exitCode = -1;
        run(fileFromBuild(QStringLiteral("HearthwiseWidgetsExtension/hearthwise-widgets")),
            {QStringLiteral("--render"), family, QStringLiteral("--category"), category, QStringLiteral("--out"), out},
            &exitCode);
        QCOMPARE(exitCode, 1);
        const QFileInfo after(out);
        QCOMPARE(after.exists(), before.exists());
        QCOMPARE(after.isFile(), before.isFile());
    }
};

// One program plays both parts. The application object comes first because the child needs an
// event loop for its store as well, and "--child" is handled before qExec, which would reject it
// as an unknown option.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (application.arguments().value(1) == u"--child")
        return child(application.arguments());
    tst_WidgetHost test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WidgetHost.moc"

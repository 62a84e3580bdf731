// The share extension with real processes: gleanly's failure table (each request
// completes exactly once and the editor never opens), an import whose Done is pressed
// while the main app runs as a process of its own, and a gleanly killed as soon as it
// reported its Done.

#include "ExtensionContextReader.h"
#include "LocalHttpServer.h"
#include "ShareViewController.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Editor/AddRecipeViewModel.h"
#include "Foundation/AppGroup.h"
#include "Logging/FileManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Statically linked QML modules have to be imported by name. Without these lines the linker may
// drop them and the engine could not resolve their imports.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)
Q_IMPORT_QML_PLUGIN(GleanlyPlugin)

class tst_ShareExtension : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failureTable_data();
    void failureTable();
    // Needs a store without recipes, as it waits for a count of 0. Qt Test runs slots in the order
    // they are declared, so this one has to stay ahead of killedAfterDone, which saves a recipe.
    void importWhileTheAppRuns();
    void killedAfterDone();
    void cancelIsNotSaved();

private:
    QString logText() const;
    // Holds the JSON context handed to gleanly and the file in which the main app says what it
    // shows. The directory is removed together with the test object.
    QTemporaryDir m_files;
};

namespace {

// The recipe's name differs from the page title "Soup", so finding "Shared Soup" in the editor
// shows that the JSON-LD block was read. killedAfterDone swaps this name for its own.
const QByteArray recipePage = R"(<!doctype html><html><head><title>Soup</title>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe","name":"Shared Soup",
"recipeIngredient":["4 tomatoes","1 onion"],
"recipeInstructions":[{"@type":"HowToStep","text":"Simmer for 20 minutes."}]}</script></head><body></body></html>)";

QString gleanly()
{
    return QStringLiteral(SAVORO_TEST_BINARY_DIR "/Gleanly/gleanly");
}

QString hearthwise()
{
    return QStringLiteral(SAVORO_TEST_BINARY_DIR "/Hearthwise/hearthwise");
}

// The completion lines gleanly printed.
QList<QJsonObject> completions(const QByteArray &output)
{
    QList<QJsonObject> found;
    for (const QByteArray &line : output.split('\n')) {
        // A line that is not a JSON object parses to an empty one, lacks "completed" and is
        // skipped. The same goes for a line that has only half arrived, so this can be called
        // repeatedly on growing output.
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value(u"completed").toBool())
            found.append(object);
    }
    return found;
}

// Runs a child without blocking this thread's event loop (the page server lives here).
bool finish(QProcess &process, int timeoutMs)
{
    // Waiting this way keeps events flowing, which QProcess also needs to notice the exit. A
    // process that has already ended gives true at once.
    return QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, timeoutMs);
}

// Whether the running app's window showed, at its last frame, an item of this name
// holding this text (the app writes what it shows, see --visible-items).
bool appShows(const QString &probeFile, const QString &objectName, const QString &text)
{
    QFile file(probeFile);
    // A file that does not exist yet, or that is caught half written and does not parse, counts as
    // "not shown". Callers poll, so they simply look again.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).array();
    return std::any_of(items.begin(), items.end(), [&](const QJsonValue &item) {
        const QJsonObject entry = item.toObject();
        // An empty text matches an item by its objectName alone. Otherwise either of the two
        // recorded strings, "name" or "text", may hold the wanted value.
        return entry.value(u"objectName").toString() == objectName
            && (text.isEmpty() || entry.value(u"name").toString() == text || entry.value(u"text").toString() == text);
    });
}

QStringList recipeCountsInOutbox()
{
    QStringList counts;
    QFile file(AppGroup::containerPath() + QStringLiteral("/Analytics/product-analytics.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    // The outbox holds one JSON object per line. Lines without a recipe_count are passed over, so
    // an empty result means that no count was reported, which differs from a reported "0".
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject properties = QJsonDocument::fromJson(line).object().value(u"properties").toObject();
        if (properties.contains(u"recipe_count"))
            counts << QString::number(properties.value(u"recipe_count").toInt());
    }
    return counts;
}

} // namespace

void tst_ShareExtension::initTestCase()
{
    QVERIFY(m_files.isValid());
    // When a check in initTestCase fails, Qt Test skips the test functions, so a missing binary
    // shows up once here and not as a start failure in each row.
    QVERIFY(QFile::exists(gleanly()));
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded; later calls
    // have no effect.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

QString tst_ShareExtension::logText() const
{
    // Joins all log files into one text. Tests remember its length, run something and look at what
    // follows that offset, which relies on new lines landing at the end. Lengths count QChars, not
    // bytes, so Cyrillic lines do not shift the cut.
    QString text;
    QDirIterator files(FileManager::logsDirectory(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

void tst_ShareExtension::failureTable_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An empty context means that no --context file is written, and an empty logLine further down
    // means that no extra line is looked for. The input goes to the child's standard input.
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("closeParameters");
    QTest::addColumn<QString>("logLine");

    const QString noContent = QStringLiteral("Ошибка получения контента");
    // Two outcomes are told apart: no link was found, which closes without an error entry, and a
    // link was found but refused, which closes with the error "nil".
    const QString notFound = QStringLiteral("[\"success\": \"false\"]");
    const QString refused = QStringLiteral("[\"error\": \"nil\", \"success\": \"false\"]");
    // This row passes --context itself, since the context column would create the file that has to
    // be missing here.
    QTest::newRow("no context") << QStringList{"--context", "/nonexistent/context.json"} << QByteArray() << QByteArray()
                                << notFound << noContent;
    QTest::newRow("malformed JSON context") << QStringList{} << QByteArray(R"({"inputItems": [{"attach)")
                                            << QByteArray() << notFound << noContent;
    QTest::newRow("empty items") << QStringList{} << QByteArray(R"({"inputItems": []})") << QByteArray() << notFound
                                 << noContent;
    QTest::newRow("no link on standard input") << QStringList{} << QByteArray() << QByteArray("# nothing\n")
                                               << notFound << noContent;
    QTest::newRow("not an extension item")
        << QStringList{}
        << QByteArray(R"({"inputItems": [{"kind": "other", "attachments": [{"typeIdentifiers": ["public.url"], "item": {"url": "https://a.example/"}}]}]})")
        << QByteArray() << notFound << noContent;
    // Only the first item is searched: it has no attachments, so the good link in the second one
    // is not picked up.
    QTest::newRow("the link in the second item")
        << QStringList{}
        << QByteArray(R"({"inputItems": [{"attachments": []}, {"attachments": [{"typeIdentifiers": ["public.url"], "item": {"url": "https://a.example/"}}]}]})")
        << QByteArray() << notFound << noContent;
    // The type identifiers decide, not the content. The text is a perfectly good web address, yet
    // it is not declared as a URL and so counts as no link.
    QTest::newRow("a non-URL attachment")
        << QStringList{}
        << QByteArray(R"({"inputItems": [{"attachments": [{"typeIdentifiers": ["public.plain-text"], "item": {"text": "https://a.example/"}}, {"typeIdentifiers": ["public.jpeg"], "item": {"data": "AAEC"}}]}]})")
        << QByteArray() << notFound << noContent;
    // From here on a link is found, so the "no content" line is not expected. What turns these
    // links down is their scheme, file here and ftp in the next row.
    QTest::newRow("a file link") << QStringList{"file:///etc/hosts"} << QByteArray() << QByteArray()
                                 << refused << QString();
    QTest::newRow("an ftp link on standard input") << QStringList{} << QByteArray()
                                                   << QByteArray("ftp://files.example/soup.html\n")
                                                   << refused << QString();
    // The reverse of the plain text case above: the attachment is declared as a URL, but what
    // loads is a string, and that is refused. The item names no kind and still gets this far, so a
    // missing kind is read as an extension item.
    QTest::newRow("a URL that loads as text")
        << QStringList{}
        << QByteArray(R"({"inputItems": [{"attachments": [{"typeIdentifiers": ["public.url"], "item": {"text": "https://a.example/"}}]}]})")
        << QByteArray() << refused << QString();
    // The load's own message must reach the close event, wrapped as "Optional(no access)", where a
    // refusal reports "nil".
    QTest::newRow("a load that fails")
        << QStringList{}
        << QByteArray(R"({"inputItems": [{"attachments": [{"typeIdentifiers": ["public.url"], "item": null, "error": "no access"}]}]})")
        << QByteArray() << QStringLiteral("[\"error\": \"Optional(no access)\", \"success\": \"false\"]")
        << QStringLiteral("Failed to load content");
}

void tst_ShareExtension::failureTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, input);
    QFETCH(QString, closeParameters);
    QFETCH(QString, logLine);

    if (!context.isEmpty()) {
        const QString path = m_files.filePath(QStringLiteral("context.json"));
        QFile file(path);
        // Rows share one path, so the previous row's context is truncated. The file is closed
        // before the child starts, so that the child reads it complete.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(context);
        file.close();
        arguments << "--context" << path;
    }
    // Measured before the child starts, so that its first log line falls behind the offset.
    const qsizetype logBefore = logText().size();
    QProcess process;
    process.start(gleanly(), arguments);
    QVERIFY(process.waitForStarted());
    process.write(input);
    // Gives the child an end of file once the input is written. A gleanly that reads links from
    // standard input could otherwise wait for more and run into the timeout.
    process.closeWriteChannel();
    // It ends by itself.
    QVERIFY2(finish(process, 30000), "gleanly did not end by itself");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // Read after the exit, so the output is complete and a second completion would be counted too.
    const QList<QJsonObject> completed = completions(process.readAllStandardOutput());
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.constFirst().value(u"returningItems").toInt(), 0);

    const QString log = logText().mid(logBefore);
    QVERIFY(log.contains(QStringLiteral("Расширение запущено")));
    QCOMPARE(log.count(QStringLiteral("\"share_extension_open\"")), 1);
    QCOMPARE(log.count(QStringLiteral("\"share_extension_close\"")), 1);
    // The expected text starts at the opening bracket, so the first entry matters: ["success"...
    // does not match a line that begins with ["error"..., and the two outcomes cannot be confused.
    QVERIFY2(log.contains(QStringLiteral("Analytics event \"share_extension_close\" with parameters: ") + closeParameters),
             qPrintable(log.right(2000)));
    if (!logLine.isEmpty())
        QVERIFY(log.contains(logLine));
    // The editor never opened.
    QVERIFY(!log.contains(QStringLiteral("Грузим рецепт из url")));
    QVERIFY(!log.contains(QStringLiteral("Расширение закрывается")));
}

void tst_ShareExtension::importWhileTheAppRuns()
{
    // The server answers from this thread's event loop, so the waits below have to keep it turning
    // or the page would not be delivered.
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text(recipePage); });

    // The main app, a process of its own, shows its home screen's list of recent
    // recipes, empty for now, and says what it shows in a file.
    const QString shown = m_files.filePath(QStringLiteral("app-shows.json"));
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(hearthwise(), {QStringLiteral("--visible-items"), shown});
    QVERIFY(app.waitForStarted());
    // Two waits, for two stages: first the app reports that it listed zero recipes, then a frame
    // with the empty hint is seen. This makes sure that the recipe found later was added while the
    // app ran.
    QVERIFY2(QTest::qWaitFor([] { return recipeCountsInOutbox().contains(QStringLiteral("0")); }, 30000),
             "the main app never listed its recipes");
    QVERIFY2(QTest::qWaitFor([&shown] { return appShows(shown, QStringLiteral("noRecipesHint"), {}); }, 30000),
             "the main app never showed its empty home screen");

    // The extension in this process, driven through the editor's objectNames.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto context = ExtensionContextReader::fromTexts({server.url(QStringLiteral("/soup")).toString()});
    QSignalSpy completed(context.get(), &ExtensionContext::requestCompleted);
    // The controller gets plain pointers to the context and the engine. Both are declared before
    // it, so they are destroyed after it.
    ShareViewController controller(context.get(), &engine);
    controller.viewDidLoad();
    // The window does not exist right after viewDidLoad, because the link is loaded asynchronously
    // first.
    QTRY_VERIFY(controller.editorWindow());
    QQuickWindow *window = controller.editorWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // These lookups go by objectName, so renaming one of the items in QML breaks the test here.
    auto *form = window->findChild<QQuickItem *>(QStringLiteral("editorForm"));
    auto *name = window->findChild<QQuickItem *>(QStringLiteral("name"));
    auto *save = window->findChild<QQuickItem *>(QStringLiteral("save"));
    QVERIFY(form && name && save);
    // Save becoming enabled is the sign that the page was fetched and read. A click before that
    // would not reach an enabled button.
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && save->isEnabled(), 15000);
    QCOMPARE(name->property("text").toString(), "Shared Soup");
    // Takes a picture of the editor only if the variable names a folder. The folder must exist
    // already, since save() does not create it.
    if (const QString folder = qEnvironmentVariable("GLEANLY_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(window->grabWindow().save(folder + QStringLiteral("/gleanly-editor.png")));
    }
    QVERIFY(controller.editor());
    // Noted before the click, while the editor is known to exist. The id in the name ties the
    // app's tile to this very recipe, not just to one with the same title.
    const QString tile = QStringLiteral("recipeTile-") + UuidText::toText(controller.editor()->recipeId());
    // mouseClick expects window coordinates, so the button's centre is mapped to the scene. A
    // button of 80 by 30 at scene position (200, 10) is clicked at (240, 25).
    const QPointF centre = save->mapToScene(QPointF(save->width() / 2, save->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());

    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 15000);
    // One returned item stands for a saved recipe; a cancelled or failed request returns 0.
    QCOMPARE(completed.constFirst().at(0).toInt(), 1);
    QVERIFY(!window->isVisible());
    // The main app's list shows the new recipe without a restart.
    QVERIFY2(QTest::qWaitFor([&] { return appShows(shown, tile, QStringLiteral("Shared Soup")); }, 30000),
             qPrintable(QString::fromUtf8([&shown] { QFile f(shown); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }())));
    QVERIFY(!appShows(shown, QStringLiteral("noRecipesHint"), {}));
    // The same process that showed the empty list has to be the one showing the recipe.
    QCOMPARE(app.state(), QProcess::Running);
    app.terminate();
    // If the app does not react to terminate() within 15 seconds, it is killed and given 5 more.
    // The comma expression makes the result that of the second wait.
    QVERIFY(finish(app, 15000) || (app.kill(), finish(app, 5000)));
}

void tst_ShareExtension::killedAfterDone()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        // A name of its own keeps the recipe saved by importWhileTheAppRuns from satisfying the
        // search at the end. The replacement works on a copy, as the page is shared by the tests.
        return LocalHttpServer::text(QByteArray(recipePage).replace("Shared Soup", "Killed Soup"));
    });
    QProcess process;
    // With this option the child gets to its completion without a click from the test.
    process.start(gleanly(), {QStringLiteral("--done-when-loaded"), server.url(QStringLiteral("/soup")).toString()});
    QVERIFY(process.waitForStarted());
    QByteArray output;
    const bool reported = QTest::qWaitFor([&] {
        // Each read drains the channel, and a completion line may arrive in two pieces, so the
        // output is collected across polls.
        output += process.readAllStandardOutput();
        // SIGKILL cannot be caught, so the child gets no chance to write anything more. A recipe
        // found below must have been handed over before the completion was printed.
        if (!completions(output).isEmpty()) {
            ::kill(pid_t(process.processId()), SIGKILL);
            return true;
        }
        // A child that exits on its own ends the wait as well; the count below then tells whether
        // it had reported anything.
        return process.state() == QProcess::NotRunning;
    }, 30000);
    QVERIFY(reported);
    QCOMPARE(completions(output).size(), 1);
    QCOMPARE(completions(output).constFirst().value(u"returningItems").toInt(), 1);
    QVERIFY(finish(process, 5000));

    // Opens the store the way the main app does, now in this process, after the child is gone.
    CoreDataService store(AppTarget::app);
    QSignalSpy loaded(&store, &CoreDataService::persistentContainerDidChange);
    store.setupNewPersistentContainer(false, false);
    // wait() reacts to an emission that comes after it is called, so this relies on the container
    // reporting back through the event loop.
    QVERIFY(loaded.wait(10000));
    QList<Recipe> recipes;
    bool read = false;
    // The flag tells an answer with an empty list from no answer yet. Both locals are captured by
    // reference, so the wait below must come before they go out of scope.
    store.loadRecipeList(RecipeCategory::all(), Sort(Sort::Kind::name, true), 0, RecipeLoadStrategy::full,
                         [&](const QList<Recipe> &list) { recipes = list; read = true; });
    QTRY_VERIFY(read);
    QVERIFY(std::any_of(recipes.cbegin(), recipes.cend(), [](const Recipe &r) { return r.name == u"Killed Soup"; }));
}

void tst_ShareExtension::cancelIsNotSaved()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text(recipePage); });
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto context = ExtensionContextReader::fromTexts({server.url(QStringLiteral("/soup")).toString()});
    QSignalSpy completed(context.get(), &ExtensionContext::requestCompleted);
    ShareViewController controller(context.get(), &engine);
    const qsizetype logBefore = logText().size();
    controller.viewDidLoad();
    QTRY_VERIFY(controller.editor());
    // Waits for the page to finish loading, so that Cancel discards a recipe that could have been
    // saved.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.editor()->isLoading(), 15000);
    auto *cancel = controller.editorWindow()->findChild<QQuickItem *>(QStringLiteral("cancel"));
    QVERIFY(cancel);
    // The click is sent through the window, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(controller.editorWindow()));
    const QPointF centre = cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2));
    QTest::mouseClick(controller.editorWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_COMPARE(completed.size(), 1);
    // Nothing was saved, and the host hears so: no item comes back.
    QCOMPARE(completed.constFirst().at(0).toInt(), 0);
    // Polled, as the event may be logged after the completion signal. The parameters carry no
    // error entry: cancelling is not reported as a failure.
    QTRY_VERIFY(logText().mid(logBefore).contains(
        QStringLiteral("Analytics event \"share_extension_close\" with parameters: [\"success\": \"false\"]")));
    // The same line that failureTable requires to be absent, because here the editor did open.
    QVERIFY(logText().mid(logBefore).contains(QStringLiteral("Расширение закрывается")));
}

// The tests that open an editor window in this process need the full GUI application this macro
// creates.
QTEST_MAIN(tst_ShareExtension)
#include "tst_ShareExtension.moc"

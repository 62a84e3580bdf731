// The scriptable web view: its navigation policy and message channel as tables, and a
// real engine loading pages served on 127.0.0.1 and files of a folder, whose scripts
// post messages, follow links and read files.
#include "QmlScene.h"
#include "LocalHttpServer.h"

#include "Discover/WebView1.h"
#include "Discover/WebView1Coordinator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Tests the web view at two levels. The table tests hand-feed a bare WebView1Coordinator and need
// no loaded page. The last two build a QML scene through load(), set properties on its web item
// and let real pages run. Apart from the navigation table, the tests judge the text lines the view
// passes to its output callback, collected in a string list. That callback has to be in place
// before an address is set, or early lines would be missed. An engine test that sees no first line
// within 30 seconds is skipped, while later waits count as failures.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

namespace {

// The bridge's envelope, as the script in the page writes it.
QString envelope(const QString &mark, const QString &name, const QString &origin, const QString &kind,
                 const QJsonValue &value)
{
    // QJsonObject keeps its keys sorted, so the order written here has no effect on the text. A
    // default QJsonValue is null and still appears, as "value":null.
    const QJsonObject object{{"name", name}, {"origin", origin}, {"kind", kind}, {"value", value}};
    return mark + QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The mark the coordinator put into its script.
QString markOf(const WebView1Coordinator &coordinator)
{
    // The mark is read out of the script, so the tests use whatever this coordinator generated. It
    // has to stand there as a double-quoted literal. With the opening quote at 10 and a mark of 18
    // characters, the closing quote is at 29, and mid(11, 18) returns the mark without its quotes.
    const QString script = coordinator.bridgeScript();
    const qsizetype start = script.indexOf(QStringLiteral("\"savoro-message:"));
    return script.mid(start + 1, script.indexOf(u'"', start + 1) - start - 1);
}

// load() finds the view through the "web" alias. The scene records addresses from the change
// signal, so one that shows only for a moment is still in the list when the test reads it at the
// end.
const QByteArray sceneQml = R"(
import QtQuick
import Hearthwise
Item {
    width: 400; height: 300
    property alias web: web
    // Every address the view showed.
    property var shown: []
    ScriptableWebView { id: web; anchors.fill: parent }
    Connections {
        target: web.engineView
        function onUrlChanged() { shown = shown.concat([web.engineView.url.toString()]) }
    }
}
)";

} // namespace

// Qt Test runs the private slots as tests and pairs each "_data" slot with its namesake. Loaded
// and load() sit outside the slots section, so they are not run.
class tst_ScriptableWebView : public QObject
{
    Q_OBJECT

private slots:
    void navigationPolicy_data();
    void navigationPolicy();
    void messages_data();
    void messages();
    void titleThatCannotBeRead();
    void pagesPostMessagesAndFollowThePolicy();
    void localFileReadsItsFolderOnly();

private:
    // Owns the scene; the two raw pointers point into it and end with it. load() gives the output
    // callback a reference to this struct, so it must stay where it is after loading.
    struct Loaded {
        std::unique_ptr<QmlScene> scene;
        QObject *web = nullptr;
        WebView1 *view = nullptr;
        QStringList lines;
    };
    bool load(Loaded &loaded);
};

void tst_ScriptableWebView::navigationPolicy_data()
{
    // The rule is an exact match of the host. QUrl lower-cases hosts, so "ADS.example.org" parses
    // to the blocked name, while "cdn.ads.example.org" is a different host and passes. Addresses
    // without a host are allowed.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the blocked host") << "https://ads.example.org/banner" << false;
    QTest::newRow("the blocked host in capitals") << "https://ADS.example.org/" << false;
    QTest::newRow("a subdomain of it") << "https://cdn.ads.example.org/" << true;
    QTest::newRow("another host") << "https://example.org/" << true;
    QTest::newRow("no host: a file") << "file:///tmp/page.html" << true;
    QTest::newRow("no URL") << "" << true;
}

void tst_ScriptableWebView::navigationPolicy()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    WebView1Coordinator coordinator;
    coordinator.setBlockedHost(QStringLiteral("ads.example.org"));
    QCOMPARE(coordinator.allowsNavigation(QUrl(url)), allowed);
}

void tst_ScriptableWebView::messages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("pageUrl");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("line");

    // An empty expected line means nothing may be printed. Most rows that expect silence change
    // just one part of the accepted message: its kind, channel, origin, page address or mark.
    const QString origin = QStringLiteral("https://recipes.example");
    const QString page = QStringLiteral("https://recipes.example/soup");
    const QJsonObject object{{"dish", "soup"}, {"servings", 4}};
    QTest::newRow("an object") << "iOSNative" << origin << page << "json" << QJsonValue(object) << true
                               << R"(JSON value received from web is: {"dish":"soup","servings":4})";
    QTest::newRow("a text") << "iOSNative" << origin << page << "text" << QJsonValue("hello") << true
                            << "String value received from web is: hello";
    // The value holds a real line feed, while the raw string expects a backslash followed by "n".
    // Unescaped, the message would print a second line that looks like a received JSON value.
    QTest::newRow("a text cannot start a line of its own")
        << "iOSNative" << origin << page << "text" << QJsonValue("a\nJSON value received") << true
        << R"(String value received from web is: a\nJSON value received)";
    QTest::newRow("a number") << "iOSNative" << origin << page << "other" << QJsonValue() << true << "";
    QTest::newRow("another channel") << "android" << origin << page << "text" << QJsonValue("hello") << true << "";
    QTest::newRow("another site's frame") << "iOSNative" << "https://ads.example" << page << "text"
                                          << QJsonValue("hello") << true << "";
    QTest::newRow("the view was led to another site")
        << "iOSNative" << origin << "https://elsewhere.example/" << "text" << QJsonValue("hello") << true << "";
    // Here origin and page address agree with each other on port 8443. Only the view's own
    // address, with the default https port, differs, and that is enough to drop the message.
    QTest::newRow("another port is another origin")
        << "iOSNative" << "https://recipes.example:8443" << "https://recipes.example:8443/" << "text"
        << QJsonValue("hello") << true << "";
    QTest::newRow("the page's own logging") << "iOSNative" << origin << page << "text" << QJsonValue("hello")
                                            << false << "";
}

void tst_ScriptableWebView::messages()
{
    QFETCH(QString, name);
    QFETCH(QString, origin);
    QFETCH(QString, pageUrl);
    QFETCH(QString, kind);
    QFETCH(QJsonValue, value);
    QFETCH(bool, marked);
    QFETCH(QString, line);

    WebView1 view;
    // Every row is judged against this address; the port row in particular differs from nothing
    // else.
    view.setUrl(QUrl(QStringLiteral("https://recipes.example/soup")));
    QStringList lines;
    view.setOutput([&lines](const QString &text) { lines << text; });
    WebView1Coordinator coordinator;
    coordinator.setParentView(&view);
    // The made-up mark has the same shape as a real one, so the row shows that the coordinator's
    // own value is needed, not just the prefix.
    const QString mark = marked ? markOf(coordinator) : QStringLiteral("savoro-message:guessed:");
    coordinator.consoleMessage(envelope(mark, name, origin, kind, value), QUrl(pageUrl));
    // A list holding one empty string is not equal to an empty list, so "no line" has to be turned
    // into the latter.
    QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList{line});
}

void tst_ScriptableWebView::titleThatCannotBeRead()
{
    WebView1 view;
    QStringList lines;
    view.setOutput([&lines](const QString &text) { lines << text; });
    WebView1Coordinator coordinator;
    coordinator.setParentView(&view);
    coordinator.didFinishNavigation(QStringLiteral("Soup"));
    // A title that was read prints nothing. The null variant stands for a failed read and gives
    // two lines, of which only the first has a fixed text to compare.
    QVERIFY(lines.isEmpty());
    coordinator.didFinishNavigation(QVariant());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.constFirst(), "Error getting title");
}

// Returns false when the QML does not load or the scene holds no WebView1. No address is set here:
// the caller does that afterwards, so the output callback already listens when the first page
// runs.
bool tst_ScriptableWebView::load(Loaded &loaded)
{
    loaded.scene = std::make_unique<QmlScene>();
    if (!loaded.scene->load(sceneQml)) {
        qWarning() << loaded.scene->errors();
        return false;
    }
    loaded.web = loaded.scene->root()->property("web").value<QObject *>();
    loaded.view = loaded.web ? loaded.web->property("view").value<WebView1 *>() : nullptr;
    if (!loaded.view)
        return false;
    loaded.view->setOutput([&loaded](const QString &text) { loaded.lines << text; });
    return true;
}

void tst_ScriptableWebView::pagesPostMessagesAndFollowThePolicy()
{
    // Another site on another port, framed by the page: its messages are not heard.
    LocalHttpServer other([](const LocalHttpServer::Request &) {
        return LocalHttpServer::text("<script>window.parent.postMessage('x', '*');"
                                     "if (window.webkit && window.webkit.messageHandlers)"
                                     "  window.webkit.messageHandlers.iOSNative.postMessage('from the frame');"
                                     "</script>");
    });
    // Filled in further down, because it needs the port of the server declared next. The handler
    // captures it by reference and reads it when a request comes in, so it must be set before the
    // start page is requested.
    QUrl blocked;
    LocalHttpServer server([&other, &blocked](const LocalHttpServer::Request &request) {
        if (request.path == "/blocked")
            return LocalHttpServer::text("<title>blocked</title>");
        if (request.path == "/allowed")
            return LocalHttpServer::text("<title>allowed</title><script>"
                                         "window.webkit.messageHandlers.iOSNative.postMessage('arrived');</script>");
        return LocalHttpServer::text(
            "<title>start</title><iframe src=\"" + other.url(QStringLiteral("/frame")).toString().toUtf8() + "\"></iframe>"
            "<script>"
            "const post = (body) => window.webkit.messageHandlers.iOSNative.postMessage(body);"
            "post({dish: 'soup', servings: 4}); post('hello'); post(42); post(null); post([1, 2]);"
            "window.webkit.messageHandlers.other.postMessage('elsewhere');"
            "console.log('just logging');"
            "window.addEventListener('load', () => { post('loaded'); location.href = '" + blocked.toString().toUtf8() + "'; "
            "  setTimeout(() => { location.href = '/allowed'; }, 300); });"
            "</script>");
    });

    // Declared after both servers, so the scene is destroyed first and the servers outlive its
    // pages.
    Loaded loaded;
    QVERIFY(load(loaded));
    // The page lives on 127.0.0.1; a link to "localhost" is refused and the view never
    // shows that address, while a later link on the page's own host is followed.
    loaded.web->setProperty("blockedHost", QStringLiteral("localhost"));
    // The same server and port under another host name, so a refusal can only come from the host
    // rule.
    blocked = server.url(QStringLiteral("/blocked"));
    blocked.setHost(QStringLiteral("localhost"));
    loaded.web->setProperty("url", server.url(QStringLiteral("/start")));
    if (!QTest::qWaitFor([&] { return loaded.lines.contains(QStringLiteral("String value received from web is: loaded")); },
                         30000))
        QSKIP("Qt WebEngine did not start here (no page within 30 s)");
    // This line is posted by a script in "/allowed", so it proves that the second link was
    // followed and its page ran.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.lines.contains(QStringLiteral("String value received from web is: arrived")), 20000);
    // The page posts 42, null and an array between "hello" and "loaded". None of them prints a
    // line, which makes "loaded" the third.
    QCOMPARE(loaded.lines.mid(0, 3),
             (QStringList{R"(JSON value received from web is: {"dish":"soup","servings":4})",
                          "String value received from web is: hello", "String value received from web is: loaded"}));
    QVERIFY2(!loaded.lines.join(u'\n').contains(QStringLiteral("from the frame")), qPrintable(loaded.lines.join(u'\n')));
    QVERIFY(!loaded.lines.join(u'\n').contains(QStringLiteral("elsewhere")));
    const QStringList shown = loaded.scene->root()->property("shown").toStringList();
    // The check for a non-empty list keeps the second condition from passing just because no
    // address was recorded.
    QVERIFY2(!shown.isEmpty() && !shown.contains(blocked.toString()), qPrintable(shown.join(u' ')));
    QVERIFY(shown.constLast().endsWith(QStringLiteral("/allowed")));
}

void tst_ScriptableWebView::localFileReadsItsFolderOnly()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("page")));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        // True only if every byte was written. The file is closed as it goes out of scope, so the
        // content is on disk before the engine reads it.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(root.filePath(QStringLiteral("page/sibling.js")), "window.sibling = true;"));
    QVERIFY(write(root.filePath(QStringLiteral("above.js")), "window.above = true;"));
    // Scripts of this kind run in document order, so the last one looks at the flags after both
    // files have loaded or failed. A script that was refused leaves its flag undefined, and "===
    // true" turns that into false.
    QVERIFY(write(root.filePath(QStringLiteral("page/index.html")),
                  "<title>local</title><script src=\"sibling.js\"></script><script src=\"../above.js\"></script>"
                  "<script>window.webkit.messageHandlers.iOSNative.postMessage("
                  "{sibling: window.sibling === true, above: window.above === true});</script>"));

    Loaded loaded;
    QVERIFY(load(loaded));
    // Set ahead of the address, so it is already in force when the load begins.
    loaded.web->setProperty("local", true);
    loaded.web->setProperty("url", QUrl::fromLocalFile(root.filePath(QStringLiteral("page/index.html"))));
    if (!QTest::qWaitFor([&] { return !loaded.lines.isEmpty(); }, 30000))
        QSKIP("Qt WebEngine did not start here (no page within 30 s)");
    // The page writes "sibling" first, but the keys come out sorted, so "above" leads. Comparing
    // the whole list also rules out further lines.
    QCOMPARE(loaded.lines, QStringList{R"(JSON value received from web is: {"above":false,"sibling":true})"});
}

SAVORO_WEB_TEST_MAIN(tst_ScriptableWebView)
#include "tst_ScriptableWebView.moc"

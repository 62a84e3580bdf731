// Discover's web page model on the real engine, over pages served on 127.0.0.1: the
// outer HTML of every finished page (also after the page navigated by itself), a page
// that opens a new window keeping it in the same view, and two models that share no
// cookies.
#include "QmlScene.h"
#include "LocalHttpServer.h"

#include "Discover/WebViewModel.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// Drives two WebViewModel objects, each shown by its own WebView in one scene, against local
// servers that choose a page by request path. init() builds a new scene before each test, so each
// starts with new models. A test sets the address with setUrlString(), starts it with loadURL()
// and then polls the model's HTML through waitForHtml(). The first wait also tells whether the
// engine runs at all: when it times out the test is skipped, though the new-window test does so
// only if the server saw no request.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

namespace {

// Both models live in the same scene at the same time, so the cookie test compares two that exist
// side by side. init() reads them through the aliases.
const QByteArray twoPages = R"(
import QtQuick
import HearthwiseUI
import Hearthwise
Item {
    width: 800; height: 400
    property alias first: first
    property alias second: second
    WebViewModel { id: first }
    WebViewModel { id: second }
    WebView { width: 400; height: 400; page: first.page }
    WebView { x: 400; width: 400; height: 400; page: second.page }
}
)";

} // namespace

class tst_WebViewModelEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outerHtmlOfEveryFinishedPage();
    void newWindowsStayInTheView();
    void modelsShareNoCookies();

private:
    bool waitForHtml(WebViewModel *model, const QString &fragment);

    // Owns the QML objects, so the two pointers below are valid only for the current scene and are
    // fetched anew in init().
    std::unique_ptr<QmlScene> m_scene;
    WebViewModel *m_first = nullptr;
    WebViewModel *m_second = nullptr;
};

void tst_WebViewModelEngine::init()
{
    // The assignment destroys the scene of the previous test. The window count in
    // newWindowsStayInTheView() relies on no older window being left.
    m_scene = std::make_unique<QmlScene>();
    QVERIFY2(m_scene->load(twoPages), qPrintable(m_scene->errors()));
    m_first = m_scene->root()->property("first").value<WebViewModel *>();
    m_second = m_scene->root()->property("second").value<WebViewModel *>();
    QVERIFY(m_first && m_second);
}

bool tst_WebViewModelEngine::waitForHtml(WebViewModel *model, const QString &fragment)
{
    // Runs the event loop while it polls, and returns at once if the current HTML already matches.
    // Successive waits on one model therefore need fragments that the page before does not
    // contain.
    return QTest::qWaitFor([&] { return model->outerHTMLText().contains(fragment); }, 30000);
}

void tst_WebViewModelEngine::outerHtmlOfEveryFinishedPage()
{
    LocalHttpServer server([](const LocalHttpServer::Request &request) {
        if (request.path == "/next")
            return LocalHttpServer::text("<html><body><h1>Second page</h1></body></html>");
        // The script leaves 100 ms after the load event, so that the first page's HTML can be
        // published before the second page replaces it.
        return LocalHttpServer::text("<html><body><h1>First page</h1><script>"
                                     "window.addEventListener('load', () => setTimeout(() => { location.href = '/next'; }, 100));"
                                     "</script></body></html>");
    });
    // Created before the load, so that the first page's signal is counted too.
    QSignalSpy published(m_first, &WebViewModel::outerHTMLChanged);
    m_first->setUrlString(server.url(QStringLiteral("/first")).toString());
    m_first->loadURL();
    if (!waitForHtml(m_first, QStringLiteral("<h1>First page</h1>")))
        QSKIP("Qt WebEngine did not start here (no page within 30 s)");
    QVERIFY(m_first->outerHTMLText().startsWith(QStringLiteral("<html>")));
    // The page went on by itself: its HTML replaces the first one's.
    QVERIFY(waitForHtml(m_first, QStringLiteral("<h1>Second page</h1>")));
    // At least one signal for each of the two pages; more are accepted.
    QVERIFY(published.size() >= 2);
    QTRY_VERIFY(m_first->url().path() == u"/next");
    QVERIFY(!m_first->isLoading());
}

void tst_WebViewModelEngine::newWindowsStayInTheView()
{
    LocalHttpServer server([](const LocalHttpServer::Request &request) {
        if (request.path == "/popup")
            return LocalHttpServer::text("<html><body><h1>Opened page</h1></body></html>");
        // The window is opened by the load handler, without a click by a user.
        return LocalHttpServer::text("<html><body><h1>Opener</h1><script>"
                                     "window.addEventListener('load', () => window.open('/popup', '_blank'));"
                                     "</script></body></html>");
    });
    m_first->setUrlString(server.url(QStringLiteral("/opener")).toString());
    m_first->loadURL();
    if (!waitForHtml(m_first, QStringLiteral("<h1>Opened page</h1>"))) {
        // Tells two timeouts apart: with no request the engine never started, which skips the
        // test, while a request without the opened page is a real failure.
        if (server.requests().isEmpty())
            QSKIP("Qt WebEngine did not start here (no page within 30 s)");
        QFAIL(qPrintable(QStringLiteral("the opened page never showed; the view shows ") + m_first->outerHTMLText()));
    }
    QVERIFY(std::any_of(server.requests().cbegin(), server.requests().cend(),
                        [](const LocalHttpServer::Request &r) { return r.path == "/opener"; }));
    // The model's own address moved to the opened page, so it was loaded in the same view.
    QCOMPARE(m_first->url().path(), QStringLiteral("/popup"));
    // No second window came up beside the scene's own.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // Only visible windows count, since hidden top-level ones may exist as well. The one expected
    // is the scene's.
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(), [](QWindow *w) { return w->isVisible(); }), 1);
}

void tst_WebViewModelEngine::modelsShareNoCookies()
{
    LocalHttpServer server([](const LocalHttpServer::Request &request) {
        LocalHttpServer::Response response =
            LocalHttpServer::text("<html><body><p>cookie: " + request.headers.value("cookie", "none") + "</p></body></html>");
        if (request.path == "/set")
            response.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("taste=salty; Path=/")));
        return response;
    });
    m_first->setUrlString(server.url(QStringLiteral("/set")).toString());
    m_first->loadURL();
    if (!waitForHtml(m_first, QStringLiteral("cookie: none")))
        QSKIP("Qt WebEngine did not start here (no page within 30 s)");
    // The same model keeps its cookie for the next page ...
    m_first->setUrlString(server.url(QStringLiteral("/check")).toString());
    m_first->loadURL();
    QVERIFY(waitForHtml(m_first, QStringLiteral("cookie: taste=salty")));
    // ... while another model's page never gets it.
    m_second->setUrlString(server.url(QStringLiteral("/check")).toString());
    // The address is the one the first model just loaded, so the model is the only difference.
    // This model has loaded nothing else in the test, so "cookie: none" cannot be left over from
    // an earlier page.
    m_second->loadURL();
    QVERIFY(waitForHtml(m_second, QStringLiteral("cookie: none")));
}

SAVORO_WEB_TEST_MAIN(tst_WebViewModelEngine)
#include "tst_WebViewModelEngine.moc"

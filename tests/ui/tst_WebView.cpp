// A web page owned by a model and shown by a WebView: what the page does with no
// view, and a real engine loading an HTML string and handing back its outer HTML.
#include "QmlScene.h"
#include "Web/WebPage.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// Each test function builds its own page, so no state passes from one to the next. The first three
// drive the page directly and watch its request signals in place of a view; the last two host it
// in a QML scene and need a running engine.
class tst_WebView : public QObject
{
    Q_OBJECT

private slots:
    void onlyWebPagesAreLoaded_data();
    void onlyWebPagesAreLoaded();
    void aViewThatAttachesGetsWhatThePageHolds();
    void outerHtmlWithoutAViewFails();
    void engineLoadsHtmlAndReadsItBack();
    void scriptsRunOnlyWhereThePageAllowsThem_data();
    void scriptsRunOnlyWhereThePageAllowsThem();
};

namespace {

// The alias on the root item is how the C++ side gets at the page, through property("page"). The
// fixed size gives the view that fills it an area.
const QByteArray hostedPage = R"(
import QtQuick
import HearthwiseUI
Item {
    width: 400; height: 300
    property alias page: page
    WebPage { id: page }
    WebView { anchors.fill: parent; page: page }
}
)";

} // namespace

void tst_WebView::onlyWebPagesAreLoaded_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("requested");

    QTest::newRow("https") << QUrl(QStringLiteral("https://example.org/recipe")) << true;
    QTest::newRow("http") << QUrl(QStringLiteral("http://example.org/recipe")) << true;
    QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("javascript") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
    // A default QUrl has no scheme, so it is refused in the same way as the file and javascript
    // rows.
    QTest::newRow("empty") << QUrl() << false;
}

void tst_WebView::onlyWebPagesAreLoaded()
{
    QFETCH(QUrl, url);
    QFETCH(bool, requested);

    WebPage page;
    // The host is attached before load(), because a page without one holds its request back and
    // even the https row would count no signal.
    page.attachHost();
    QSignalSpy loads(&page, &WebPage::urlLoadRequested);
    QSignalSpy finished(&page, &WebPage::loadFinished);
    page.load(url);

    // The checks run with no event loop in between, so load() has to emit before it returns. The
    // https row expects one request; the file row expects none, and a single loadFinished(false)
    // that tells the caller the load is over.
    QCOMPARE(loads.count(), requested ? 1 : 0);
    if (!requested) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }
}

void tst_WebView::aViewThatAttachesGetsWhatThePageHolds()
{
    WebPage page;
    QSignalSpy html(&page, &WebPage::htmlLoadRequested);
    page.loadHtml(QStringLiteral("<p>first</p>"));
    page.loadHtml(QStringLiteral("<p>second</p>"));
    QCOMPARE(html.count(), 0);

    // Attaching replays what the page holds. Two loads were made, but only the latest is kept, so
    // one request goes out and it carries "second".
    page.attachHost();
    QCOMPARE(html.count(), 1);
    QCOMPARE(html.at(0).at(0).toString(), QStringLiteral("<p>second</p>"));
    QVERIFY(page.isHosted());
}

void tst_WebView::outerHtmlWithoutAViewFails()
{
    WebPage page;
    QSignalSpy failed(&page, &WebPage::outerHtmlFailed);
    // With no host the failure is emitted inside this call, before the request number is returned.
    // A receiver therefore sees the number before the caller has it.
    const int request = page.requestOuterHtml();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), request);

    // A script result that is not text is a failure, not an empty page.
    page.attachHost();
    QSignalSpy ready(&page, &WebPage::outerHtmlReady);
    // An invalid QVariant stands for a script result that is not text. The failure spy has run
    // since the start of the test, so its count goes from 1 to 2.
    page.reportOuterHtml(7, QVariant());
    QCOMPARE(ready.count(), 0);
    QCOMPARE(failed.count(), 2);
}

void tst_WebView::engineLoadsHtmlAndReadsItBack()
{
    QmlScene scene;
    QVERIFY2(scene.load(hostedPage), qPrintable(scene.errors()));
    auto *page = scene.root()->property("page").value<WebPage *>();
    QVERIFY(page);
    // The view attaches itself through its page binding, so the page is already hosted once the
    // scene has loaded.
    QVERIFY(page->isHosted());

    QSignalSpy finished(page, &WebPage::loadFinished);
    page->loadHtml(QStringLiteral("<html><head><title>Soup</title></head>"
                                  "<body><h1 id=\"name\">Tomato soup</h1></body></html>"));
    // wait() is satisfied only by a signal that arrives while it runs. A machine where the engine
    // cannot start skips the test, while a load that ends in failure still reaches the next check
    // and fails there.
    if (!finished.wait(30000))
        QSKIP("Qt WebEngine did not start here (no render process within 30 s)");
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // The title is polled because it reaches the page separately from loadFinished and may come
    // later.
    QTRY_COMPARE(page->title(), QStringLiteral("Soup"));

    QSignalSpy ready(page, &WebPage::outerHtmlReady);
    QSignalSpy failed(page, &WebPage::outerHtmlFailed);
    const int request = page->requestOuterHtml();
    // Waiting for either signal lets a failed request show up in the next check at once, instead
    // of as a timeout after ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() + failed.count() > 0, 10000);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(ready.at(0).at(0).toInt(), request);
    const QString html = ready.at(0).at(1).toString();
    QVERIFY2(html.startsWith(QStringLiteral("<html>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<h1 id=\"name\">Tomato soup</h1>")), qPrintable(html));
}

void tst_WebView::scriptsRunOnlyWhereThePageAllowsThem_data()
{
    QTest::addColumn<bool>("javaScriptEnabled");
    // The page starts out titled "still" and its inline script changes that to "ran", so the title
    // alone tells whether the script ran.
    QTest::addColumn<QString>("expectedTitle");

    // Our own HTML (exports, the share preview) is shown with scripts off.
    QTest::newRow("off by default") << false << QStringLiteral("still");
    QTest::newRow("allowed by the page") << true << QStringLiteral("ran");
}

void tst_WebView::scriptsRunOnlyWhereThePageAllowsThem()
{
    QFETCH(bool, javaScriptEnabled);
    QFETCH(QString, expectedTitle);

    QmlScene scene;
    QVERIFY2(scene.load(hostedPage), qPrintable(scene.errors()));
    auto *page = scene.root()->property("page").value<WebPage *>();
    QVERIFY(page);
    // The default is checked here because the next line sets the value in both rows and would hide
    // a wrong default.
    QVERIFY(!page->javaScriptEnabled());
    // Set before the load, so that the inline script is met with the wanted setting already in
    // place.
    page->setJavaScriptEnabled(javaScriptEnabled);

    QSignalSpy finished(page, &WebPage::loadFinished);
    page->loadHtml(QStringLiteral("<html><head><title>still</title></head>"
                                  "<body><script>document.title = 'ran'</script></body></html>"));
    if (!finished.wait(30000))
        QSKIP("Qt WebEngine did not start here (no render process within 30 s)");
    QTRY_COMPARE(page->title(), expectedTitle);
}

SAVORO_WEB_TEST_MAIN(tst_WebView)

#include "tst_WebView.moc"

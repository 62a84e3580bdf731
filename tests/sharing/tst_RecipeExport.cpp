// Exporting a recipe's share page: real PDF and PNG files from the web engine, the
// limit for a page that never finishes, failures that write nothing, the file names,
// and that the engine asks nothing of the network.
#include "ShareFixture.h"

#include "LocalHttpServer.h"
#include "Sharing/RecipePDFExporter.h"
#include "Sharing/RecipeShareViewModel.h"
#include "Sharing/WebPageRenderer.h"
#include "Utilities/AppTemporaryDirectory.h"
#include "Web/WebEngineStartup.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace std::chrono_literals;

// Runs whole exports through RecipePDFExporter and inspects what they leave in the app's temporary
// directory. A test usually renders a recipe to HTML with RecipeShareViewModel, hands it to
// exportNow(), which spins the event loop until the callback delivers a Result, and turns that
// into a path with filePath(). FakeRenderer takes the engine's place where a test needs a fixed
// failure or silence. The tests share the temporary directory, so init() empties it before each
// test function and data row, and exportedFiles() then shows what the current one wrote.
class tst_RecipeExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfHoldsEveryStep();
    void pngShowsTheWholePage();
    void sameNameReplacesTheFile();
    void pageThatNeverFinishesEndsInTheError_data();
    void pageThatNeverFinishesEndsInTheError();
    void renderFailureWritesNothing();
    void goneContextGetsNoAnswer();
    void pageReachesNothingOutside();
    void sanitizedFileName_data();
    void sanitizedFileName();
};

namespace {

QColor stepColour(int step)
{
    // The first photo green and the last blue, the rest grey: easy to find in a picture.
    if (step == 1)
        return QColor(20, 190, 40);
    if (step == 10)
        return QColor(30, 40, 210);
    // Grey is far outside the tolerance of near() for both marked colours, so the photos between
    // them cannot be taken for the first or the last.
    return QColor(150, 150, 150);
}

// Encodes a real picture, because the engine has to decode and paint it; the fixture's jpegBytes()
// only carry a JPEG's opening bytes.
QByteArray photo(const QColor &colour)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray jpeg;
    // The buffer writes straight into `jpeg`, which therefore has to be declared before it and
    // outlive it.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

// Keeps the fixture's texts but swaps its undecodable pictures for real ones. The list starts with
// a heading, so a page that numbered headings too would count to 11 instead of 10.
Recipe recipeWithTenStepPhotos()
{
    Recipe recipe = ShareFixture::fullRecipe();
    recipe.thumbnailData = photo(QColor(240, 180, 60));
    recipe.instructions.clear();
    recipe.instructions.append(Recipe::Instruction(true, std::nullopt, QStringLiteral("The soup")));
    for (int step = 1; step <= 10; ++step)
        recipe.instructions.append(Recipe::Instruction(false, photo(stepColour(step)),
                                                       QStringLiteral("Stir the pot number %1 gently.").arg(step)));
    return recipe;
}

// Runs one export to its end.
RecipePDFExporter::Result exportNow(const QString &html, const QString &title, bool asImage,
                                    std::unique_ptr<RecipePageRenderer> renderer = nullptr,
                                    std::chrono::milliseconds limit = RecipePDFExporter::defaultLimit)
{
    // Dies with this function. The callback writes to the local `result` by reference, so after
    // giving up, a late answer must find its context gone; goneContextGetsNoAnswer() checks that
    // the exporter honours this.
    QObject context;
    std::optional<RecipePDFExporter::Result> result;
    const auto done = [&](const RecipePDFExporter::Result &answer) { result = answer; };
    // The overload with a renderer takes the page as UTF-8 bytes; the one without takes the string
    // and leaves the choice of renderer to the exporter.
    if (renderer)
        RecipePDFExporter::export_(std::move(renderer), html.toUtf8(), title, asImage, &context, done, limit);
    else
        RecipePDFExporter::export_(html, title, asImage, &context, done, limit);
    // Generous: the engine starts its processes on the first export of a loaded machine.
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60000))
        return RecipeExportError{RecipeExportError::Kind::timedOut, QStringLiteral("the test gave up")};
    return *result;
}

// An error becomes an empty path, so callers need just one isEmpty() check, and its description
// goes to the log, where it explains the failed check.
QString filePath(const RecipePDFExporter::Result &result)
{
    if (const auto *error = std::get_if<RecipeExportError>(&result))
        qWarning("export failed: %s", qPrintable(error->description));
    return std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString();
}

QStringList exportedFiles()
{
    // Lists bare names and leaves out subfolders. A directory that does not exist gives an empty
    // list too, which is what a test that expects no file may find after init().
    return QDir(FileManager::appTemporaryDirectory()).entryList(QDir::Files);
}

bool near(QRgb pixel, const QColor &colour)
{
    // JPEG encoding and scaling shift colours a little, so each channel may be off by up to 13.
    // Against a red of 20, a pixel with 33 passes and one with 34 does not.
    return qAbs(qRed(pixel) - colour.red()) < 14 && qAbs(qGreen(pixel) - colour.green()) < 14
           && qAbs(qBlue(pixel) - colour.blue()) < 14;
}

// The rows (top, bottom) where the picture's middle column shows `colour`.
std::pair<int, int> rowsOf(const QImage &image, const QColor &colour)
{
    // Both stay -1 when the colour is not found, which callers have to rule out before they
    // compare rows.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (near(image.pixel(image.width() / 2, y), colour)) {
            if (top < 0)
                top = y;
            // Moves on with each match, so the pair spans from the first match to the last and
            // says nothing of gaps in between. Matches in rows 300 to 899 give {300, 899}.
            bottom = y;
        }
    }
    return {top, bottom};
}

// Hands back what it is told, or never answers.
class FakeRenderer : public RecipePageRenderer
{
public:
    explicit FakeRenderer(std::optional<Output> output) : m_output(std::move(output)) {}
    // Answers synchronously, before render() returns. With no output the callback is dropped
    // uncalled, and the exporter's own limit has to end the export.
    void render(const QByteArray &, bool, Done done) override
    {
        if (m_output)
            done(*m_output);
    }

private:
    std::optional<Output> m_output;
};

} // namespace

void tst_RecipeExport::init()
{
    // Removes the directory itself along with its files. Without this, a file from an earlier row
    // would break the checks that nothing was written.
    QDir(FileManager::appTemporaryDirectory()).removeRecursively();
}

void tst_RecipeExport::pdfHoldsEveryStep()
{
    const QString html = RecipeShareViewModel(recipeWithTenStepPhotos()).renderHTML({});
    QVERIFY2(html.size() > 2 * 1024 * 1024 || html.size() > 100000, "a page with ten photos");
    const QString path = filePath(exportNow(html, QStringLiteral("Soup: A/B"), false));
    QVERIFY(!path.isEmpty());
    // The colon and the slash each turn into a dash while the blank stays, so "Soup: A/B" becomes
    // "Soup- A-B" before the extension is added.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Soup- A-B.pdf"));
    QCOMPARE(QFileInfo(path).absolutePath(), FileManager::appTemporaryDirectory());
    // The mask keeps just the read bits of group and others; comparing with an empty set demands
    // that both are off.
    QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");

    QProcess pdftotext;
    // The lone dash sends the text to standard output. The tool has to be installed: if it cannot
    // start, waitForFinished() returns false and the test fails here.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // Line breaks and layout blanks shrink to single blanks, so a sentence that wraps in the PDF
    // is still found as one phrase.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY(text.contains(QStringLiteral("The soup")));
    for (int step = 1; step <= 10; ++step) {
        // The blank after the number matters: without it, "Step 1" would also be found inside
        // "Step 10" and a missing first step would go unnoticed.
        QVERIFY2(text.contains(QStringLiteral("Step %1 ").arg(step)), qPrintable(QString::number(step)));
        QVERIFY2(text.contains(QStringLiteral("Stir the pot number %1 gently.").arg(step)),
                 qPrintable(QString::number(step)));
    }
    QVERIFY(!text.contains(QStringLiteral("Step 11")));
}

void tst_RecipeExport::pngShowsTheWholePage()
{
    const QString html = RecipeShareViewModel(recipeWithTenStepPhotos()).renderHTML({});
    const QString path = filePath(exportNow(html, QStringLiteral("  Cake  "), true));
    QVERIFY(!path.isEmpty());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Cake.png"));

    QImage image(path, "PNG");
    QVERIFY(!image.isNull());
    // The picture has two pixels for each CSS pixel of the page's width.
    QCOMPARE(image.width(), 2 * WebPageRenderer::imageCssWidth);
    // Far more than one screen: every photo is in it, the first step's and the last's,
    // and below the last photo the page goes on to its end.
    const auto [firstTop, firstBottom] = rowsOf(image, stepColour(1));
    const auto [lastTop, lastBottom] = rowsOf(image, stepColour(10));
    // The first comparison also rejects -1, the first photo not being found. The second rejects a
    // missing last photo, as -1 cannot exceed firstBottom.
    QVERIFY2(firstTop > 0 && lastTop > firstBottom, qPrintable(QStringLiteral("%1 %2").arg(firstTop).arg(lastTop)));
    QVERIFY(lastBottom < image.height() - 1);
    // A capture of just the visible part of the page would fall far short of eight times its own
    // width.
    QVERIFY(image.height() > 8 * image.width());
    // The page ends in its background, not cut in the middle of the last step.
    QVERIFY(near(image.pixel(image.width() / 2, image.height() - 1), QColor(0xf5, 0xf5, 0xf7)));
    // And no more than the page's own padding of background follows the last step.
    QVERIFY2(image.height() - lastBottom < 2 * 400, qPrintable(QString::number(image.height() - lastBottom)));
}

void tst_RecipeExport::sameNameReplacesTheFile()
{
    Recipe recipe = ShareFixture::fullRecipe();
    recipe.name = QStringLiteral("Stew");
    const QString first = filePath(exportNow(RecipeShareViewModel(recipe).renderHTML({}), recipe.name, false));
    QVERIFY(!first.isEmpty());
    // Has to be read before the second export, which writes to the same path.
    const qint64 firstSize = QFileInfo(first).size();
    // 33 characters repeated 40 times add 1320 characters, enough to give the second PDF another
    // size.
    recipe.summary = QStringLiteral("A much longer summary this time. ").repeated(40);
    const QString second = filePath(exportNow(RecipeShareViewModel(recipe).renderHTML({}), recipe.name, false));
    QCOMPARE(second, first);
    // Equal paths alone would also come from an export that left the old file in place; the
    // changed size shows that the new content arrived.
    QVERIFY(QFileInfo(second).size() != firstSize);
    // Comparing the whole list also catches a numbered copy or a leftover partial file beside the
    // result.
    QCOMPARE(exportedFiles(), QStringList{QStringLiteral("Stew.pdf")});
}

void tst_RecipeExport::pageThatNeverFinishesEndsInTheError_data()
{
    QTest::addColumn<bool>("realEngine");
    QTest::newRow("renderer that never answers") << false;
    QTest::newRow("engine slower than the limit") << true;
}

void tst_RecipeExport::pageThatNeverFinishesEndsInTheError()
{
    QFETCH(bool, realEngine);
    std::unique_ptr<RecipePageRenderer> renderer;
    // For the real engine the pointer stays null, which makes exportNow() take the overload
    // without a renderer.
    if (!realEngine)
        renderer = std::make_unique<FakeRenderer>(std::nullopt);
    const QString html = RecipeShareViewModel(ShareFixture::fullRecipe()).renderHTML({});
    // One millisecond is too short for the engine to load and print a page, while the silent
    // renderer can be given any limit, and 300 ms keeps the test quick.
    const RecipePDFExporter::Result result = exportNow(html, QStringLiteral("Slow"), false, std::move(renderer),
                                                       realEngine ? 1ms : 300ms);
    QVERIFY(std::holds_alternative<RecipeExportError>(result));
    QCOMPARE(std::get<RecipeExportError>(result).kind, RecipeExportError::Kind::timedOut);
    // exportNow() also reports timedOut when its own 60 seconds run out, so the kind alone cannot
    // tell who gave up; the description can.
    QVERIFY2(std::get<RecipeExportError>(result).description != QStringLiteral("the test gave up"),
             "the exporter answered by itself");
    QVERIFY(exportedFiles().isEmpty());
    // A late answer of the engine after the limit writes nothing either.
    QTest::qWait(realEngine ? 1500 : 0);
    QVERIFY(exportedFiles().isEmpty());
}

void tst_RecipeExport::renderFailureWritesNothing()
{
    const RecipeExportError failure{RecipeExportError::Kind::loadFailed, QStringLiteral("provisional navigation failed")};
    const RecipePDFExporter::Result result
        = exportNow(QStringLiteral("<p>x</p>"), QStringLiteral("Broken"), false, std::make_unique<FakeRenderer>(failure));
    // std::get throws if the export returned a path instead. The comparison covers the whole
    // error, so the renderer's kind and description have to come through unchanged.
    QCOMPARE(std::get<RecipeExportError>(result), failure);
    QVERIFY(exportedFiles().isEmpty());
}

void tst_RecipeExport::goneContextGetsNoAnswer()
{
    auto context = std::make_unique<QObject>();
    bool answered = false;
    RecipePDFExporter::export_(QStringLiteral("<p>x</p>"), QStringLiteral("Gone"), false, context.get(),
                               [&](const RecipePDFExporter::Result &) { answered = true; });
    // Destroyed before the event loop runs again, so an answer that comes through the loop finds
    // no context.
    context.reset();
    // As long as a whole export takes here: nothing may come.
    QTest::qWait(3000);
    QVERIFY(!answered);
    QVERIFY(exportedFiles().isEmpty());
}

void tst_RecipeExport::pageReachesNothingOutside()
{
    // Answers any path alike, since the test is about whether a request arrives and not about what
    // it gets.
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text("x", "image/png"); });
    const QString outside = server.url(QStringLiteral("/tracker.png")).toString();
    // arg() fills in all three places of %1: the stylesheet, the picture and the frame. The file
    // URL cannot show up at the server; for it the test just asks that the export still succeeds.
    const QString html = QStringLiteral(
        "<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body><h1>Outside</h1>"
        "<img src=\"%1\"><img src=\"file:///etc/hostname\"><iframe src=\"%1\"></iframe>"
        "<script>document.title = 'scripted'</script></body></html>").arg(outside);
    const QString path = filePath(exportNow(html, QStringLiteral("Outside"), false));
    // Needed before the next check: an export that failed before it loaded the page would leave
    // the request list empty as well.
    QVERIFY(!path.isEmpty());
    QVERIFY(server.requests().isEmpty());
}

void tst_RecipeExport::sanitizedFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("colon and slash") << QStringLiteral("Soup: A/B") << QStringLiteral("Soup- A-B");
    QTest::newRow("two slashes merge") << QStringLiteral("Salt//Pepper") << QStringLiteral("Salt-Pepper");
    QTest::newRow("every rejected character")
        << QStringLiteral("a/b\\c?d%e*f|g\"h<i>j:k") << QStringLiteral("a-b-c-d-e-f-g-h-i-j-k");
    QTest::newRow("blanks trimmed") << QStringLiteral("  Cake \n") << QStringLiteral("Cake");
    QTest::newRow("only blanks") << QStringLiteral("   ") << QStringLiteral("Recipe");
    QTest::newRow("empty") << QString() << QStringLiteral("Recipe");
    // The dash that replaces the slash counts as a name, so the fallback "Recipe" is not used
    // here.
    QTest::newRow("single slash") << QStringLiteral("/") << QStringLiteral("-");
    QTest::newRow("dots and dashes kept") << QStringLiteral("-v1.2 Pie-") << QStringLiteral("-v1.2 Pie-");
    // The dots stay, but with the slashes gone the result is a single file name and not a path.
    QTest::newRow("parent folder stays a name") << QStringLiteral("../../etc/passwd") << QStringLiteral("..-..-etc-passwd");
    // Just the control characters themselves go. The "[31m" behind the escape character is
    // ordinary text and stays.
    QTest::newRow("control characters dropped")
        << QStringLiteral("Tea\u0000\u0007\u001B[31m\u007F\u009Bx") << QStringLiteral("Tea[31mx");
    QTest::newRow("only control characters") << QStringLiteral("\u0001\u0002") << QStringLiteral("Recipe");
    QTest::newRow("scripts and emoji kept") << QStringLiteral("Борщ 🍲 ラーメン") << QStringLiteral("Борщ 🍲 ラーメン");
    // 200 bytes at most, never half a character: 66 three-byte letters are 198 bytes,
    // the 67th would pass the limit.
    QTest::newRow("cut at a letter") << QString(70, QChar(0x3042)) << QString(66, QChar(0x3042));
    // A family emoji is one character of 25 bytes: it goes whole or not at all.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    // 190 + 25 bytes exceed 200. A cut between code points would keep the first figure and its
    // joiner, 197 bytes; a cut between whole characters goes back to 190.
    QTest::newRow("cut before an emoji") << QString(190, QLatin1Char('a')) + family << QString(190, QLatin1Char('a'));
    // The "e" alone would fit as byte 200, but its mark takes two more. Letter and mark are
    // dropped together, so the accent is not silently lost.
    QTest::newRow("cut before a combining mark's letter")
        << QString(199, QLatin1Char('a')) + QStringLiteral("e\u0301") << QString(199, QLatin1Char('a'));
}

void tst_RecipeExport::sanitizedFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(RecipePDFExporter::sanitizedFileName(title), name);
    // Measured in UTF-8 bytes, not in characters, and before an extension is added.
    QVERIFY(RecipePDFExporter::sanitizedFileName(title).toUtf8().size() <= 200);
}

int main(int argc, char *argv[])
{
    // Qt WebEngine has to be set up before the application object exists, which is why this test
    // has its own main() instead of a QTEST_MAIN macro.
    WebEngineStartup::prepare();
    QGuiApplication app(argc, argv);
    tst_RecipeExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RecipeExport.moc"

// Two figures, each a ratio against a baseline timed in the same run (medians of
// five rounds after a warm-up):
//  - the share page of a recipe with 20 step photos of 500 KB, model and page text,
//    against Base64-encoding the same bytes (target: at most 2x);
//  - a PDF export of that page to its file, against the engine loading the same page
//    and printing it to PDF data directly (target: at most 1.5x).
#include "Model/Recipe.h"
#include "Sharing/RecipePDFExporter.h"
#include "Sharing/RecipeShareViewModel.h"
#include "Web/InMemoryPageHandler.h"
#include "Web/WebEngineStartup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int rounds = 5;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timedMedian(const std::function<void()> &work)
{
    work(); // warm-up
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// JPEG-looking bytes that do not compress: 500 KB each.
QByteArray photo(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(500 * 1024, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    bytes[0] = char(0xFF);
    bytes[1] = char(0xD8);
    bytes[2] = char(0xFF);
    return bytes;
}

Recipe recipeWithPhotos(int count, const std::function<QByteArray(int)> &picture)
{
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = QStringLiteral("Twenty-step bread");
    recipe.summary = QStringLiteral("A long bake.");
    recipe.preparationTime = 1800;
    recipe.cookingTime = 3600;
    recipe.totalTime = 5400;
    recipe.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, {Recipe::IngredientSection::Ingredient(
                                                                                 QStringLiteral("Flour - 1 kg"))})};
    for (int step = 1; step <= count; ++step)
        recipe.instructions.append(
            Recipe::Instruction(false, picture(step), QStringLiteral("Knead and wait, round %1.").arg(step)));
    return recipe;
}

// A real, small JPEG: the engine decodes and prints it.
QByteArray printablePhoto(int step)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((step * 37) % 360, 160, 220));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

void pageAgainstBase64()
{
    const Recipe recipe = recipeWithPhotos(20, [](int step) { return photo(quint32(step)); });
    qsizetype sink = 0;
    const double base64 = timedMedian([&] {
        for (const Recipe::Instruction &instruction : recipe.instructions)
            sink += instruction.imageData->toBase64().size();
    });
    const double page = timedMedian([&] { sink += RecipeShareViewModel(recipe).renderPage({}).size(); });
    const double text = timedMedian([&] { sink += RecipeShareViewModel(recipe).renderHTML({}).size(); });
    std::printf("share page, 20 photos of 500 KB, as UTF-8 (what a web view loads): %.1f ms; Base64 of the same bytes: "
                "%.1f ms; ratio %.2f (target <= 2)\n",
                page, base64, page / base64);
    std::printf("the same page as QString text: %.1f ms; ratio %.2f\n", text, text / base64);
    std::fflush(stdout);
    if (sink == 0)
        std::printf("(nothing rendered)\n");
}

void exportAgainstPrinting()
{
    const QByteArray html = RecipeShareViewModel(recipeWithPhotos(20, printablePhoto)).renderPage({});
    QObject context;

    const double direct = timedMedian([&] {
        QWebEngineProfile profile;
        InMemoryPageHandler document(html);
        document.install(profile);
        auto page = std::make_unique<QWebEnginePage>(&profile);
        std::optional<QByteArray> pdf;
        QObject::connect(page.get(), &QWebEnginePage::loadFinished, [&](bool) {
            page->printToPdf([&](const QByteArray &bytes) { pdf = bytes; });
        });
        page->load(document.url());
        waitUntil([&] { return pdf.has_value(); });
        page.reset();
    });

    const double exported = timedMedian([&] {
        std::optional<RecipePDFExporter::Result> result;
        RecipePDFExporter::export_(html, QStringLiteral("Twenty-step bread"), false, &context,
                                   [&](const RecipePDFExporter::Result &answer) { result = answer; });
        waitUntil([&] { return result.has_value(); });
        if (!std::holds_alternative<QString>(*result))
            std::printf("export failed: %s\n", qPrintable(std::get<RecipeExportError>(*result).description));
    });
    std::printf("PDF export of that page (20 photos): %.1f ms; the engine printing it directly: %.1f ms; ratio %.2f "
                "(target <= 1.5)\n",
                exported, direct, exported / direct);
}

} // namespace

int main(int argc, char *argv[])
{
    // Exports go to the private temporary folder; keep this run's apart.
    QTemporaryDir temporary;
    qputenv("TMPDIR", temporary.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    WebEngineStartup::prepare();
    QGuiApplication app(argc, argv);
    pageAgainstBase64();
    // "--page" times the page alone (for a profiler).
    if (!app.arguments().contains(QStringLiteral("--page")))
        exportAgainstPrinting();
    return 0;
}

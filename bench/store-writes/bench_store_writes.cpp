// Saving a recipe with a large photo and ten step photos, then saving it again
// unchanged. The second save must not decode or encode a picture again: it may take at
// most a fifth of the first. Both are timed in the same run, so the figure is a ratio.

#include "Data/CoreData/CoreDataService.h"

#include "Coding/ReferenceDate.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A photo-like picture: smooth gradients with detail, so the JPEG has a realistic size.
QByteArray photo(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + seed * 40) & 255, (y * 255 / height) & 255, ((x ^ y) + seed) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

double timedSave(CoreDataService &service, const Recipe &recipe, CoreDataService::WriteOutcome &outcome)
{
    bool done = false;
    QElapsedTimer timer;
    timer.start();
    service.saveRecipe(recipe, true, [&](CoreDataService::WriteOutcome result) {
        outcome = result;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 120000))
        outcome = CoreDataService::WriteOutcome::failed;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir group;
    qputenv("SAVORO_GROUP_DIR", group.path().toUtf8());
    qputenv("SAVORO_CONFIGURATION", "unitTesting");
    // Pictures are encoded and decoded without a display: benchmarks run on machines
    // that have none.
    QCoreApplication application(argc, argv);

    CoreDataService service(AppTarget::tests);
    QSignalSpy loaded(&service, &CoreDataService::persistentContainerDidChange);
    service.setupNewPersistentContainer(false, false, QStringLiteral("Bench"));
    if (!loaded.wait(10000)) {
        std::fprintf(stderr, "the store did not load\n");
        return 2;
    }

    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = QStringLiteral("Pictured");
    recipe.created = recipe.modified = ReferenceDate::epoch();
    recipe.thumbnailData = photo(4000, 3000, 0);
    for (int i = 0; i < 10; ++i)
        recipe.instructions << Recipe::Instruction(false, photo(2000, 1500, i + 1), QStringLiteral("Step %1").arg(i));

    CoreDataService::WriteOutcome first = CoreDataService::WriteOutcome::failed;
    CoreDataService::WriteOutcome second = CoreDataService::WriteOutcome::failed;
    const double firstMs = timedSave(service, recipe, first);
    const double secondMs = timedSave(service, recipe, second);
    const double ratio = secondMs / firstMs;
    std::printf("first save (pictures scaled): %.1f ms\n", firstMs);
    std::printf("second save (unchanged):      %.1f ms\n", secondMs);
    std::printf("ratio second/first: %.3f (at most 0.200)\n", ratio);
    if (first != CoreDataService::WriteOutcome::saved || second != CoreDataService::WriteOutcome::unchanged) {
        std::fprintf(stderr, "unexpected outcomes\n");
        return 1;
    }
    return ratio <= 0.2 ? 0 : 1;
}

// The editor's Done on a recipe with twenty step photos of 12 megapixels. The first
// save encodes the photos the user picked; a Done on the same recipe opened again
// without a change must not encode (or decode) a photo again, and may cost at most a
// fifth of the first save. Both are timed in the same run, so the figures are ratios.
//   reopened from the store: the recipe as the store gives it back (its pictures
//     stored fitted to 1024 pixels);
//   reopened as saved: the very record the first Done stored, 12-megapixel photos
//     and all, as the detail screen hands it to the editor.

#include "BenchAppGroup.h"

#include "Data/CoreData/ListProvider.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Editor/AddRecipeViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

constexpr int photoCount = 20;

// A photo-like picture of 4000 x 3000 pixels: gradients with detail, so that its JPEG
// has a realistic size.
QImage photo()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 255 / image.width()) & 255, (y * 255 / image.height()) & 255, ((x ^ y) >> 2) & 255);
    }
    return image;
}

struct Timed
{
    double milliseconds = 0;
    bool saved = false;
    QUuid id;
};

// Presses Done and waits until the editor closed (the store has committed).
Timed timedDone(AddRecipeViewModel &editor)
{
    QSignalSpy closed(&editor, &AddRecipeViewModel::closed);
    QElapsedTimer timer;
    timer.start();
    editor.done();
    const bool finished = QTest::qWaitFor([&] { return !closed.isEmpty() || editor.saveFailed(); }, 600000);
    Timed timed{double(timer.nsecsElapsed()) / 1e6, finished && !closed.isEmpty(), editor.recipeId()};
    return timed;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    usePrivateAppGroup();
    QGuiApplication app(argc, argv);

    auto store = std::make_shared<CoreDataService>(AppTarget::app);
    QSignalSpy loaded(store.get(), &CoreDataService::persistentContainerDidChange);
    store->setupNewPersistentContainer(false, false);
    if (!loaded.wait(30000)) {
        std::fprintf(stderr, "bench_editor_done: the store did not load\n");
        return 1;
    }
    auto storage = std::make_shared<DependencyStorage>();
    storage->store(store);
    storage->store(std::make_shared<ListProvider<RecipeCategory>>(
        store.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
    MainDependenciesResolver::instance().setResolver(storage);
    const auto quiet = [](const QString &, const QVariantMap &) {};

    // The first save: a new recipe whose twenty steps got a picked photo each.
    const QImage picked = photo();
    AddRecipeViewModel first;
    first.setEventSink(quiet);
    first.start(AddRecipeStrategy::new_(), RecipeAddPoint::featuredToolbarAddRecipe);
    first.setName(QStringLiteral("Twenty photos"));
    for (int i = 0; i < photoCount; ++i) {
        first.addInstruction();
        first.instructions()->setText(i, QStringLiteral("Step %1").arg(i + 1));
        first.instructions()->addPhoto(i, picked);
    }
    const Recipe asSaved = first.makeRecipe();
    const Timed firstSave = timedDone(first);

    Recipe key;
    key.id = firstSave.id;
    const std::optional<Recipe> stored = store->loadRecipe(key, RecipeLoadStrategy::fullWithImages);
    if (!firstSave.saved || !stored) {
        std::fprintf(stderr, "bench_editor_done: the first save failed\n");
        return 1;
    }

    AddRecipeViewModel fromStore;
    fromStore.setEventSink(quiet);
    fromStore.start(AddRecipeStrategy::edit(*stored), RecipeAddPoint::recipeView);
    const Timed reopenedFromStore = timedDone(fromStore);

    Recipe sameRecord = asSaved;
    sameRecord.modified = stored->modified;
    sameRecord.created = stored->created;
    AddRecipeViewModel fromRecord;
    fromRecord.setEventSink(quiet);
    fromRecord.start(AddRecipeStrategy::edit(sameRecord), RecipeAddPoint::recipeView);
    const Timed reopenedAsSaved = timedDone(fromRecord);

    const double ratioStore = reopenedFromStore.milliseconds / firstSave.milliseconds;
    const double ratioRecord = reopenedAsSaved.milliseconds / firstSave.milliseconds;
    std::printf("first save (%d photos of 12 MP): %.1f ms\n", photoCount, firstSave.milliseconds);
    std::printf("Done unchanged, reopened from the store: %.1f ms, ratio %.3f\n", reopenedFromStore.milliseconds,
                ratioStore);
    std::printf("Done unchanged, reopened as saved: %.1f ms, ratio %.3f\n", reopenedAsSaved.milliseconds, ratioRecord);
    const bool met = reopenedFromStore.saved && reopenedAsSaved.saved && ratioStore <= 0.2 && ratioRecord <= 0.2;
    std::printf("target (at most 0.2 of the first save): %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}

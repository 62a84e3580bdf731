// Opening a recipe with ten step photos: the detail screen's model reads the recipe
// with its pictures off the main thread and writes the picture files there too, so
// the main thread should never stall for long. Reported: the longest gap between two
// turns of the main event loop from creating the model until it published the recipe,
// against the time the store takes to read that recipe with its pictures (the
// baseline, timed in the same run). The ratio should stay at or below 0.5.
//
//   bench_recipe_open [--runs N]

#include "../common/BenchAppGroup.h"
#include "RecipeBenchServices.h"

#include "Recipe/RecipeViewModel.h"

#include "Coding/ReferenceDate.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double allowedRatio = 0.5;

Recipe recipeWithPhotos()
{
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = QStringLiteral("Layered vegetable lasagne");
    recipe.created = recipe.modified = ReferenceDate::epoch();
    recipe.thumbnailData = RecipeBenchServices::photo(1600, 1200, 0);
    QList<Recipe::IngredientSection::Ingredient> lines;
    for (int i = 0; i < 12; ++i)
        lines.append(Recipe::IngredientSection::Ingredient(QStringLiteral("Ingredient line ") + QString::number(i)));
    recipe.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, lines)};
    for (int i = 1; i <= 10; ++i)
        recipe.instructions.append(Recipe::Instruction(false, RecipeBenchServices::photo(1600, 1200, i),
                                                       QStringLiteral("Cook this layer for 12 minutes, then add the next.")));
    return recipe;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The longest main-thread stall while one model opens the recipe, in milliseconds.
double longestStall(const Recipe &recipe)
{
    QElapsedTimer clock;
    double longest = 0;
    qint64 last = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, (now - last) / 1e6);
        last = now;
    });
    Recipe opened;
    opened.id = recipe.id;
    opened.name = recipe.name;
    beat.start();
    clock.start();
    last = clock.nsecsElapsed();
    bool loaded = false;
    auto model = std::make_unique<RecipeViewModel>(opened, RecipeOpenPoint::allRecipes,
                                                   [](const QString &, const QVariantMap &) {});
    QObject::connect(model.get(), &RecipeViewModel::recipeLoaded, [&] { loaded = true; });
    // The construction itself runs on the main thread too.
    longest = std::max(longest, (clock.nsecsElapsed() - last) / 1e6);
    last = clock.nsecsElapsed();
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longest = std::max(longest, (clock.nsecsElapsed() - last) / 1e6);
    model.reset();
    return longest;
}

} // namespace

int main(int argc, char *argv[])
{
    usePrivateAppGroup();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int runs = 7;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--runs")); at >= 0 && at + 1 < arguments.size())
        runs = std::max(1, arguments.at(at + 1).toInt());

    RecipeBenchServices services;
    if (!services.setUp()) {
        std::fprintf(stderr, "bench_recipe_open: the store did not load\n");
        return 2;
    }
    const Recipe recipe = recipeWithPhotos();
    qint64 pictureBytes = recipe.thumbnailData->size();
    for (const auto &step : recipe.instructions)
        pictureBytes += step.imageData->size();
    if (!services.save(recipe)) {
        std::fprintf(stderr, "bench_recipe_open: the recipe could not be saved\n");
        return 2;
    }

    QList<double> reads, stalls;
    longestStall(recipe); // warm-up: first file writes, first decoder loads
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer read;
        read.start();
        const auto loaded = services.store->loadRecipe(recipe, RecipeLoadStrategy::fullWithImages);
        reads.append(read.nsecsElapsed() / 1e6);
        if (!loaded || loaded->instructions.size() != 10)
            return 2;
        stalls.append(longestStall(recipe));
    }
    const double baseline = median(reads);
    const double stall = median(stalls);
    const double ratio = stall / baseline;
    std::printf("recipe with 10 step photos (%.1f MB of pictures), %d runs\n", pictureBytes / 1e6, runs);
    std::printf("store read with pictures (baseline): %.2f ms\n", baseline);
    std::printf("longest main-thread stall while opening: %.2f ms\n", stall);
    std::printf("ratio: %.2f (allowed %.2f) %s\n", ratio, allowedRatio, ratio <= allowedRatio ? "OK" : "TOO SLOW");
    MainDependenciesResolver::instance().setResolver(nullptr);
    return ratio <= allowedRatio ? 0 : 1;
}

// The smart-category editor's preview refresh for an ingredient rule "all of three
// terms" over 10,000 recipes with ten ingredient lines each, timed against SQL
// written by hand that reads the same recipes, in the same run. The preview must
// stay within twice the baseline.
//
//   bench_smartcategories [--recipes N]

#include "../common/BenchAppGroup.h"
#include "../common/BenchRuns.h"
#include "../store/HandWrittenReads.h"
#include "../store/StoreGenerator.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/FoldedText.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "SmartCategories/PredicateEditor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using BenchRuns::medianMs;
using BenchRuns::openStore;
using BenchRuns::waitUntil;

const QStringList terms{QStringLiteral("cumin"), QStringLiteral("thyme"), QStringLiteral("basil")};




// One refresh as the sheet does it: the rule built, the preview pointed at it,
// and the list it publishes arrived on the main thread.
qsizetype refresh(PredicateEditor &editor)
{
    bool published = false;
    auto connection = QObject::connect(&editor, &PredicateEditor::previewPublished, [&] { published = true; });
    editor.refreshPreview();
    waitUntil([&] { return published; });
    QObject::disconnect(connection);
    return editor.previewRecipeList()->count();
}

} // namespace

int main(int argc, char **argv)
{
    usePrivateAppGroup();
    QCoreApplication application(argc, argv);
    StoreGenerator::Shape shape;
    shape.thumbnailBytes = 1024; // pictures are not read by a preview
    if (application.arguments().value(1) == QLatin1String("--recipes"))
        shape.recipes = application.arguments().value(2).toInt();
    auto service = openStore();
    if (!service)
        return 2;
    QList<RecipeCategory> categories;
    auto context = service->persistentContainer()->newBackgroundContext();
    if (auto error = StoreGenerator::fill(context->database(), shape, categories)) {
        std::printf("generating the store failed: %s\n", qPrintable(error->description()));
        return 2;
    }

    PredicateEditor editor(service.get(), nullptr);
    editor.setSelectedIngredients(PredicateEditorIngredients::all);
    editor.setIngredientList(terms);

    SqliteDatabase baseline;
    if (baseline.open(service->persistentContainer()->storeLocation(), SqliteDatabase::Mode::ReadOnly))
        return 2;
    QStringList folded;
    for (const QString &term : terms)
        folded << FoldedText::fold(term);

    qsizetype previewRows = 0, baselineRows = 0;
    const double previewMs = medianMs([&] { return refresh(editor); }, previewRows);
    const double baselineMs = medianMs([&] { return HandWrittenReads::withAllIngredients(baseline, folded).size(); },
                                       baselineRows);
    const double ratio = previewMs / baselineMs;
    const bool ok = ratio <= 2.0 && previewRows == baselineRows;
    std::printf("ingredients all of 3 terms, %d recipes: preview %8.1f ms  hand-written SQL %8.1f ms  ratio %.2f  "
                "rows %lld/%lld  %s\n",
                shape.recipes, previewMs, baselineMs, ratio, qlonglong(previewRows), qlonglong(baselineRows),
                ok ? "ok" : "FAILED (limit 2.0)");
    return ok ? 0 : 1;
}

// lists_sample_group: fills the app group named by SAVORO_GROUP_DIR with a few recipes
// with pictures, some of them filed in a category of the user's (and another category
// left empty), to look at the recipe lists (hearthwise --screenshot). Prints the
// categories' ids for links that open them:
//
//   SAVORO_GROUP_DIR=/tmp/group lists_sample_group
//   hearthwise --screenshot x.png "savoro://recipe?tab=featured&categoryID=<id>"

#include "Data/CoreData/CoreDataService.h"
#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Each dot lands inside the accent ellipse: the remainders keep x within 250 to 399 and y within
// 190 to 309. With seed 0, dot 0 sits at (250, 190) and dot 3 at (259, 193), since 159 % 150 is 9
// and 123 % 120 is 3. The same arguments always paint the same picture.
QByteArray picture(QColor base, QColor accent, int seed)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A corner is 400 pixels from the centre, so a radius of 420 spreads the gradient over the
    // whole picture.
    QRadialGradient background(QPointF(320, 240), 420);
    background.setColorAt(0, base.lighter(130));
    background.setColorAt(1, base.darker(160));
    painter.fillRect(image.rect(), background);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 248, 240));
    painter.drawEllipse(QPointF(320, 250), 210, 170);
    painter.setBrush(accent);
    painter.drawEllipse(QPointF(320, 250), 170, 135);
    painter.setBrush(accent.lighter(140));
    for (int i = 0; i < 7; ++i)
        painter.drawEllipse(QPointF(250 + ((seed * 37 + i * 53) % 150), 190 + ((seed * 29 + i * 41) % 120)), 18, 14);
    // Painting ends before encoding, so that no painter is still active on the image when it is
    // saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the application and the store are created, so that either finds it in the
    // environment.
    qputenv("SAVORO_CONFIGURATION", "debug");
    QGuiApplication app(argc, argv);
    CoreDataService service(AppTarget::app);
    bool loaded = false, failed = false;
    // Both signals are connected before the setup starts, so that neither can be missed. Either
    // flag ends the wait below.
    QObject::connect(&service, &CoreDataService::persistentContainerDidChange, [&] { loaded = true; });
    QObject::connect(&service, &CoreDataService::persistentContainerDidFail, [&] { failed = true; });
    service.setupNewPersistentContainer(false, false);
    while (!loaded && !failed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failed)
        return 1;

    // Kept in a variable because the recipes below refer to this very category and its id is
    // printed at the end.
    const RecipeCategory weeknight(QUuid::createUuid(), QStringLiteral("Weeknight Dinners"), 0x4A90D9,
                                   RecipeCategory::ImageKind::emoji(QStringLiteral("🍲")), false, 0);
    // And one that holds nothing yet, for the list's empty state.
    const RecipeCategory baking(QUuid::createUuid(), QStringLiteral("Holiday Baking"), 0xD94A4A,
                                RecipeCategory::ImageKind::emoji(QStringLiteral("🎄")), false, 0);
    // The categories are written before the recipes that are filed in one of them.
    if (service.replaceCategoryList({weeknight, baking}) != CoreDataService::WriteOutcome::saved)
        return 1;

    struct Sample {
        const char *name;
        int minutes;
        QColor base, accent;
        bool favorite;
        bool pictured;
        bool weeknight;
    };
    // "Bread and Butter" has no time and no picture; its colours are left invalid and are never
    // read, because pictured is false.
    const Sample samples[] = {
        {"Tomato Soup with Basil", 35, QColor(120, 40, 30), QColor(205, 60, 40), true, true, true},
        {"Lemon Tart", 90, QColor(90, 80, 40), QColor(240, 205, 70), false, true, false},
        {"Green Thai Curry with Chicken, Aubergine and Sweet Basil", 45, QColor(40, 70, 40), QColor(120, 170, 70), true, true,
         true},
        {"Blueberry Pancakes", 20, QColor(50, 50, 90), QColor(110, 90, 170), false, true, false},
        {"Mushroom Risotto", 40, QColor(80, 60, 40), QColor(190, 160, 110), false, true, true},
        {"Bread and Butter", 0, QColor(), QColor(), false, false, true},
        {"Carrot Cake", 75, QColor(110, 70, 30), QColor(230, 140, 60), true, true, false},
    };
    int remaining = 0;
    int day = 0;
    for (const Sample &sample : samples) {
        Recipe recipe;
        recipe.id = QUuid::createUuid();
        recipe.name = QString::fromUtf8(sample.name);
        // Each sample gets its own day, from 9000 to 9006 after the epoch, so no two share a
        // creation date.
        recipe.created = ReferenceDate::epoch().addDays(9000 + day);
        recipe.modified = recipe.created;
        // Minutes become seconds: 35 is stored as 2100.
        recipe.cookingTime = sample.minutes * 60;
        recipe.isFavorite = sample.favorite;
        if (sample.pictured)
            recipe.thumbnailData = picture(sample.base, sample.accent, day);
        if (sample.weeknight)
            recipe.categoryList = {weeknight};
        ++day;
        // Counted before the save is started, so the callback's decrement always has its increment
        // in front of it.
        ++remaining;
        service.saveRecipe(recipe, true, [&](CoreDataService::WriteOutcome) { --remaining; });
    }
    // The callbacks hold a reference to remaining and need a running event loop, so main stays
    // here until the last one has reported.
    while (remaining > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // By now day has been raised once for each sample, so it also serves as their number, 7.
    std::printf("%d recipes in %s\ncategory %s\nempty category %s\n", day,
                qPrintable(qEnvironmentVariable("SAVORO_GROUP_DIR")), qPrintable(UuidText::toText(weeknight.id)),
                qPrintable(UuidText::toText(baking.id)));
    return 0;
}

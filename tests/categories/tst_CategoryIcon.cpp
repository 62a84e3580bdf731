// The category icon's measures from its width, its tile per kind of picture,
// and the shipped numbered pictures.
#include "Categories/CategoryIconMetrics.h"
#include "Categories/CategoryIcons.h"
#include "Categories/CategoryValues.h"
#include "Categories/RecipeCategoryImageView.h"

#include <QImageReader>
#include <QTest>

class tst_CategoryIcon : public QObject
{
    Q_OBJECT

private slots:
    void metrics_data();
    void metrics();
    void tilePerKind();
    void everyOfferedPictureIsThere();
};

void tst_CategoryIcon::metrics_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("smart");
    QTest::addColumn<qreal>("corner");
    QTest::addColumn<qreal>("imagePadding");
    QTest::addColumn<qreal>("emojiSize");
    QTest::addColumn<qreal>("badgeSide");
    QTest::addColumn<qreal>("badgePadding");
    QTest::addColumn<qreal>("badgeCorner");
    QTest::addColumn<qreal>("ring");

    // Most measures are fractions of the width. For 96 the ring is 96 / 16 = 6 and the picture
    // padding 96 / 4.57 = 21.0. The corner is half the width (48) for a plain category, a full
    // circle, and a quarter (24) for a smart one.
    QTest::newRow("sheet, plain") << 96.0 << false << 48.0 << 21.0 << 45.1 << 23.8 << 2.33 << 7.75 << 6.0;
    QTest::newRow("sheet, smart") << 96.0 << true << 24.0 << 21.0 << 64.0 << 23.8 << 2.33 << 7.75 << 6.0;
    QTest::newRow("row, smart") << 32.0 << true << 8.0 << 7.0 << 21.3 << 12.3 << 1.2 << 4.0 << 2.0;
    // Above 62 points the badge stops growing, its ring does not.
    QTest::newRow("large") << 200.0 << true << 50.0 << 43.8 << 133.3 << 23.8 << 2.33 << 7.75 << 12.5;
}

void tst_CategoryIcon::metrics()
{
    QFETCH(qreal, width);
    QFETCH(bool, smart);
    QFETCH(qreal, corner);
    QFETCH(qreal, imagePadding);
    QFETCH(qreal, emojiSize);
    QFETCH(qreal, badgeSide);
    QFETCH(qreal, badgePadding);
    QFETCH(qreal, badgeCorner);
    QFETCH(qreal, ring);
    const CategoryIconMetrics m = CategoryIconMetrics::forWidth(width, smart);
    // The worked figures are given to one or two decimals.
    auto near = [](qreal actual, qreal expected) { return qAbs(actual - expected) < 0.06; };
    QVERIFY2(near(m.cornerRadius, corner), qPrintable(QString::number(m.cornerRadius)));
    QVERIFY2(near(m.imagePadding, imagePadding), qPrintable(QString::number(m.imagePadding)));
    QVERIFY2(near(m.emojiPointSize, emojiSize), qPrintable(QString::number(m.emojiPointSize)));
    QVERIFY2(near(m.badgeSide, badgeSide), qPrintable(QString::number(m.badgeSide)));
    QVERIFY2(near(m.badgePadding, badgePadding), qPrintable(QString::number(m.badgePadding)));
    QVERIFY2(near(m.badgeCornerRadius, badgeCorner), qPrintable(QString::number(m.badgeCornerRadius)));
    QVERIFY2(near(m.ringWidth, ring), qPrintable(QString::number(m.ringWidth)));
    // The emoji padding has no column because it is an eighth of the width in every row: 96 gives
    // 12, 32 gives 4.
    QVERIFY(near(m.emojiPadding, width * 0.125));
}

void tst_CategoryIcon::tilePerKind()
{
    RecipeCategoryImageView view;
    view.setWidth(96);
    view.setSelectedColorHex(0x357AF6);

    view.setSelectedImage(CategoryValues::imageMap(RecipeCategory::ImageKind::systemImage(QStringLiteral("clock"))));
    QVERIFY(!view.showsEmoji());
    QCOMPARE(view.tileColor(), QColor(0x35, 0x7A, 0xF6));
    // Only the start of the address is compared; what follows the name is left open.
    QVERIFY(view.imageSource().toString().startsWith(u"image://symbol/clock/"));

    view.setSelectedImage(CategoryValues::imageMap(RecipeCategory::ImageKind::categoryImage(7)));
    QVERIFY(view.imageSource().toString().startsWith(u"image://categoryicon/7/"));
    // The same padding as in the metrics table, here taken at full precision from the view's width
    // of 96.
    QCOMPARE(view.contentPadding(), 96 / 4.57);

    // A number without a picture leaves the coloured tile empty.
    view.setSelectedImage(CategoryValues::imageMap(RecipeCategory::ImageKind::categoryImage(500)));
    // The number has no picture, so the source must be empty, while the tile keeps its colour.
    QVERIFY(view.imageSource().isEmpty());
    QCOMPARE(view.tileColor(), QColor(0x35, 0x7A, 0xF6));

    // An emoji sits on a pale tint: 40 % of the colour over white.
    view.setSelectedImage(CategoryValues::imageMap(RecipeCategory::ImageKind::emoji(QStringLiteral("Soup.Title"))));
    QVERIFY(view.showsEmoji());
    QCOMPARE(view.emoji(), QStringLiteral("Soup.Title")); // never looked up as a text key
    // White contributes 255 * 0.6 = 153 to each channel. With 0x35 = 53 the red channel is 153 +
    // 21.2, rounded to 174; green comes to 202 and blue to 251.
    QCOMPARE(view.tileColor(), QColor(qRound(153 + 0x35 * 0.4), qRound(153 + 0x7A * 0.4), qRound(153 + 0xF6 * 0.4)));
    // An emoji has its own padding, 96 / 8 = 12, instead of the 21.0 used for a picture.
    QCOMPARE(view.contentPadding(), 12.0);
}

void tst_CategoryIcon::everyOfferedPictureIsThere()
{
    // Numbers start at 1. Each offered one is decoded and not just looked up, so a damaged file or
    // a missing image plugin fails here with the path and the reader's reason.
    for (int number = 1; number <= CategoryIcons::offeredCount; ++number) {
        const QString path = CategoryIcons::path(number);
        QVERIFY2(!path.isEmpty(), qPrintable(QString::number(number)));
        QImageReader reader(path);
        // The size must be set before read() to take effect.
        reader.setScaledSize(QSize(48, 48));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    }
    // Numbers just outside the range must give an empty path, which is how a missing picture is
    // recognised.
    QVERIFY(CategoryIcons::path(0).isEmpty());
    QVERIFY(CategoryIcons::path(121).isEmpty());
}

QTEST_MAIN(tst_CategoryIcon)
#include "tst_CategoryIcon.moc"

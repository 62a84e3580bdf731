// Colours from hex numbers, the named colour table, and rounded-corner outlines.
#include "Theme/CornerRadiusShape.h"
#include "Theme/CornerRadiusStyle.h"
#include "Theme/HexColor.h"
#include "Theme/NamedColor.h"
#include "Theme/Theme.h"

#include <QSignalSpy>
#include <QTest>
#include <limits>

// The tests fall into three groups: colours from numbers, colours and pictures by name, and
// rounded or cropped shapes. Each case builds its own objects, so no appearance set in one test
// leaks into another.
class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void hexColor_data();
    void hexColor();
    void hexFromQmlNumbers_data();
    void hexFromQmlNumbers();
    void namedColorsFollowTheAppearance();
    void assetColors();
    void cornerOutline_data();
    void cornerOutline();
    void stretchedPictureFillsItsFrame_data();
    void stretchedPictureFillsItsFrame();
    void clippedPictureLosesOnlyItsRoundedCorners();
};

// The expected channels are written as byte / 255, so a row can be checked against its hex digits
// by eye.
void tst_Theme::hexColor_data()
{
    QTest::addColumn<quint64>("hex");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");

    QTest::newRow("black") << quint64(0x000000) << 1.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("white") << quint64(0xFFFFFF) << 1.0 << 1.0 << 1.0 << 1.0;
    // Three different bytes show a swapped channel at once: FF is 1.0, 3B is 59 and 30 is 48.
    QTest::newRow("channels in order") << quint64(0xFF3B30) << 1.0 << 1.0 << 59 / 255.0 << 48 / 255.0;
    QTest::newRow("bit 24 ignored") << quint64(0x1FF3B30) << 1.0 << 1.0 << 59 / 255.0 << 48 / 255.0;
    // The column is quint64 because this value does not fit in 32 bits. Only the low 24 bits,
    // FF3B30, decide the colour.
    QTest::newRow("high bits ignored") << quint64(0xFFFFFFFF00FF3B30) << 1.0 << 1.0 << 59 / 255.0 << 48 / 255.0;
    QTest::newRow("alpha leaves channels") << quint64(0x007AFF) << 0.4 << 0.0 << 122 / 255.0 << 1.0;
    // With alpha 0 the channels still keep their values, so they are not multiplied by the alpha.
    QTest::newRow("transparent") << quint64(0x123456) << 0.0 << 0x12 / 255.0 << 0x34 / 255.0 << 0x56 / 255.0;
}

void tst_Theme::hexColor()
{
    QFETCH(quint64, hex);
    QFETCH(double, alpha);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);

    const QColor color = HexColor::color(hex, alpha);
    QVERIFY(color.isValid());
    // The spec is checked as well as the channels, because QColor can hold the same colour in
    // other forms, such as extended RGB.
    QCOMPARE(color.spec(), QColor::Rgb);
    // QColor keeps 16 bits per channel; a byte divided by 255 fits exactly.
    QCOMPARE(color.redF(), float(red));
    // QCOMPARE wants both sides of one type, and greenF returns a float, so the expected double is
    // narrowed first.
    QCOMPARE(color.greenF(), float(green));
    QCOMPARE(color.blueF(), float(blue));
    // Alpha is compared with a tolerance because alphaF returns a float: 0.4 as a float differs
    // slightly from 0.4 as a double.
    QVERIFY(qAbs(color.alphaF() - alpha) < 1e-4);
}

// QML numbers are doubles, so the input here is a double rather than the integer of hexColor_data.
void tst_Theme::hexFromQmlNumbers_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QRgb>("expected");

    QTest::newRow("plain") << double(0xFF3B30) << QRgb(0xFFFF3B30);
    // The number is above 32 bits but far below 2^53, so a double holds it exactly and the low 24
    // bits survive the trip.
    QTest::newRow("above 24 bits") << double(0x7F00FF3B30) << QRgb(0xFFFF3B30);
    // C++ leaves the conversion of a negative or NaN double to an unsigned integer undefined, so
    // these inputs need an answer of their own: opaque black.
    QTest::newRow("negative gives black") << -5.0 << QRgb(0xFF000000);
    QTest::newRow("not a number gives black") << std::numeric_limits<double>::quiet_NaN() << QRgb(0xFF000000);
}

void tst_Theme::hexFromQmlNumbers()
{
    QFETCH(double, number);
    QFETCH(QRgb, expected);
    Theme theme(nullptr);
    // No alpha is passed, and the expected values all begin with FF, so the default is opaque.
    QCOMPARE(theme.hex(number).rgba(), expected);
}

void tst_Theme::namedColorsFollowTheAppearance()
{
    Theme theme(nullptr);
    QSignalSpy changed(&theme, &Theme::appearanceChanged);

    // A new theme starts in the light appearance, with black labels on a white background.
    QCOMPARE(theme.label(), QColor(Qt::black));
    QCOMPARE(theme.systemBackground(), QColor(Qt::white));
    // The grey is kept by value before the switch. The later check asks just that the dark grey
    // differs, so its exact shade may change without breaking this test.
    const QColor lightGray4 = theme.systemGray4();

    theme.setDark(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(theme.label(), QColor(Qt::white));
    QCOMPARE(theme.systemBackground(), QColor(Qt::black));
    QVERIFY(theme.systemGray4() != lightGray4);

    // Setting the same appearance again must not signal, since bindings on the colours would be
    // evaluated again for nothing.
    theme.setDark(true);
    QCOMPARE(changed.count(), 1);

    // Every colour of the table has a value in both appearances.
    for (int c = int(NamedColor::label); c <= int(NamedColor::appSplashBackground); ++c) {
        // The loop walks the enum as integers from label to appSplashBackground. It relies on the
        // values being contiguous, and a colour declared outside these two ends would not be
        // tested.
        QVERIFY(NamedColors::value(NamedColor(c), Appearance::light).isValid());
        QVERIFY(NamedColors::value(NamedColor(c), Appearance::dark).isValid());
    }
}

void tst_Theme::assetColors()
{
    Theme theme(nullptr);
    QCOMPARE(theme.assetColor(QStringLiteral("AccentColor")), theme.accent());
    QCOMPARE(theme.assetColor(QStringLiteral("AppSplashBackground")), theme.splashBackground());
    // The lookup returns an optional, so a missing name can be told apart from a colour.
    QVERIFY(NamedColors::asset(QStringLiteral("AccentColorLight"), Appearance::dark).has_value());

    // A name the catalogue lacks gives no colour, so a tint set from it stays unset.
    QVERIFY(!NamedColors::asset(QStringLiteral("accentcolor"), Appearance::light).has_value());
    // Theme turns the missing optional into an invalid QColor, which is the form that QML callers
    // get.
    QVERIFY(!theme.assetColor(QStringLiteral("NoSuchColor")).isValid());
    // System colours are not asset colours.
    QVERIFY(!NamedColors::asset(QStringLiteral("label"), Appearance::light).has_value());

    // This needs a picture with that name among the resources the test runs with. An unknown name
    // gives an empty result instead of a path to nothing.
    QVERIFY(theme.asset(QStringLiteral("recipe_thumb")).isValid());
    QVERIFY(theme.asset(QStringLiteral("no_such_image")).isEmpty());
}

// "corners" is a bit mask built by joining corner values with |, and 0 means that no corner is
// rounded.
void tst_Theme::cornerOutline_data()
{
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<int>("corners");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");

    using C = CornerRadiusShape;
    // A 100 x 40 rectangle; points just inside each corner tell whether it is rounded.
    const QPointF topLeft(1, 1), topRight(99, 1), bottomLeft(1, 39), bottomRight(99, 39);
    // With radius 10 the arc's centre is (10, 10). The point (1, 1) lies about 12.7 from it,
    // beyond the radius, so it is cut off.
    QTest::newRow("top corners: top left cut") << 10.0 << (C::topLeft | C::topRight) << topLeft << false;
    QTest::newRow("top corners: top right cut") << 10.0 << (C::topLeft | C::topRight) << topRight << false;
    QTest::newRow("top corners: bottom left square") << 10.0 << (C::topLeft | C::topRight) << bottomLeft << true;
    QTest::newRow("top corners: bottom right square") << 10.0 << (C::topLeft | C::topRight) << bottomRight << true;
    QTest::newRow("no corners: plain rectangle") << 10.0 << 0 << topLeft << true;
    // The cast is needed because a test row must hold the column's exact type. Two corners joined
    // with | are already an int, but a single one is still the enum.
    QTest::newRow("bottom right only") << 10.0 << int(C::bottomRight) << bottomRight << false;
    QTest::newRow("bottom right only keeps top left") << 10.0 << int(C::bottomRight) << topLeft << true;
    // An unbounded radius is cut to half the shorter side: a capsule 40 high.
    const qreal unbounded = std::numeric_limits<qreal>::infinity();
    // The radius becomes 20, with the arc's centre at (20, 20). The point (2, 5) is about 23.4
    // away and falls outside, while (1, 20) in the next row is 19 away and stays inside.
    QTest::newRow("capsule: point on the rounded end") << unbounded << int(C::allCorners) << QPointF(2, 5) << false;
    QTest::newRow("capsule: middle of the end") << unbounded << int(C::allCorners) << QPointF(1, 20) << true;
    QTest::newRow("capsule: straight edge") << unbounded << int(C::allCorners) << QPointF(50, 1) << true;
}

void tst_Theme::cornerOutline()
{
    QFETCH(qreal, radius);
    QFETCH(int, corners);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);

    const CornerRadiusShape shape(radius, corners);
    const QPainterPath path = shape.path(QRectF(0, 0, 100, 40));
    QCOMPARE(path.contains(point), inside);
    // Rounding must not shrink the outline: even the capsule still touches all four sides of the
    // rectangle.
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 100, 40));
}

void tst_Theme::stretchedPictureFillsItsFrame_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("frame");

    // The picture is scaled by 0.6 to 180 x 60 and the middle 60 columns are kept. They come from
    // source columns 100 to 199, exactly the green third.
    QTest::newRow("wide picture in a square") << QSize(300, 100) << QSize(60, 60);
    // Here the width decides: a scale of 0.8 gives 80 x 320, and the rows above and below the
    // middle 60 are lost.
    QTest::newRow("tall picture in a wide frame") << QSize(100, 400) << QSize(80, 60);
    QTest::newRow("small picture grows") << QSize(10, 10) << QSize(124, 124);
}

void tst_Theme::stretchedPictureFillsItsFrame()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, frame);

    // Left third red, middle third green, right third blue (or top to bottom for a tall one).
    QImage image(picture, QImage::Format_RGB32);
    // A square picture counts as wide, so the 10 x 10 one is striped from left to right.
    const bool wide = picture.width() >= picture.height();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Multiplying before the integer division keeps the thirds right: for a width of 300,
            // x 99 gives 0, x 100 gives 1 and x 200 gives 2.
            const int third = wide ? x * 3 / picture.width() : y * 3 / picture.height();
            image.setPixel(x, y, third == 0 ? 0xFFFF0000 : third == 1 ? 0xFF00FF00 : 0xFF0000FF);
        }
    }
    const QImage result = CornerRadiusStyle::stretched(image, frame);
    QCOMPARE(result.size(), frame);
    // Centred: the middle of the frame shows the middle of the picture.
    QCOMPARE(result.pixel(frame.width() / 2, frame.height() / 2), QRgb(0xFF00FF00));
    // This holds for a row whose crop removes the red and blue stripes. The 10 x 10 picture keeps
    // both, so the check cannot run for all rows. The limit of 200 leaves room for colours blended
    // at the edges by scaling.
    if (picture == QSize(300, 100)) {
        // A wide picture in a square loses its left and right edges: no red, no blue.
        for (int x = 0; x < frame.width(); ++x)
            QCOMPARE(qGreen(result.pixel(x, frame.height() / 2)) > 200, true);
    }
    QVERIFY(CornerRadiusStyle::stretched(QImage(), frame).isNull());
    // A default QSize is -1 x -1, so an invalid frame gives a null image just as a null picture
    // does.
    QVERIFY(CornerRadiusStyle::stretched(image, QSize()).isNull());
}

void tst_Theme::clippedPictureLosesOnlyItsRoundedCorners()
{
    QImage image(QSize(80, 60), QImage::Format_RGB32);
    image.fill(Qt::red);
    using C = CornerRadiusShape;
    // The source format has no alpha, so the result must be in a format that has one for the cut
    // corners to be transparent.
    const QImage result = CornerRadiusStyle::clipped(image, 10, C::topLeft | C::topRight);
    QCOMPARE(result.size(), image.size());
    // The corner pixel lies about 13.4 from the arc's centre with radius 10. It is wholly outside,
    // so its alpha is exactly 0 even with smoothed edges.
    QCOMPARE(qAlpha(result.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(result.pixel(79, 0)), 0);
    // The bottom corners are not in the mask, so their outermost pixels stay opaque red.
    QCOMPARE(result.pixel(0, 59), QRgb(0xFFFF0000));
    QCOMPARE(result.pixel(79, 59), QRgb(0xFFFF0000));
    QCOMPARE(result.pixel(40, 30), QRgb(0xFFFF0000));
}

// Colours, paths and images work without a GUI application, so this test needs no display. A test
// that opens a window here would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(tst_Theme)
#include "tst_Theme.moc"

/*
 * Draws a striped picture, puts it through RecipeThumbnailProvider and reads single pixels to see
 * which part of it survived. Some slots call the static thumbnail() directly and need no store.
 * The others work on the two recipes that initTestCase writes, one with a picture and one without.
 * They take the image address from RecipeRowListModel and fetch it either through request() or
 * through a real ListView in a QmlScene.
 */
#include "../store/StoreFixture.h"
#include "../ui/QmlScene.h"
#include "VisualItems.h"

#include "Lists/RecipeRowListModel.h"
#include "Lists/RecipeThumbnailProvider.h"

#include <QBuffer>
#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QSignalSpy>

// Links the statically built QML module into the test; without it "import Hearthwise" in the scene
// below finds nothing.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using namespace StoreFixture;

namespace {

// Top third red, middle third green, bottom third blue.
QByteArray stripes(int width, int height, const char *format = "PNG")
{
    // RGB32 carries no transparency, so the clear corners in roundsTheCorners can come only from
    // the provider.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Integer division sets the bands: at height 300 rows 0-99 are red, 100-199 green and
        // 200-299 blue. A height that is no multiple of 3 leaves the extra rows to blue.
        const QRgb colour = y < height / 3 ? qRgb(255, 0, 0) : y < 2 * height / 3 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colour);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// Thumbnails come from the store, cover their frame without distortion, fall back to
// the asset, and reach QML through the image provider.
class tst_RecipeThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coversTheFrameWithoutSqueezing_data();
    void coversTheFrameWithoutSqueezing();
    void roundsTheCorners();
    void fallsBackToTheAsset_data();
    void fallsBackToTheAsset();
    void servesTheStoredPictureOffTheMainThread();
    void qmlThumbnailReachesReady_data();
    void qmlThumbnailReachesReady();

private:
    // Fetches one image the way the QML engine does, by the id after the provider's name; a null
    // image means a timeout or no texture.
    QImage request(const QString &id, const QSize &size);

    std::shared_ptr<CoreDataService> m_service;
    // Both are filled in initTestCase and then only read, so the slots do not depend on each
    // other's order.
    Recipe m_pictured;
    Recipe m_bare;
};

void tst_RecipeThumbnails::initTestCase()
{
    m_service = loadedService();
    QVERIFY(m_service);
    m_pictured = recipe(QStringLiteral("Pictured"));
    m_pictured.thumbnailData = stripes(300, 300);
    m_bare = recipe(QStringLiteral("Bare"));
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, {m_pictured, m_bare}); }));
    // A failure in initTestCase keeps Qt Test from running the other slots, so they can rely on
    // the picture being loadable from the store.
    QVERIFY(m_service->loadThumbnail(m_pictured).has_value());
}

void tst_RecipeThumbnails::coversTheFrameWithoutSqueezing_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("format");
    // Covering 80x60 scales by the larger of 80/90 and 60/600, giving about 80x533. The 60 rows
    // kept from the middle match source rows 266 to 333, all within the green band (200-399).
    QTest::newRow("portrait") << QSize(90, 600) << QByteArray("PNG");
    QTest::newRow("panorama") << QSize(900, 90) << QByteArray("PNG");
    // Scaled to 80x80 and cut by 10 rows at top and bottom, which leaves about 17 rows of red and
    // of blue around the green.
    QTest::newRow("square") << QSize(300, 300) << QByteArray("PNG");
    // A format told by no signature the app knows is still read, by the reader's own guess.
    QTest::newRow("bmp") << QSize(300, 300) << QByteArray("BMP");
}

void tst_RecipeThumbnails::coversTheFrameWithoutSqueezing()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, format);
    const QImage image = RecipeThumbnailProvider::thumbnail(
        stripes(picture.width(), picture.height(), format.constData()), QSize(80, 60), 0);
    QCOMPARE(image.size(), QSize(80, 60));
    // The middle of the picture is in the middle of the frame.
    QCOMPARE(QColor(image.pixel(40, 30)), QColor(0, 255, 0));
    if (picture.height() > picture.width()) {
        // A portrait picture is cut at top and bottom: no red or blue band is left.
        QCOMPARE(QColor(image.pixel(40, 1)), QColor(0, 255, 0));
        QCOMPARE(QColor(image.pixel(40, 58)), QColor(0, 255, 0));
    } else {
        // The panorama keeps its full height and loses its sides, the square loses only a little,
        // so both outer bands still show.
        QCOMPARE(QColor(image.pixel(40, 1)), QColor(255, 0, 0));
        QCOMPARE(QColor(image.pixel(40, 58)), QColor(0, 0, 255));
    }
}

void tst_RecipeThumbnails::roundsTheCorners()
{
    const QImage image = RecipeThumbnailProvider::thumbnail(stripes(300, 300), QSize(80, 60), 10);
    // With a radius of 10 the arc's centre is at (10, 10). Pixel (0, 0) comes no nearer to it than
    // 9 x 1.41 = 12.7, so it is fully clear even with smoothed edges.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(79, 59)), 0);
    QCOMPARE(qAlpha(image.pixel(40, 30)), 255);
}

void tst_RecipeThumbnails::fallsBackToTheAsset_data()
{
    QTest::addColumn<std::optional<QByteArray>>("bytes");
    QTest::newRow("none") << std::optional<QByteArray>();
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray());
    QTest::newRow("not a picture") << std::optional<QByteArray>(QByteArrayLiteral("<html>not a picture</html>"));
}

void tst_RecipeThumbnails::fallsBackToTheAsset()
{
    QFETCH(std::optional<QByteArray>, bytes);
    const QImage asset = RecipeThumbnailProvider::fallback(QSize(80, 60));
    QVERIFY(!asset.isNull());
    const QImage image = RecipeThumbnailProvider::thumbnail(bytes, QSize(80, 60), 0);
    QCOMPARE(image.size(), QSize(80, 60));
    // Both sides are brought to one pixel format, as images in different formats can compare
    // unequal although they look the same.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
        RecipeThumbnailProvider::thumbnail(std::nullopt, QSize(80, 60), 0).convertToFormat(QImage::Format_ARGB32));
}

QImage tst_RecipeThumbnails::request(const QString &id, const QSize &size)
{
    RecipeThumbnailProvider provider([this] { return m_service; });
    // The caller owns the response. It is declared after the provider and so is destroyed before
    // it.
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    // wait() runs the event loop, which lets a signal from another thread arrive; after five
    // seconds it gives up.
    if (!finished.wait(5000))
        return {};
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

void tst_RecipeThumbnails::servesTheStoredPictureOffTheMainThread()
{
    RecipeRowListModel model;
    model.apply({*RecipeRowViewModel::make(m_pictured), *RecipeRowViewModel::make(m_bare)});
    // The engine passes a provider only what follows this prefix, so the test cuts it off before
    // calling the provider itself.
    const QString prefix = QStringLiteral("image://thumb/");
    const QString pictured = model.data(model.index(0), RecipeRowListModel::ThumbnailRole).toString().mid(prefix.size());
    const QImage image = request(pictured, QSize(80, 60));
    QCOMPARE(image.size(), QSize(80, 60));
    QCOMPARE(QColor(image.pixel(40, 30)), QColor(0, 255, 0));

    // A recipe without a picture still has an id to ask for; the answer must equal what
    // thumbnail() makes of no bytes.
    const QString bare = model.data(model.index(1), RecipeRowListModel::ThumbnailRole).toString().mid(prefix.size());
    QCOMPARE(request(bare, QSize(80, 60)).convertToFormat(QImage::Format_ARGB32),
        RecipeThumbnailProvider::thumbnail(std::nullopt, QSize(80, 60), 0).convertToFormat(QImage::Format_ARGB32));
    // A malformed id is no crash and no store read: the asset.
    QVERIFY(!request(QStringLiteral("not-an-id/1"), QSize(80, 60)).isNull());
}

void tst_RecipeThumbnails::qmlThumbnailReachesReady_data()
{
    QTest::addColumn<bool>("pictured");
    QTest::addColumn<bool>("ownProvider");
    QTest::newRow("stored picture") << true << true;
    QTest::newRow("asset") << false << true;
    // As the app's screens have it: the provider comes with the first thumbnail.
    QTest::newRow("provider installed on first use") << false << false;
}

void tst_RecipeThumbnails::qmlThumbnailReachesReady()
{
    QFETCH(bool, pictured);
    QFETCH(bool, ownProvider);
    // Declared before the scene so that it outlives it: a context property does not take ownership
    // of the model.
    RecipeRowListModel model;
    model.apply({*RecipeRowViewModel::make(pictured ? m_pictured : m_bare)});
    QmlScene scene;
    // The engine takes ownership of the provider, hence the plain new. It has to be registered
    // before load() creates the rows that ask for images.
    if (ownProvider)
        scene.engine().addImageProvider(QLatin1String(RecipeThumbnailProvider::providerId),
            new RecipeThumbnailProvider([this] { return m_service; }));
    scene.engine().rootContext()->setContextProperty(QStringLiteral("rows"), &model);
    QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                        "ListView { width: 300; height: 200; model: rows\n"
                        "  delegate: PlainRecipeRow { width: 300; name: model.name; cookingTime: model.cookingTime;"
                        " thumbnail: model.thumbnail } }"),
        qPrintable(scene.errors()));
    QQuickItem *thumbnail = nullptr;
    // The ListView creates its delegates some time after loading, so the search is repeated until
    // the item turns up.
    QTRY_VERIFY((thumbnail = VisualItems::find(scene.window(), QStringLiteral("recipeRowThumbnail"))));
    QTRY_COMPARE(thumbnail->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(thumbnail->width(), 80.0);
    QCOMPARE(thumbnail->height(), 60.0);
    QVERIFY(thumbnail->property("source").toString().startsWith(u"image://thumb/"));
}

QTEST_MAIN(tst_RecipeThumbnails)
#include "tst_RecipeThumbnails.moc"

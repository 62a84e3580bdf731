#include "Host/PngEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

using namespace Widgets;

namespace {

// Noise in every channel, alpha included when the format has one: every pixel differs,
// so a swapped channel, a lost row or a premultiplied value shows.
QImage noise(QSize size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(20261229);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate();
    }
    return image.convertToFormat(format);
}

} // namespace

class tst_PngEncoder : public QObject
{
    Q_OBJECT

private slots:
    // What a widget's window grab gives (premultiplied, or opaque), odd sizes included:
    // the file is a PNG that Qt's reader recognises by its content and decodes to the
    // same pixels, with an alpha channel only when the picture had one.
    void decodesToThePicturesPixels_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("premultiplied, a widget's size") << noise({364, 170}, QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("premultiplied RGBA, odd size") << noise({171, 77}, QImage::Format_RGBA8888_Premultiplied);
        QTest::newRow("straight alpha") << noise({33, 9}, QImage::Format_ARGB32);
        QTest::newRow("opaque") << noise({715, 338}, QImage::Format_RGB32);
        QTest::newRow("opaque, one pixel") << noise({1, 1}, QImage::Format_RGB32);
        QTest::newRow("grey") << noise({20, 3}, QImage::Format_Grayscale8);
    }

    void decodesToThePicturesPixels()
    {
        QFETCH(QImage, picture);
        const std::optional<QByteArray> bytes = PngEncoder::encode(picture);
        QVERIFY(bytes);
        QVERIFY(bytes->startsWith("\x89PNG\r\n\x1A\n"));
        QBuffer buffer;
        buffer.setData(*bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage decoded = reader.read();
        QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(decoded.size(), picture.size());
        QCOMPARE(decoded.hasAlphaChannel(), picture.hasAlphaChannel());
        // The file says its colours are sRGB, which is what the window drew in.
        QCOMPARE(decoded.colorSpace(), QColorSpace(QColorSpace::SRgb));
        const QImage::Format straight = picture.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
        QImage pixels = decoded.convertToFormat(straight);
        pixels.setColorSpace(picture.colorSpace());
        QCOMPARE(pixels, picture.convertToFormat(straight));
    }

    void anEmptyPictureIsNotEncoded()
    {
        QCOMPARE(PngEncoder::encode(QImage()), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(tst_PngEncoder)
#include "tst_PngEncoder.moc"

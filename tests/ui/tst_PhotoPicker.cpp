// Decoding a picked photo: upright by its EXIF orientation, refused when it
// claims a huge size or is damaged, and handed over before the picker closes.
#include "Photos/PhotoDecoder.h"
#include "Photos/PhotoPickerController.h"

#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>

namespace {

// Computes the checksum that closes a PNG chunk, one bit at a time from the lowest. The term 0u -
// (crc & 1u) is all ones when the low bit is set and zero otherwise, so it masks the polynomial in
// or out without a branch. Empty input gives 0, the inverse of the starting value.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        // The cast matters where char is signed: a byte of 0xFF would otherwise widen to
        // 0xFFFFFFFF and disturb the upper 24 bits too.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores integers with the most significant byte first: 40000 is 0x9C40 and becomes 00 00 9C
// 40.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. An IEND chunk without
// data is thus 12 bytes: a zero length, four letters and the checksum.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A well-formed PNG that claims 40000 x 40000 pixels in colour: decoding it
// would need more than six gigabytes.
QByteArray pngClaimingHugeSize()
{
    QByteArray header = bigEndian(40000) + bigEndian(40000);
    header += QByteArray::fromHex("0806000000"); // 8 bits, RGBA, deflate, no filter, no interlace
    const QByteArray zlib = qCompress(QByteArray(64, '\0')).mid(4); // drop Qt's length prefix
    return QByteArray::fromHex("89504E470D0A1A0A") + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
           + pngChunk("IEND", {});
}

// A 40 x 20 JPEG, red on the left half and blue on the right, whose EXIF block
// says it must be turned 90 degrees clockwise to be upright (orientation 6).
QByteArray jpegRotatedByExif()
{
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 20, Qt::red);
    painter.fillRect(20, 0, 20, 20, Qt::blue);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    // TIFF header (big-endian), one IFD entry: Orientation (0x0112), SHORT, 1, value 6.
    const QByteArray tiff = QByteArray::fromHex("4D4D002A00000008" "0001" "011200030000000100060000" "00000000");
    // The explicit 6 keeps both zero bytes after the letters; without it the array would end at
    // the first zero.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("FFE1");
    // A JPEG segment length is big-endian and counts its own two bytes but not the marker: 6 + 26
    // bytes of EXIF data make 34, written as 00 22.
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    segment += exif;
    // The new segment goes right behind the two-byte start marker, ahead of everything the encoder
    // wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Returns an empty path if the file cannot be opened or takes fewer bytes than given. Empty input
// still makes an empty file, since 0 written equals its size. The QFile closes on return, so the
// content is flushed before the caller uses the path.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray validPng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class tst_PhotoPicker : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the data functions and tests, some of which write into the directory; a failure
    // here stops the whole run.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void exifOrientationApplied();
    void refused_data();
    void refused();
    void pickHandsOverThenCloses();
    void failedPickOnlyCloses_data();
    void failedPickOnlyCloses();
    void destroyedWhileDecodingDropsTheResult();

private:
    // Shared by all the tests, so each file written needs a name of its own.
    QTemporaryDir m_dir;
};

// Turning either way gives 20 x 40, so only the colours prove the direction. Pixel (10, 5) of the
// result comes from (5, 9) of the stored picture, in the red half, and (10, 35) from (35, 9), in
// the blue half. The limits 200 and 60 leave room for JPEG loss.
void tst_PhotoPicker::exifOrientationApplied()
{
    const QString path = write(m_dir, "rotated.jpg", jpegRotatedByExif());
    const PhotoDecoder::Result result = PhotoDecoder::decode(path);
    QVERIFY2(!result.image.isNull(), qPrintable(result.error));
    QCOMPARE(result.image.size(), QSize(20, 40));
    // Turned clockwise: the left half (red) is now on top.
    const QColor top = result.image.pixelColor(10, 5);
    const QColor bottom = result.image.pixelColor(10, 35);
    QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 60, qPrintable(bottom.name()));
}

void tst_PhotoPicker::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("claims a huge size") << pngClaimingHugeSize();
    // The EXIF segment ends at byte 38, so it survives the cut whole and only what follows is
    // incomplete.
    QTest::newRow("cut off") << jpegRotatedByExif().left(200);
    QTest::newRow("not an image") << QByteArray("<html>not a photo</html>");
    QTest::newRow("empty") << QByteArray();
}

void tst_PhotoPicker::refused()
{
    QFETCH(QByteArray, bytes);
    // The data tag keeps the rows' files apart, and without an extension the name gives no hint of
    // a format.
    const QString path = write(m_dir, QStringLiteral("refused-%1").arg(QTest::currentDataTag()), bytes);
    const PhotoDecoder::Result result = PhotoDecoder::decode(path);
    QVERIFY(result.image.isNull());
    QVERIFY(!result.error.isEmpty());
}

void tst_PhotoPicker::pickHandsOverThenCloses()
{
    const QString path = write(m_dir, "photo.png", validPng(64, 48));
    PhotoPickerController picker;
    QStringList order;
    QImage handed;
    connect(&picker, &PhotoPickerController::selectedImageEdited, this, [&](const QImage &image) {
        order << "image";
        handed = image;
        QVERIFY(QThread::currentThread() == thread());
    });
    connect(&picker, &PhotoPickerController::finished, this, [&] { order << "finished"; });

    picker.pick(QUrl::fromLocalFile(path));
    QVERIFY(picker.isLoading());
    // Comparing the whole list checks the order and also that neither signal came twice up to this
    // point.
    QTRY_COMPARE(order, (QStringList{"image", "finished"}));
    QCOMPARE(handed.size(), QSize(64, 48));
    QVERIFY(!picker.isLoading());
}

void tst_PhotoPicker::failedPickOnlyCloses_data()
{
    QTest::addColumn<QUrl>("file");

    QTest::newRow("huge") << QUrl::fromLocalFile(write(m_dir, "huge.png", pngClaimingHugeSize()));
    QTest::newRow("corrupt") << QUrl::fromLocalFile(write(m_dir, "corrupt.jpg", jpegRotatedByExif().left(200)));
    QTest::newRow("missing") << QUrl::fromLocalFile(m_dir.filePath("absent.png"));
    QTest::newRow("not a local file") << QUrl("https://example.com/photo.jpg");
}

void tst_PhotoPicker::failedPickOnlyCloses()
{
    QFETCH(QUrl, file);
    PhotoPickerController picker;
    QSignalSpy image(&picker, &PhotoPickerController::selectedImageEdited);
    QSignalSpy finished(&picker, &PhotoPickerController::finished);
    picker.pick(file);
    // Waiting for finished comes first: a count of 0 images would also hold before the pick had
    // ended.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(image.size(), 0);

    // A cancel closes too, and only once per interaction.
    picker.cancel();
    QCOMPARE(finished.size(), 2);
}

// The large picture makes it likely that decoding is still under way when the inner block destroys
// the picker. The flag lives outside that block because the lambdas refer to it, and their context
// object outlives the picker.
void tst_PhotoPicker::destroyedWhileDecodingDropsTheResult()
{
    const QString path = write(m_dir, "large.png", validPng(3000, 3000));
    bool reached = false;
    {
        PhotoPickerController picker;
        connect(&picker, &PhotoPickerController::selectedImageEdited, this, [&] { reached = true; });
        connect(&picker, &PhotoPickerController::finished, this, [&] { reached = true; });
        picker.pick(QUrl::fromLocalFile(path));
    }
    // The order matters: the pool has to run dry before events are processed, so that a late
    // result would already be queued and get delivered. Checking earlier could pass merely because
    // nothing had arrived yet.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(!reached);
}

QTEST_MAIN(tst_PhotoPicker)
#include "tst_PhotoPicker.moc"

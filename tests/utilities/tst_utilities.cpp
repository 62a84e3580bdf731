/*
 * Checks small helpers for text, versions, pictures, durations, Markdown, rich text, sorting and
 * translation lookup. Most tests take their input and exact expected result from a table filled by
 * the matching _data function, so a new case is usually one more row. Pictures are encoded in
 * memory and the random bytes come from a fixed seed, so no row depends on a file. Where a test
 * function has the same name as the helper it checks, the call needs a leading :: to reach the
 * helper.
 */
#include "Utilities/ArraySorting.h"
#include "Utilities/AttributedString.h"
#include "Utilities/DateComponents.h"
#include "Utilities/ImageFitting.h"
#include "Utilities/PictureFormat.h"
#include "Utilities/RichTextFormat.h"
#include "Utilities/StringExtensions.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

class UtilitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void camelCaseToSnakeCase_data();
    void camelCaseToSnakeCase();
    void versionDroppingPatch_data();
    void versionDroppingPatch();
    void imageFitting_data();
    void imageFitting();
    void fittedJpegIsOpaque();
    void pictureFormatFromFirstBytes_data();
    void pictureFormatFromFirstBytes();
    void dateComponents_data();
    void dateComponents();
    void timeInterval_data();
    void timeInterval();
    void timeString_data();
    void timeString();
    void markdownRuns();
    void richTextDocument_data();
    void richTextDocument();
    void sortedByKey_data();
    void sortedByKey();
    void localizedKeyFallsBackToItself();
};

void UtilitiesTest::camelCaseToSnakeCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("snake");
    QTest::newRow("plain") << "discoverEnabled" << "discover_enabled";
    // A run of capitals is one word, except that its last capital belongs to the lower-case
    // letters after it: URLList splits into url and list.
    QTest::newRow("capitals inside") << "discoverFeedURLList" << "discover_feed_url_list";
    QTest::newRow("capitals before word") << "sharePDFEnabled" << "share_pdf_enabled";
    // A digit straight after a run of capitals starts a new word, and so does the capital after
    // the digit.
    QTest::newRow("capitals before digit") << "URL2Name" << "url_2_name";
    // A digit after a lower-case letter stays with its word, so only the capital brings an
    // underscore.
    QTest::newRow("digit before capital") << "step2Timer" << "step2_timer";
    QTest::newRow("leading capital") << "ShareExtension" << "share_extension";
    QTest::newRow("all capitals") << "PDF" << "pdf";
    QTest::newRow("already snake") << "add_point" << "add_point";
    QTest::newRow("empty") << "" << "";
}

void UtilitiesTest::camelCaseToSnakeCase()
{
    QFETCH(QString, text);
    QFETCH(QString, snake);
    QCOMPARE(::camelCaseToSnakeCase(text), snake);
}

void UtilitiesTest::versionDroppingPatch_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("patch") << "1.2.0" << "1.2";
    // The last part is dropped whatever its position, so a version of two parts loses its minor
    // number.
    QTest::newRow("minor") << "1.2" << "1";
    // With no point there is nothing in front of the last part, so the result is empty and not
    // "7".
    QTest::newRow("no point") << "7" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("four parts") << "2.5.1.9" << "2.5.1";
    // The empty part after the point is the one dropped.
    QTest::newRow("trailing point") << "3." << "3";
}

void UtilitiesTest::versionDroppingPatch()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(::versionDroppingPatch(version), expected);
}

void UtilitiesTest::imageFitting_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<QSize>("expected"); // empty: nothing
    QTest::newRow("landscape") << QSize(2048, 1536) << 1.0 << 1024.0 << QSize(1024, 768);
    // The height is the larger side and becomes 1024; the width is 900 * 1024 / 3000 = 307.2,
    // which gives 307.
    QTest::newRow("portrait") << QSize(900, 3000) << 1.0 << 1024.0 << QSize(307, 1024);
    // Only a picture above the length is fitted. One that matches it gives nothing, as a smaller
    // one does.
    QTest::newRow("exactly the length") << QSize(1024, 10) << 1.0 << 1024.0 << QSize();
    QTest::newRow("smaller") << QSize(300, 200) << 1.0 << 1024.0 << QSize();
    // The larger side is measured as 2000 / 2.0 = 1000 points, below 1024, though it has more
    // pixels than that.
    QTest::newRow("measured in points") << QSize(2000, 1000) << 2.0 << 1024.0 << QSize();
    // 3000 / 2.0 = 1500 points is above the length. The result is sized in pixels: 1024 wide and
    // 1000 * 1024 / 3000 = 341.3, so 341 high.
    QTest::newRow("points above length") << QSize(3000, 1000) << 2.0 << 1024.0 << QSize(1024, 341);
    // The height would be 2 * 1024 / 5000 = 0.4 and round to nothing, so it is held at one pixel.
    QTest::newRow("thin strip keeps a pixel") << QSize(5000, 2) << 1.0 << 1024.0 << QSize(1024, 1);
    QTest::newRow("empty image") << QSize(0, 0) << 1.0 << 1024.0 << QSize();
}

void UtilitiesTest::imageFitting()
{
    QFETCH(QSize, size);
    QFETCH(qreal, pixelRatio);
    QFETCH(qreal, length);
    QFETCH(QSize, expected);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.setDevicePixelRatio(pixelRatio);

    const std::optional<QImage> fitted = aspectFittedToLargestSide(image, length);
    const std::optional<QByteArray> data = dataAspectFittedToLargestSide(image, length);
    // Both helpers must agree: when no fitting is needed, the one that encodes gives no data
    // either, so a caller has to fall back to its own picture.
    if (expected.isEmpty()) {
        QVERIFY(!fitted);
        QVERIFY(!data);
        return;
    }
    QVERIFY(fitted && data);
    QCOMPARE(fitted->size(), expected);
    // QBuffer takes a pointer to an array it may change, hence the copy of the const result.
    QByteArray jpeg = *data;
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "jpeg");
    // The reader takes the size from the JPEG itself, so this checks the encoded bytes and not
    // just the image in memory.
    QCOMPARE(reader.size(), expected);
}

void UtilitiesTest::fittedJpegIsOpaque()
{
    QImage transparent(400, 200, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    const std::optional<QByteArray> data = dataAspectFittedToLargestSide(transparent, 100);
    QVERIFY(data);
    const QImage decoded = QImage::fromData(*data, "JPEG");
    QCOMPARE(decoded.size(), QSize(100, 50));
    // JPEG has no alpha channel, so transparent pixels must be laid over a colour before encoding.
    // The margin below 255 leaves room for lossy compression.
    QVERIFY(qGray(decoded.pixel(50, 25)) > 240); // white, not black
}

namespace {

// Gives a one-colour picture in the named format, or an empty array when Qt has no writer for it.
QByteArray encoded(const char *format, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

void UtilitiesTest::pictureFormatFromFirstBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("named"); // the format a file name would suggest, set on the reader first
    QTest::addColumn<QByteArray>("format"); // empty: of no known format, left to the reader's guess
    QTest::addColumn<QSize>("decoded"); // invalid: the reader gives no picture

    const QByteArray jpeg = encoded("JPEG", {8, 6});
    const QByteArray png = encoded("PNG", {5, 7});
    const QByteArray webp = encoded("WEBP", {6, 4});
    // Without one of these writers, WebP being a separate plugin, the rows below would be built
    // from empty bytes. The check stops the table here instead.
    QVERIFY(!jpeg.isEmpty() && !png.isEmpty() && !webp.isEmpty());
    // A 1x1 GIF: Qt reads GIF but does not write it.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=");
    // The array starts uninitialized and is filled completely, 4096 / 4 = 1024 words. The fixed
    // seed gives the same bytes on every run.
    QByteArray random(4096, Qt::Uninitialized);
    QRandomGenerator(20261229).fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);

    QTest::newRow("jpeg") << jpeg << QByteArray() << QByteArray("jpeg") << QSize(8, 6);
    QTest::newRow("png") << png << QByteArray() << QByteArray("png") << QSize(5, 7);
    QTest::newRow("webp") << webp << QByteArray() << QByteArray("webp") << QSize(6, 4);
    QTest::newRow("gif") << gif << QByteArray() << QByteArray("gif") << QSize(1, 1);
    // The bytes win over the name: a reader already set to jpeg must be switched to png.
    QTest::newRow("png named as jpeg") << png << QByteArray("jpeg") << QByteArray("png") << QSize(5, 7);
    // Forty bytes are enough to recognise the format but not to decode a picture, so the format is
    // set and the read fails.
    QTest::newRow("jpeg cut after its header") << jpeg.left(40) << QByteArray() << QByteArray("jpeg") << QSize();
    QTest::newRow("png signature only") << png.left(8) << QByteArray() << QByteArray("png") << QSize();
    // The PNG signature is eight bytes long and counts only when complete; the row above has all
    // eight.
    QTest::newRow("png signature cut short") << png.left(7) << QByteArray() << QByteArray() << QSize();
    // The word WEBP fills bytes 8 to 11, after RIFF and a four-byte size, so eleven bytes end one
    // short of it.
    QTest::newRow("webp cut before its form") << webp.left(11) << QByteArray() << QByteArray() << QSize();
    // The length is passed because the bytes contain zeros, where a plain C string would end.
    QTest::newRow("riff that is no webp") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << QByteArray() << QByteArray()
                                          << QSize();
    // The literal is split after \x18 because the f of ftyp is a hexadecimal digit and would be
    // read as part of the escape.
    QTest::newRow("heic, which nothing here decodes")
        << QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24) << QByteArray() << QByteArray() << QSize();
    QTest::newRow("random bytes") << random << QByteArray() << QByteArray() << QSize();
    QTest::newRow("random bytes named as jpeg") << random << QByteArray("jpeg") << QByteArray() << QSize();
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << QSize();
}

void UtilitiesTest::pictureFormatFromFirstBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, format);
    QFETCH(QSize, decoded);
    QCOMPARE(PictureFormat::readerFormat(bytes), format);
    QCOMPARE(PictureFormat::mediaType(bytes),
        format.isEmpty() ? QStringLiteral("application/octet-stream") : QStringLiteral("image/") + QString::fromLatin1(format));

    QBuffer buffer;
    // setData() has no effect on an open buffer, so it comes before open().
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!named.isEmpty())
        reader.setFormat(named);
    // On a match this sets the format and turns off detection, so no other decoder is tried.
    // Without a match it returns false and leaves the reader as it was, including a format set
    // from the name.
    const bool restricted = PictureFormat::restrictToFormat(reader, bytes);
    QCOMPARE(restricted, !format.isEmpty());
    if (!restricted) {
        QCOMPARE(reader.format(), named);
        QVERIFY(reader.autoDetectImageFormat());
        return;
    }
    QVERIFY(!reader.autoDetectImageFormat());
    const QImage image = reader.read();
    // A recognised format is no promise of a picture: the cut JPEG gets this far and reads as a
    // null image.
    QCOMPARE(image.isNull(), !decoded.isValid());
    if (decoded.isValid())
        QCOMPARE(image.size(), decoded);
}

void UtilitiesTest::dateComponents_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QList<qint64>>("parts"); // day, hour, minute, second
    QTest::newRow("zero") << 0.0 << QList<qint64>{0, 0, 0, 0};
    QTest::newRow("fraction dropped") << 59.9 << QList<qint64>{0, 0, 0, 59};
    // 90061.5 is 86400 + 3600 + 60 + 1.5, one of each unit with the half second dropped.
    QTest::newRow("every unit") << 90061.5 << QList<qint64>{1, 1, 1, 1};
    QTest::newRow("whole hour") << 7200.0 << QList<qint64>{0, 2, 0, 0};
}

void UtilitiesTest::dateComponents()
{
    QFETCH(double, seconds);
    QFETCH(QList<qint64>, parts);
    const DateComponents components = DateComponents::fromSeconds(seconds);
    // fromSeconds() must set all four parts, zeros included, since each is dereferenced here. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QList<qint64>{*components.day, *components.hour, *components.minute, *components.second}), parts);
}

void UtilitiesTest::timeInterval_data()
{
    QTest::addColumn<DateComponents>("components");
    QTest::addColumn<double>("seconds");
    // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
    QTest::newRow("all set") << DateComponents{1, 2, 3, 4} << 93784.0;
    QTest::newRow("only minutes") << DateComponents{std::nullopt, std::nullopt, 45, std::nullopt} << 2700.0;
    // The negative hour is left out and not subtracted, so only 30 * 60 = 1800 remains. Parts that
    // are not set add nothing either.
    QTest::newRow("negative ignored") << DateComponents{std::nullopt, -1, 30, 0} << 1800.0;
    QTest::newRow("none") << DateComponents{} << 0.0;
}

void UtilitiesTest::timeInterval()
{
    QFETCH(DateComponents, components);
    QFETCH(double, seconds);
    QCOMPARE(components.timeInterval(), seconds);
}

void UtilitiesTest::timeString_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "00:00:00";
    QTest::newRow("minute and seconds") << 65.0 << "00:01:05";
    QTest::newRow("hours") << 3725.4 << "01:02:05";
    // There is no day field, so the hours run past 24: 93600 / 3600 = 26.
    QTest::newRow("a day counts as hours") << 93600.0 << "26:00:00";
    // Negative and undefined durations show as zero, so the text keeps its form.
    QTest::newRow("negative") << -5.0 << "00:00:00";
    QTest::newRow("not a number") << qQNaN() << "00:00:00";
}

void UtilitiesTest::timeString()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(::timeString(seconds), text);
}

void UtilitiesTest::markdownRuns()
{
    const AttributedString text =
        toAttributedString(QStringLiteral("Mix **well**, then *rest* — see [notes](https://example.org/n)."));
    QCOMPARE(text.plainText(), QStringLiteral("Mix well, then rest — see notes."));
    // Six runs are made here and a seventh is appended below, because the full stop after the link
    // is a run of its own.
    QList<AttributedString::Run> expected(6);
    expected[0].text = QStringLiteral("Mix ");
    expected[1].text = QStringLiteral("well");
    expected[1].bold = true;
    expected[2].text = QStringLiteral(", then ");
    expected[3].text = QStringLiteral("rest");
    expected[3].italic = true;
    expected[4].text = QStringLiteral(" — see ");
    expected.append(AttributedString::Run{});
    expected[5].text = QStringLiteral("notes");
    expected[5].link = QUrl(QStringLiteral("https://example.org/n"));
    expected[6].text = QStringLiteral(".");
    // A different count ends the test here, which keeps the indexes in the loop within both lists.
    QCOMPARE(text.runs.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(text.runs.at(i) == expected.at(i), qPrintable(text.runs.at(i).text));
}

void UtilitiesTest::richTextDocument_data()
{
    QTest::addColumn<QList<AttributedString::Run>>("runs");
    // Only the part between the fixed header and the closing brace; the test adds both.
    QTest::addColumn<QByteArray>("body");
    const auto run = [](const QString &text, AttributedString::Font font = AttributedString::Font::body) {
        AttributedString::Run made;
        made.text = text;
        made.font = font;
        return made;
    };

    // \fs counts half points, so the title is set in 20 points and the body in 12. The line break
    // inside the second run becomes \par.
    QTest::newRow("title, then a paragraph")
        << QList{run(QStringLiteral("Soup"), AttributedString::Font::title), run(QStringLiteral("\n1 cup"))}
        << QByteArray("{\\fs40\\b Soup}{\\fs24 \\par\n1 cup}");
    // Backslashes and braces are RTF syntax, so each gets a backslash in front.
    QTest::newRow("reserved characters") << QList{run(QStringLiteral("a\\b{c}"))}
                                         << QByteArray("{\\fs24 a\\\\b\\{c\\}}");
    // UTF-16 code units as signed numbers, a surrogate pair as two.
    QTest::newRow("beyond ASCII") << QList{run(QStringLiteral("é 🍅"))}
                                  << QByteArray("{\\fs24 \\u233? \\u-10180?\\u-8379?}");
    QTest::newRow("control characters dropped, tabs kept")
        << QList{run(QStringLiteral("a\u0001b\tc"))} << QByteArray("{\\fs24 ab\\tab c}");
    AttributedString::Run styled = run(QStringLiteral("x"));
    styled.bold = styled.italic = styled.strikethrough = styled.code = true;
    // Code text switches to \f1, the Courier entry in the header's font table.
    QTest::newRow("every style") << QList{styled} << QByteArray("{\\f1\\fs24\\b\\i\\strike x}");
    AttributedString::Run link = run(QStringLiteral("notes"));
    // A bare quote would end the quoted address inside the field, so quotes and spaces must come
    // out percent-encoded.
    link.link = QUrl(QStringLiteral("https://example.org/n?q=\"a b\""));
    // A link is a field of two parts: the instruction holds the address, the result holds the
    // underlined text that is shown.
    QTest::newRow("link") << QList{link}
                          << QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"https://example.org/n?q=%22a%20b%22\"}}"
                                        "{\\fldrslt{\\fs24 \\ul notes}}}");
    // With no runs the body is empty, but the header and the closing brace are still written.
    QTest::newRow("nothing") << QList<AttributedString::Run>() << QByteArray();
}

void UtilitiesTest::richTextDocument()
{
    QFETCH(QList<AttributedString::Run>, runs);
    QFETCH(QByteArray, body);
    const QByteArray document = RichTextFormat::document(AttributedString{runs});
    QCOMPARE(document, "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\fmodern Courier;}}\n"
                           + body + "}\n");
}

namespace {

// Has a text key and a number key, so that the same sort is tried on two types.
struct Dish
{
    QString name;
    int minutes;
};

} // namespace

void UtilitiesTest::sortedByKey_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");
    // Names compare by character code and not by language rules, so the capital S comes before the
    // small b.
    QTest::newRow("name ascending, capitals first") << true << true << QStringList{"Soup", "bread", "salad", "soup"};
    QTest::newRow("name descending") << true << false << QStringList{"soup", "salad", "bread", "Soup"};
    QTest::newRow("minutes ascending, ties kept in order") << false << true
                                                          << QStringList{"salad", "soup", "Soup", "bread"};
    // Descending order is not the ascending list reversed: soup and Soup tie at 30 minutes and
    // keep their input order both ways.
    QTest::newRow("minutes descending") << false << false << QStringList{"bread", "soup", "Soup", "salad"};
}

void UtilitiesTest::sortedByKey()
{
    QFETCH(bool, byName);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    const QList<Dish> dishes{{"soup", 30}, {"Soup", 30}, {"bread", 90}, {"salad", 10}};
    // The key is a pointer to a member. The two pointers differ in type, so the choice is made
    // between two calls and not between two arguments.
    const QList<Dish> result =
        byName ? sorted(dishes, &Dish::name, ascending) : sorted(dishes, &Dish::minutes, ascending);
    QStringList names;
    for (const Dish &dish : result)
        names.append(dish.name);
    QCOMPARE(names, expected);
}

void UtilitiesTest::localizedKeyFallsBackToItself()
{
    const QString missing = QStringLiteral("Welcome.Option.NoSuchKey");
    // A key without a translation comes back unchanged, so a gap shows up as the key and not as
    // empty text.
    QCOMPARE(localized(missing, QLocale(QLocale::German)), missing);
}

QTEST_GUILESS_MAIN(UtilitiesTest)
#include "tst_utilities.moc"

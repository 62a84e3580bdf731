/*
 * Checks the JSON layer from both ends: the exact bytes the writer gives, the values and errors
 * the reader gives, and the text or number forms of UUIDs, dates and binary data. Neither side
 * stops at a fault: calls carry on, the error is kept with the path to the place where it arose,
 * and the caller asks for it at the end. Where it can, a test reads back what was written. Probe,
 * a small record, takes the reader through the same decode() route as any other record.
 */
#include "Coding/JsonCoding.h"
#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"
#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>

// Makes the enum known to Qt's meta-type system, through which addColumn() and QFETCH carry it.
Q_DECLARE_METATYPE(CodingError::Kind)

class tst_Coding : public QObject
{
    Q_OBJECT

private slots:
    void uuidFromText_data();
    void uuidFromText();
    void uuidToTextIsUpperCase();
    void writerKeepsKeyOrderAndNesting();
    void writerNumbers_data();
    void writerNumbers();
    void writerEscapesStrings();
    void writerRefusesNonFiniteNumberWithPath();
    void readerErrors_data();
    void readerErrors();
    void readerKeepsFirstError();
    void referenceDate_data();
    void referenceDate();
    void dataIsBase64();
};

// Accepted is only the 36-character form with hyphens in their usual places, in either letter
// case.
void tst_Coding::uuidFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("upper case") << "E621E1F8-C36C-495A-93FC-0C247A3E6E5F" << true;
    QTest::newRow("lower case") << "e621e1f8-c36c-495a-93fc-0c247a3e6e5f" << true;
    // QUuid's own constructor takes braces, so this row fails if fromText() merely hands its text
    // on to it.
    QTest::newRow("braces") << "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}" << false;
    QTest::newRow("no hyphens") << "E621E1F8C36C495A93FC0C247A3E6E5F" << false;
    // Still 36 characters long, so a check of the length alone would let it through; the hyphen
    // positions count too.
    QTest::newRow("hyphen moved") << "E621E1F-8C36C-495A-93FC-0C247A3E6E5F" << false;
    QTest::newRow("one short") << "E621E1F8-C36C-495A-93FC-0C247A3E6E5" << false;
    QTest::newRow("not hexadecimal") << "G621E1F8-C36C-495A-93FC-0C247A3E6E5F" << false;
    QTest::newRow("surrounding blank") << " E621E1F8-C36C-495A-93FC-0C247A3E6E5F" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_Coding::uuidFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<QUuid> uuid = UuidText::fromText(text);
    QCOMPARE(uuid.has_value(), valid);
    // Both valid rows spell the same UUID, so one expected value serves for them.
    if (valid)
        QCOMPARE(*uuid, QUuid(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")));
}

void tst_Coding::uuidToTextIsUpperCase()
{
    const QUuid uuid(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    // QUuid prints lower case and, by default, braces; toText() has to change both.
    QCOMPARE(UuidText::toText(uuid), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
}

void tst_Coding::writerKeepsKeyOrderAndNesting()
{
    // Calls chain because each returns the writer. Every begin needs its matching end, and an
    // object's value must follow its key().
    JsonWriter writer;
    writer.beginObject();
    writer.key("zebra").writeInt(1);
    writer.key("apple").beginArray().writeBool(true).writeNull().beginObject().endObject().endArray();
    // beginCase() opens two objects, {"some":{ here, and the one endCase() closes both. This is
    // the form for a choice that carries a value, with "_0" as the key of that value.
    writer.key("mango").beginCase("some").key("_0").writeString("x").endCase();
    writer.key("empty").beginArray().endArray();
    writer.endObject();
    QVERIFY(!writer.failed());
    // The keys are out of alphabetical order on purpose of the check: QJsonObject would sort them,
    // while the writer must keep the order of the calls.
    QCOMPARE(writer.json(), QByteArray(R"({"zebra":1,"apple":[true,null,{}],"mango":{"some":{"_0":"x"}},"empty":[]})"));
}

void tst_Coding::writerNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("json");
    // Whole numbers are written without a decimal point, so 1800.0 gives 1800. Very large ones
    // take the exponent form, as the last row shows.
    QTest::newRow("whole") << 1800.0 << QByteArray("1800");
    QTest::newRow("negative whole") << -60.0 << QByteArray("-60");
    QTest::newRow("fraction") << 0.5 << QByteArray("0.5");
    QTest::newRow("shortest") << 0.1 << QByteArray("0.1");
    QTest::newRow("large") << 1e20 << QByteArray("1e+20");
}

void tst_Coding::writerNumbers()
{
    QFETCH(double, value);
    QFETCH(QByteArray, json);
    JsonWriter writer;
    writer.writeDouble(value);
    QCOMPARE(writer.json(), json);
    // What was written reads back as the same number.
    QCOMPARE(JsonReader::parse(json).toDouble(), value);
}

void tst_Coding::writerEscapesStrings()
{
    // Quote, backslash, newline, tab and the control character 1 must be escaped. The percent sign
    // with its digit, the accented letter and the emoji pass through as plain UTF-8. The blank
    // after \x01 also ends that escape, which would otherwise take in any hexadecimal digit that
    // followed.
    const QString text = QStringLiteral("a\"b\\c\nd\te\x01 %2 é 🍅");
    JsonWriter writer;
    writer.writeString(text);
    QCOMPARE(writer.json(), QStringLiteral("\"a\\\"b\\\\c\\nd\\te\\u0001 %2 é 🍅\"").toUtf8());
    QCOMPARE(JsonReader::parse(writer.json()).toString(), text);
}

void tst_Coding::writerRefusesNonFiniteNumberWithPath()
{
    JsonWriter writer;
    // The 1 at index 0 is fine and the NaN at index 1 fails, as JSON has no form for it. The two
    // closing calls still run after the failure and must not disturb the error.
    writer.beginObject().key("list").beginArray().writeDouble(1).writeDouble(std::nan("")).endArray().endObject();
    QVERIFY(writer.failed());
    QCOMPARE(writer.error()->kind(), CodingError::Kind::invalidValue);
    // Array positions appear in the path as decimal text next to the keys, and the path stays at
    // the failing element although the array and object were closed since.
    QCOMPARE(writer.error()->codingPath(), QStringList({"list", "1"}));
}

// A small record reader standing in for any record's decode().
struct Probe {
    // Fields are read one after another with no check in between; JsonCoding::decode() reports the
    // failure afterwards. The order matters, because the first field to fail decides the reported
    // error.
    static Probe decode(const JsonReader &in)
    {
        Probe p;
        p.id = in["id"].toUuid();
        p.count = in["count"].toInt64();
        // An absent key gives no value and no error, while a present value of the wrong type is
        // still an error.
        p.note = in["note"].optional(&JsonReader::toString);
        // The function runs once per element, and the element's index becomes part of the path of
        // any error inside it.
        p.items = in["items"].list([](const JsonReader &item) { return item["name"].toString(); });
        return p;
    }
    QUuid id;
    qint64 count = 0;
    std::optional<QString> note;
    QStringList items;
};

void tst_Coding::readerErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<CodingError::Kind>("kind");
    QTest::addColumn<QStringList>("path");

    // A valid identifier for the rows to start from. It is read first, so without it each row
    // would fail at "id" before reaching the field under test.
    const QByteArray id = R"("id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F")";
    // Faults of the document as a whole have an empty path. That includes the array in the next
    // row, where the lookup of "id" fails at the root and not at the key.
    QTest::newRow("not JSON") << QByteArray("{") << CodingError::Kind::dataCorrupted << QStringList();
    QTest::newRow("not an object") << QByteArray("[]") << CodingError::Kind::typeMismatch << QStringList();
    QTest::newRow("missing key") << QByteArray("{" + id + R"(,"items":[]})") << CodingError::Kind::keyNotFound
                                 << QStringList{"count"};
    // A null is told apart from a missing key: the key is there, but its value is not.
    QTest::newRow("null for required") << QByteArray("{" + id + R"(,"count":null,"items":[]})")
                                       << CodingError::Kind::valueNotFound << QStringList{"count"};
    QTest::newRow("text for integer") << QByteArray("{" + id + R"(,"count":"3","items":[]})")
                                      << CodingError::Kind::typeMismatch << QStringList{"count"};
    // 3.5 is a number, so the type is right; the value cannot be held as an integer, which makes
    // it corrupted data and not a type mismatch.
    QTest::newRow("fraction for integer") << QByteArray("{" + id + R"(,"count":3.5,"items":[]})")
                                          << CodingError::Kind::dataCorrupted << QStringList{"count"};
    QTest::newRow("bad UUID") << QByteArray(R"({"id":"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}","count":1,"items":[]})")
                              << CodingError::Kind::dataCorrupted << QStringList{"id"};
    QTest::newRow("wrong optional type") << QByteArray("{" + id + R"(,"count":1,"note":5,"items":[]})")
                                         << CodingError::Kind::typeMismatch << QStringList{"note"};
    QTest::newRow("nested in array") << QByteArray("{" + id + R"(,"count":1,"items":[{"name":"a"},{}]})")
                                     << CodingError::Kind::keyNotFound << QStringList{"items", "1", "name"};
}

void tst_Coding::readerErrors()
{
    QFETCH(QByteArray, json);
    QFETCH(CodingError::Kind, kind);
    QFETCH(QStringList, path);
    const CodingResult<Probe> result = JsonCoding::decode<Probe>(json);
    QVERIFY(!result.ok());
    QCOMPARE(result.error().kind(), kind);
    QCOMPARE(result.error().codingPath(), path);
}

void tst_Coding::readerKeepsFirstError()
{
    // Three things are wrong here: a malformed id, text for the count and no items. Only the id,
    // read first, may be reported.
    const CodingResult<Probe> result = JsonCoding::decode<Probe>(R"({"id":"x","count":"y"})");
    QVERIFY(!result.ok());
    QCOMPARE(result.error().key(), QStringLiteral("id"));
    QVERIFY2(result.error().toString().contains("dataCorrupted id"), qPrintable(result.error().toString()));
}

// Dates are stored as seconds from the start of 2001 in UTC. Milliseconds become a fraction, so
// one minute and 250 ms give 60.25, and earlier dates are negative.
void tst_Coding::referenceDate_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<double>("seconds");
    QTest::newRow("epoch") << QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()) << 0.0;
    QTest::newRow("with milliseconds") << QDateTime(QDate(2001, 1, 1), QTime(0, 1, 0, 250), QTimeZone::utc()) << 60.25;
    QTest::newRow("before epoch") << QDateTime(QDate(2000, 12, 31), QTime(23, 59), QTimeZone::utc()) << -60.0;
    // A whole number of days, 730487, before the epoch. A double holds a whole number of this size
    // exactly, so the comparison needs no tolerance.
    QTest::newRow("distant past") << ReferenceDate::distantPast() << -63114076800.0;
    // 23:30 UTC is already the next day in Tokyo.
    QTest::newRow("made in another zone")
        << QDateTime(QDate(2026, 12, 30), QTime(8, 30), QTimeZone("Asia/Tokyo")) << 820279800.0;
}

void tst_Coding::referenceDate()
{
    QFETCH(QDateTime, date);
    QFETCH(double, seconds);
    QCOMPARE(ReferenceDate::toSeconds(date), seconds);
    const std::optional<QDateTime> decoded = ReferenceDate::fromSeconds(seconds);
    // QDateTime compares instants and not zones, so this passes for the Tokyo row as well; the
    // zone needs the separate checks below.
    QCOMPARE(decoded, std::optional<QDateTime>(date));
    // Decoded as an instant in UTC; shown in the zone it was made in, it reads that
    // zone's day and clock again.
    QCOMPARE(decoded->timeSpec(), Qt::UTC);
    // In the Tokyo row the decoded value reads 29 December 23:30 in UTC and, moved back to Tokyo,
    // 30 December 08:30 again.
    const QDateTime shown = decoded->toTimeZone(date.timeZone());
    QCOMPARE(shown.date(), date.date());
    QCOMPARE(shown.time(), date.time());
    // Infinity names no instant, so the result is empty.
    QVERIFY(!ReferenceDate::fromSeconds(std::numeric_limits<double>::infinity()));
}

void tst_Coding::dataIsBase64()
{
    JsonWriter writer;
    // The length is given because the first byte is zero and would end the literal if it were read
    // as a C string. Three bytes fill four Base64 characters exactly: 00 FF 10 gives the six-bit
    // values 0, 15, 60 and 16, which are A, P, 8 and Q, with no padding.
    writer.writeData(QByteArray("\x00\xff\x10", 3));
    QCOMPARE(writer.json(), QByteArray(R"("AP8Q")"));
    QCOMPARE(JsonReader::parse(writer.json()).toData(), QByteArray("\x00\xff\x10", 3));

    // An asterisk is outside the Base64 alphabet. Qt's decoder skips such characters by default,
    // so the reader has to ask for strict decoding or check for itself.
    const JsonReader bad = JsonReader::parse(R"("A*8Q")");
    // The result is dropped on purpose: the call is what records the error that the next line
    // reads.
    bad.toData();
    QCOMPARE(bad.error().kind(), CodingError::Kind::dataCorrupted);
}

QTEST_GUILESS_MAIN(tst_Coding)
#include "tst_coding.moc"

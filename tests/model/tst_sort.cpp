/*
 * Walks each enumeration through its raw value and back, and checks that near misses such as other
 * capitals, plurals or padding are refused. For Sort it also pins the JSON form, the key that a
 * decoding error names, and how equality and hashing treat the direction. Rows come from _data
 * slots, and expected display names are looked up through L10n, so the tests don't depend on the
 * language of the texts.
 */
#include "Coding/JsonCoding.h"
#include "Localization/L10n.h"
#include "Model/NavigationItem.h"
#include "Model/ShareTTL.h"
#include "Model/Sort.h"

#include <QTest>

// Sort orders, share lifetimes and navigation items: small enumerations whose
// raw values are stored or sent, so they must read back exactly.
class tst_Sort : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void kindRawValueIsExact_data();
    void kindRawValueIsExact();
    void codedForm();
    void malformed_data();
    void malformed();
    void directionTakesPartInEqualityNotHash();
    void shareTTL();
    void navigationItem_data();
    void navigationItem();
};

// The index is the position in allCases, so the table also pins the order of the kinds. Raw value
// and sort key differ in two rows: "open_count" is what gets coded, while "openCount" is the field
// to sort by. Of the five kinds, the name alone starts out ascending.
void tst_Sort::kinds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<QString>("sortKey");
    QTest::addColumn<QString>("nameKey");
    QTest::addColumn<bool>("defaultAscending");
    QTest::newRow("name") << 0 << "name" << "name" << "RecipeList.Sort.Name" << true;
    QTest::newRow("created") << 1 << "created" << "created" << "RecipeList.Sort.DateAdded" << false;
    QTest::newRow("openCount") << 2 << "open_count" << "openCount" << "RecipeList.Sort.Usage" << false;
    QTest::newRow("cookingTime") << 3 << "cooking_time" << "cookingTime" << "RecipeList.Sort.CookTime" << false;
    QTest::newRow("opened") << 4 << "opened" << "opened" << "RecipeList.Sort.DateOpened" << false;
}

void tst_Sort::kinds()
{
    QFETCH(int, index);
    QFETCH(QString, rawValue);
    QFETCH(QString, sortKey);
    QFETCH(QString, nameKey);
    QFETCH(bool, defaultAscending);
    QCOMPARE(Sort::Kind::allCases().size(), 5);
    const Sort::Kind kind = Sort::Kind::allCases().at(index);
    QCOMPARE(kind.rawValue(), rawValue);
    QCOMPARE(kind.id(), rawValue);
    QCOMPARE(kind.sortKey(), sortKey);
    QCOMPARE(kind.displayName(), L10n::text("Localizable", nameKey));
    QCOMPARE(kind.isDefaultAscending(), defaultAscending);
    // The lookup gives an optional, which is dereferenced here because every raw value in the
    // table has to be found.
    QCOMPARE(Sort::Kind::fromRawValue(rawValue)->value(), kind.value());
    // The direction given to Sort is passed on unchanged; the kind's default direction plays no
    // part in it.
    QCOMPARE(Sort(kind, true).sortDescriptor(), (SortDescriptor{sortKey, true}));
    QCOMPARE(Sort(kind, false).sortDescriptor(), (SortDescriptor{sortKey, false}));
}

// The first two rows are sort keys, the easiest mistake to make: they are valid for a descriptor
// but not as raw values.
void tst_Sort::kindRawValueIsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sort key of open_count") << "openCount";
    QTest::newRow("sort key of cooking_time") << "cookingTime";
    QTest::newRow("capitalised") << "Name";
    QTest::newRow("empty") << "";
}

void tst_Sort::kindRawValueIsExact()
{
    QFETCH(QString, text);
    QVERIFY(!Sort::Kind::fromRawValue(text));
    // The text is pasted between quotes without escaping, so rows must not contain a quote or a
    // backslash.
    const CodingResult<Sort> decoded = JsonCoding::decode<Sort>(R"({"kind":")" + text.toUtf8() + R"(","ascending":true})");
    QVERIFY(!decoded.ok());
    // A string that names no kind counts as corrupted data, located at "kind".
    QCOMPARE(decoded.error().kind(), CodingError::Kind::dataCorrupted);
    QCOMPARE(decoded.error().codingPath(), QStringList{"kind"});
}

void tst_Sort::codedForm()
{
    const Sort newest(Sort::Kind::created, false);
    // Encoding writes the kind before the direction. Decoding is looser: the next input has the
    // keys swapped and an extra "x", and still gives openCount ascending.
    QCOMPARE(*JsonCoding::encode(newest), QByteArray(R"({"kind":"created","ascending":false})"));
    const CodingResult<Sort> decoded = JsonCoding::decode<Sort>(R"({"ascending":true,"kind":"open_count","x":1})");
    QVERIFY(decoded.ok());
    QCOMPARE(*decoded, Sort(Sort::Kind::openCount, true));
}

// The table covers a missing key and a value of the wrong type for both fields. Text such as
// "true" is not converted to a boolean.
void tst_Sort::malformed_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::newRow("no ascending") << QByteArray(R"({"kind":"name"})") << "ascending";
    QTest::newRow("ascending as text") << QByteArray(R"({"kind":"name","ascending":"true"})") << "ascending";
    QTest::newRow("no kind") << QByteArray(R"({"ascending":true})") << "kind";
    QTest::newRow("kind as number") << QByteArray(R"({"kind":1,"ascending":true})") << "kind";
}

void tst_Sort::malformed()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    const CodingResult<Sort> decoded = JsonCoding::decode<Sort>(json);
    QVERIFY(!decoded.ok());
    // Just the key at fault is compared, because missing keys and wrong types may differ in the
    // kind of error.
    QCOMPARE(decoded.error().key(), key);
}

// Leaving the direction out of the hash is allowed, since equal values still hash alike; the two
// directions merely share a bucket. In a QSet they remain two entries because equality separates
// them.
void tst_Sort::directionTakesPartInEqualityNotHash()
{
    const Sort up(Sort::Kind::name, true);
    const Sort down(Sort::Kind::name, false);
    QVERIFY(up != down);
    QCOMPARE(qHash(up), qHash(down));
    QVERIFY(up != Sort(Sort::Kind::opened, true));
}

void tst_Sort::shareTTL()
{
    const QList<ShareTTL> cases = ShareTTL::allCases();
    QCOMPARE(cases.size(), 3);
    // The two lists follow the order of allCases, so a new lifetime must be added at the same
    // position in both.
    const QStringList rawValues{"day", "week", "month"};
    const QStringList titleKeys{"RecipeShare.TTL.Day", "RecipeShare.TTL.Week", "RecipeShare.TTL.Month"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(cases[i].rawValue(), rawValues[i]);
        QCOMPARE(cases[i].title(), L10n::text("Localizable", titleKeys[i]));
        QCOMPARE(ShareTTL::fromRawValue(rawValues[i])->value(), cases[i].value());
        // A lifetime is coded as a bare JSON string with its quotes, for instance "day", not as an
        // object.
        QCOMPARE(*JsonCoding::encode(cases[i]), '"' + rawValues[i].toUtf8() + '"');
        // Both spellings are tried: for "day" these are "DAY" here and "Day" on the next line.
        QVERIFY(!ShareTTL::fromRawValue(rawValues[i].toUpper()));
        QVERIFY(!ShareTTL::fromRawValue(rawValues[i].at(0).toUpper() + rawValues[i].mid(1)));
    }
    QVERIFY(!JsonCoding::decode<ShareTTL>(R"("year")").ok());
}

// The one valid row shows that lookup works at all, so that the refusals below it mean something.
// Padding is not trimmed: " all" fails although "all" is a valid item.
void tst_Sort::navigationItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isItem");
    QTest::newRow("favorite") << "favorite" << true;
    QTest::newRow("plural") << "favorites" << false;
    QTest::newRow("capitalised") << "Search" << false;
    QTest::newRow("padded") << " all" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_Sort::navigationItem()
{
    QFETCH(QString, text);
    QFETCH(bool, isItem);
    QCOMPARE(NavigationItem::fromRawValue(text).has_value(), isItem);
    // Independent of the row: every item must be found again by its own raw value.
    for (const NavigationItem item : NavigationItem::allCases())
        QCOMPARE(NavigationItem::fromRawValue(item.rawValue())->value(), item.value());
}

QTEST_GUILESS_MAIN(tst_Sort)
#include "tst_sort.moc"

/*
 * Feeds byte strings of "key = text" lines to StringTable::parse() and checks what one key yields.
 * The rows of parse_data() give the content, the key, the text wanted for it and the number of
 * problems the table must report; parse() runs once per row. A faulty line adds a problem and the
 * table stays usable. The last test loads a path that does not exist and expects the same kind of
 * result: no keys, one problem.
 */
#include "Localization/StringTable.h"

#include <QTest>

using L10n::StringTable;

class StringTableTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void missingFileIsAnEmptyTableWithAReason();
};

void StringTableTest::parse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // null: the table has no text for the key
    QTest::addColumn<int>("problems");

    QTest::newRow("plain") << QByteArray("Misc.Done = Done\n") << u"Misc.Done"_qs << u"Done"_qs << 0;
    QTest::newRow("utf-8") << QByteArray("Misc.Done = Готово") << u"Misc.Done"_qs << u"Готово"_qs << 0;
    QTest::newRow("spaces dropped") << QByteArray("  Misc.Done\t=   Done  \r\n") << u"Misc.Done"_qs
                                    << u"Done"_qs << 0;
    QTest::newRow("quotes keep the ends") << QByteArray("Start = \" tap \"") << u"Start"_qs
                                          << u" tap "_qs << 0;
    QTest::newRow("equals in the text") << QByteArray("Sum = 1 + 1 = 2") << u"Sum"_qs << u"1 + 1 = 2"_qs << 0;
    // After the C++ literal is read, the bytes are one\ntwo \\n. The parser makes a newline of the
    // first \n and one backslash of the pair, so the last n stays a letter.
    QTest::newRow("escapes") << QByteArray("Lines = one\\ntwo \\\\n") << u"Lines"_qs
                             << u"one\ntwo \\n"_qs << 0;
    // The expected text is empty but not null, so the key must be present.
    QTest::newRow("empty text") << QByteArray("Empty =") << u"Empty"_qs << u""_qs << 0;
    QTest::newRow("comment") << QByteArray("# Misc.Done = Done") << u"Misc.Done"_qs << QString() << 0;
    QTest::newRow("case matters") << QByteArray("Misc.Done = Done") << u"misc.done"_qs << QString() << 0;

    QTest::newRow("no equals sign") << QByteArray("Misc.Done Done") << u"Misc.Done"_qs << QString() << 1;
    QTest::newRow("space in the key") << QByteArray("Misc Done = Done") << u"Misc Done"_qs << QString() << 1;
    QTest::newRow("unknown escape") << QByteArray("Tab = a\\tb") << u"Tab"_qs << QString() << 1;
    QTest::newRow("first of two wins") << QByteArray("A = 1\nA = 2") << u"A"_qs << u"1"_qs << 1;
    QTest::newRow("a broken line costs one text") << QByteArray("A = 1\nbroken\nB = 2") << u"B"_qs
                                                  << u"2"_qs << 1;
}

void StringTableTest::parse()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(int, problems);

    const StringTable table = StringTable::parse(content);
    // QCOMPARE takes a null and an empty QString as equal, so value() alone could not tell a
    // missing key from an empty text; contains() does.
    QCOMPARE(table.contains(key), !expected.isNull());
    QCOMPARE(table.value(key), expected);
    QCOMPARE(table.problems().size(), problems);
}

void StringTableTest::missingFileIsAnEmptyTableWithAReason()
{
    const StringTable table = StringTable::load(u"/nonexistent/Localizable.txt"_qs);
    QVERIFY(table.keys().isEmpty());
    QCOMPARE(table.problems().size(), 1);
    // The problem has to name the path that failed to load.
    QVERIFY(table.problems().first().contains(u"/nonexistent/Localizable.txt"_qs));
}

QTEST_GUILESS_MAIN(StringTableTest)
#include "tst_StringTable.moc"

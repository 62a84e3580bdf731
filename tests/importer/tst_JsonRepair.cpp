/*
 * Feeds damaged JSON texts to JsonRepair::parse() and compares what comes back, written compactly,
 * with the expected bytes. Each row of parse_data() becomes one run of parse(). An empty expected
 * value stands for a refusal, so whether a document is returned is checked before its contents.
 */
#include "Data/Importer/JsonRepair.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

class tst_JsonRepair : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected"); // compact JSON, or empty when refused
        QTest::newRow("sound") << QByteArray("{\"a\":[1,2]}") << QByteArray("{\"a\":[1,2]}");
        QTest::newRow("trailing commas") << QByteArray("{\"a\":[1,2,],\n}") << QByteArray("{\"a\":[1,2]}");
        QTest::newRow("trailing semicolon") << QByteArray("{\"a\":1};;") << QByteArray("{\"a\":1}");
        // The input holds a raw newline, tab and 0x01 byte inside the string; the output must
        // carry them as escapes, not lose them.
        QTest::newRow("control characters in strings") << QByteArray("{\"a\":\"x\ny\tz\x01\"}")
                                                       << QByteArray("{\"a\":\"x\\ny\\tz\\u0001\"}");
        // The ,] inside the string looks like a trailing comma and must survive, while the real
        // one before } goes.
        QTest::newRow("comma inside a string stays") << QByteArray("{\"a\":\"1,]\",}") << QByteArray("{\"a\":\"1,]\"}");
        QTest::newRow("escaped quote") << QByteArray("{\"a\":\"say \\\"hi\\\",\",}") << QByteArray("{\"a\":\"say \\\"hi\\\",\"}");
        QTest::newRow("comment wrapper") << QByteArray("<!-- {\"a\":1} -->") << QByteArray("{\"a\":1}");
        QTest::newRow("cdata wrapper") << QByteArray("//<![CDATA[\n[1]\n//]]>") << QByteArray("[1]");
        QTest::newRow("empty") << QByteArray("  \n ") << QByteArray();
        QTest::newRow("still broken") << QByteArray("{\"a\":") << QByteArray();
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        const std::optional<QJsonDocument> document = JsonRepair::parse(text);
        QCOMPARE(document.has_value(), !expected.isEmpty());
        if (document)
            QCOMPARE(document->toJson(QJsonDocument::Compact), expected);
    }
};

QTEST_GUILESS_MAIN(tst_JsonRepair)
#include "tst_JsonRepair.moc"

#include "Data/Importer/DurationParser.h"

#include <QTest>

class tst_DurationParser : public QObject
{
    Q_OBJECT

private slots:
    void seconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: no value
        QTest::newRow("hours and minutes") << "PT1H30M" << 5400;
        QTest::newRow("minutes over an hour") << "PT90M" << 5400;
        QTest::newRow("zero days") << "P0DT1H" << 3600;
        QTest::newRow("days") << "P1DT2H" << 93600;
        QTest::newRow("lower case") << "pt20m" << 1200;
        QTest::newRow("fraction") << "PT0.5H" << 1800;
        QTest::newRow("comma fraction") << "PT1,5H" << 5400;
        QTest::newRow("seconds") << "PT45S" << 45;
        QTest::newRow("trailing minutes") << "PT1H30" << 5400;
        QTest::newRow("minutes without T") << "P30M" << 1800;
        QTest::newRow("bare minutes") << "45" << 2700;
        QTest::newRow("spoken") << "1 hr 15 mins" << 4500;
        QTest::newRow("spoken German") << "1 Std. 10 Min." << 4200;
        QTest::newRow("compact") << "2h30" << 9000;
        QTest::newRow("labelled") << "Prep time = 10 mins" << 600;
        QTest::newRow("years") << "P1Y" << -1;
        QTest::newRow("absurd") << "PT99999H" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("garbage") << "P-T5X" << -1;
        QTest::newRow("negative") << "-PT10M" << -1;
        QTest::newRow("negative with a minus sign") << "\u2212PT10M" << -1;
        QTest::newRow("negative spoken") << "-10 minutes" << -1;
        QTest::newRow("words only") << "a while" << -1;
    }

    void seconds()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<int> result = DurationParser::seconds(text);
        QCOMPARE(result.value_or(-1), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DurationParser)
#include "tst_DurationParser.moc"

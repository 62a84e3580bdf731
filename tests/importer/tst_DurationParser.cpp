/*
 * Checks that durations, written in ISO 8601 form or in everyday words of several languages, come
 * out as a whole number of seconds. Each row gives a text and the seconds expected, and seconds()
 * runs the parser once per row. The parser answers with an optional, and the rows write -1 where
 * it must hold no value. The rows share no state, so they can be added or moved freely.
 */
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
        // A number without a unit after the hours counts as minutes: 3600 + 30 * 60 = 5400.
        QTest::newRow("trailing minutes") << "PT1H30" << 5400;
        QTest::newRow("minutes without T") << "P30M" << 1800;
        // A number alone is read as minutes: 45 * 60 = 2700.
        QTest::newRow("bare minutes") << "45" << 2700;
        QTest::newRow("spoken") << "1 hr 15 mins" << 4500;
        QTest::newRow("spoken German") << "1 Std. 10 Min." << 4200;
        QTest::newRow("compact") << "2h30" << 9000;
        QTest::newRow("labelled") << "Prep time = 10 mins" << 600;
        // The longer time is taken: 30 * 60 = 1800, not 27 * 60 = 1620.
        QTest::newRow("range takes its upper end") << "27-30 minutes" << 1800;
        QTest::newRow("range with an en dash") << "20\u201325 min" << 1500;
        QTest::newRow("range of hours") << "1 - 2 hours" << 7200;
        QTest::newRow("years") << "P1Y" << -1;
        // 99999 hours are 359,996,400 seconds, which still fits a 32-bit int. The value must
        // therefore be refused for its size and not because it overflows.
        QTest::newRow("absurd") << "PT99999H" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("garbage") << "P-T5X" << -1;
        // A minus sign has to make the text invalid. Skipping it would give a believable 600
        // seconds, as it would in the next two rows.
        QTest::newRow("negative") << "-PT10M" << -1;
        QTest::newRow("negative with a minus sign") << "\u2212PT10M" << -1;
        QTest::newRow("negative spoken") << "-10 minutes" << -1;
        QTest::newRow("words only") << "a while" << -1;
        // "one" is a number word, yet without a unit it gives nothing, unlike the bare digits
        // "45".
        QTest::newRow("a number word without a unit") << "for one" << -1;
        QTest::newRow("Dutch hour") << "1 uur" << 3600;
        QTest::newRow("Dutch hour and a half") << "anderhalf uur" << 5400;
        QTest::newRow("Dutch half hour") << "een half uur" << 1800;
        QTest::newRow("English an hour") << "an hour" << 3600;
        QTest::newRow("English half an hour") << "half an hour" << 1800;
        QTest::newRow("English an hour and a half") << "an hour and a half" << 5400;
        QTest::newRow("English one and a half hours") << "one and a half hours" << 5400;
        QTest::newRow("English number words") << "two hours ten minutes" << 7200 + 600;
        QTest::newRow("vulgar fraction") << "1 \u00bd hours" << 5400;
        QTest::newRow("slashed fraction") << "1 1/2 hours" << 5400;
        // The dash joins a whole number and its fraction, so this is 1.5 hours and not a range
        // ending at half an hour.
        QTest::newRow("whole and fraction joined by a dash") << "1-1/2 hours" << 5400;
        QTest::newRow("whole and fraction joined by an en dash") << "2\u20131/2 hours" << 9000;
        QTest::newRow("fraction of a minute range stays a range") << "10-15 minutes" << 900;
        // The minutes still have to be added after the joined fraction: 5400 + 600 = 6000.
        QTest::newRow("whole and fraction then minutes") << "1-1/2 hours 10 minutes" << 5400 + 600;
        QTest::newRow("German eine Stunde") << "eine Stunde" << 3600;
        QTest::newRow("German halbe Stunde") << "eine halbe Stunde" << 1800;
        QTest::newRow("German Stunden und Minuten") << "2 Stunden 20 Minuten" << 8400;
        QTest::newRow("French une heure et demie") << "une heure et demie" << 5400;
        QTest::newRow("French compact") << "1h15" << 4500;
        QTest::newRow("Italian un'ora") << "un'ora" << 3600;
        QTest::newRow("Spanish media hora") << "media hora" << 1800;
        QTest::newRow("Polish godzina") << "1 godzina 10 minut" << 4200;
        QTest::newRow("Swedish timmar") << "2 timmar" << 7200;
        QTest::newRow("Russian hours") << "1 час 30 минут" << 5400;
        QTest::newRow("Russian half an hour") << "полчаса" << 1800;
        QTest::newRow("Russian hour and a half") << "полтора часа" << 5400;
        QTest::newRow("days") << "2 days" << 2 * 86400;
    }

    void seconds()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<int> result = DurationParser::seconds(text);
        // No duration can be negative, so -1 is free to stand for an empty result.
        QCOMPARE(result.value_or(-1), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DurationParser)
#include "tst_DurationParser.moc"

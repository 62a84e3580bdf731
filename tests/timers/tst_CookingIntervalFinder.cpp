#include "Timers/CookingIntervalFinder.h"

#include <QTest>

// One expected span: its words and its length in seconds.
struct Span
{
    QString name;
    double seconds;
};
Q_DECLARE_METATYPE(QList<Span>)

class tst_CookingIntervalFinder : public QObject
{
    Q_OBJECT

private:
    static void addRows(const char *language, const QList<std::pair<QString, QList<Span>>> &rows)
    {
        int index = 0;
        for (const auto &[text, spans] : rows)
            QTest::addRow("%s %d: %s", language, ++index, qPrintable(text)) << text << spans;
    }

private slots:
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Span>>("spans");

        addRows("en", {
            {"Bake for 25-30 minutes.", {{"25-30 minutes", 1500}}},
            {"Simmer 1 hour 30 minutes, stirring.", {{"1 hour 30 minutes", 5400}}},
            {"Roast 1 h 30 until golden.", {{"1 h 30", 5400}}},
            {"Rest 1½ hours.", {{"1½ hours", 5400}}},
            {"Chill for ½ hour", {{"½ hour", 1800}}},
            {"Cook 1.5 hrs, then 10 secs more.", {{"1.5 hrs", 5400}, {"10 secs", 10}}},
            {"Boil 10 to 12 min or until tender", {{"10 to 12 min", 600}}},
            {"Fry 2 or 3 minutes per side", {{"2 or 3 minutes", 120}}},
            {"Stir for a minute, then leave for an hour.", {{"a minute", 60}, {"an hour", 3600}}},
            {"Knead twelve minutes", {{"twelve minutes", 720}}},
            {"Marinate 2 days and 3 hours", {{"2 days and 3 hours", 183600}}},
            {"Let it rest 10min", {{"10min", 600}}},
            {"Give it a 10-minute rest", {{"10-minute", 600}}},
            {"Bake 1 hr. 15 min. at 180 °C", {{"1 hr. 15 min", 4500}}},
            {"Whisk 30 seconds", {{"30 seconds", 30}}},
            {"Add a second egg and mix.", {}},
            {"Add 2 eggs and 200 g flour.", {}},
            {"Preheat the oven to 180 degrees.", {}},
            {"Cook 0 minutes", {}},
            {"10 minutes", {{"10 minutes", 600}}},
            {"Rise 1 1/2 hours, bake 3/4 hour", {{"1 1/2 hours", 5400}, {"3/4 hour", 2700}}},
            {"Cook between 10 and 15 minutes", {{"10 and 15 minutes", 600}}},
        });
        addRows("ru", {
            {"Варить 25-30 минут.", {{"25-30 минут", 1500}}},
            {"Тушить 1 час 20 минут", {{"1 час 20 минут", 4800}}},
            {"Запекать 2 часа", {{"2 часа", 7200}}},
            {"Жарить 5 мин с каждой стороны", {{"5 мин", 300}}},
            {"Оставить на 1,5 часа", {{"1,5 часа", 5400}}},
            {"Варить от 5 до 7 минут", {{"5 до 7 минут", 300}}},
            {"Тушить в течение двух часов", {{"двух часов", 7200}}},
            {"Взбивать 30 сек.", {{"30 сек", 30}}},
            {"Мариновать одну минуту или 2 суток", {{"одну минуту", 60}, {"2 суток", 172800}}},
            {"Выпекать 1 ч 30", {{"1 ч 30", 5400}}},
            {"Разогреть духовку до 180 С", {}},
        });
        addRows("de", {
            {"25 bis 30 Minuten backen.", {{"25 bis 30 Minuten", 1500}}},
            {"1 Std. 30 Min. ziehen lassen.", {{"1 Std. 30 Min", 5400}}},
            {"Zwei Stunden kochen", {{"Zwei Stunden", 7200}}},
            {"Eine Minute rühren, dann 10 Sek. warten", {{"Eine Minute", 60}, {"10 Sek", 10}}},
            {"1,5 Stunden ruhen lassen", {{"1,5 Stunden", 5400}}},
            {"3 Tage reifen lassen", {{"3 Tage", 259200}}},
            {"1 Stunde und 20 Minuten garen", {{"1 Stunde und 20 Minuten", 4800}}},
            {"Zwischen 10 und 15 Min. backen", {{"10 und 15 Min", 600}}},
        });
        addRows("fr", {
            {"Cuire 25 à 30 minutes.", {{"25 à 30 minutes", 1500}}},
            {"Laisser reposer 2 heures", {{"2 heures", 7200}}},
            {"Cuire 1h30 à feu doux", {{"1h30", 5400}}},
            {"Mijoter une heure et 15 min", {{"une heure et 15 min", 4500}}},
            {"Mélanger une seconde fois.", {}},
            {"Réfrigérer 3 jours", {{"3 jours", 259200}}},
            {"Cuire 10 mn", {{"10 mn", 600}}},
            {"Cuire entre 20 et 25 minutes", {{"20 et 25 minutes", 1200}}},
        });
        addRows("it", {
            {"Cuocere per 25-30 minuti.", {{"25-30 minuti", 1500}}},
            {"Lasciare lievitare 2 ore", {{"2 ore", 7200}}},
            {"Cuocere per un'ora", {{"un'ora", 3600}}},
            {"Cuocere 1 ora e 30 minuti", {{"1 ora e 30 minuti", 5400}}},
            {"Mescolare per dieci secondi", {{"dieci secondi", 10}}},
            {"Riposare 2 o 3 giorni", {{"2 o 3 giorni", 172800}}},
        });
        addRows("edges", {
            // Ranges at the very start and the very end of the text.
            {"5–7 minutes", {{"5–7 minutes", 300}}},
            {"Simmer until thick, 20-25 min", {{"20-25 min", 1200}}},
            // Next to characters outside the Basic Multilingual Plane.
            {"🔥10 minutes🔥 then 🍰 5 min", {{"10 minutes", 600}, {"5 min", 300}}},
            {"Bake 40 minutes, then cool 10 minutes.", {{"40 minutes", 2400}, {"10 minutes", 600}}},
            {"", {}},
            {"Mix well.", {}},
            {"Room 12345 min", {}},
            {"On 12/25 bake", {}},
        });
    }

    void find()
    {
        QFETCH(QString, text);
        QFETCH(QList<Span>, spans);

        const QList<CookingInterval> found = CookingIntervalFinder::find(text);
        QStringList foundNames;
        for (const CookingInterval &interval : found)
            foundNames << interval.name;
        QStringList expectedNames;
        for (const Span &span : spans)
            expectedNames << span.name;
        QCOMPARE(foundNames, expectedNames);

        int previousEnd = 0;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const CookingInterval &interval = found.at(i);
            QCOMPARE(interval.timeInterval, spans.at(i).seconds);
            QCOMPARE(interval.range.location, int(text.indexOf(spans.at(i).name, previousEnd)));
            QCOMPARE(text.mid(interval.range.location, interval.range.length), interval.name);
            QVERIFY(interval.range.location >= previousEnd);
            previousEnd = interval.range.end();
        }
    }

    // Long texts are searched piece by piece; a span is found whole wherever it falls,
    // also across the pieces' edges.
    void longTexts_data()
    {
        QTest::addColumn<int>("fillerLength");
        for (int length : {0, 900, 1000, 1010, 1015, 1020, 1023, 1024, 1030, 1900, 2040, 5000})
            QTest::addRow("%d", length) << length;
    }

    void longTexts()
    {
        QFETCH(int, fillerLength);
        // Cut anywhere, so some fillers end in half an emoji, as damaged text may.
        const QString filler =
            QStringLiteral("Stir 🥄 well ").repeated(fillerLength / 13 + 1).left(std::max(0, fillerLength - 1)) + u' ';
        const QString span = QStringLiteral("1 Std. 30 Min");
        const QString text = filler + span + QStringLiteral(". ") + filler + QStringLiteral("25-30 minutes");
        const QList<CookingInterval> found = CookingIntervalFinder::find(text);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).range.location, int(filler.size()));
        QCOMPARE(found.at(1).range.location, int(text.size() - 13));
        QCOMPARE(found.at(0).name, span);
        QCOMPARE(found.at(0).timeInterval, 5400.0);
        QCOMPARE(found.at(1).name, QStringLiteral("25-30 minutes"));
        QCOMPARE(found.at(1).range.end(), int(text.size()));
    }

    // Ranges are UTF-16 code units: each emoji here takes two.
    void rangesCountUtf16()
    {
        const QString text = QStringLiteral("🥘 Stew 2 hours, 🍋 then 5 min");
        const QList<CookingInterval> found = CookingIntervalFinder::find(text);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).range.location, 8);
        QCOMPARE(found.at(0).range.length, 7);
        QCOMPARE(found.at(1).range.location, 25);
        QCOMPARE(found.at(1).range.length, 5);
    }
};

QTEST_APPLESS_MAIN(tst_CookingIntervalFinder)
#include "tst_CookingIntervalFinder.moc"

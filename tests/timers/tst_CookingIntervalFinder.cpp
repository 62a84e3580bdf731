/*
 * Feeds recipe sentences to CookingIntervalFinder::find and checks the words, the length in
 * seconds and the position of each cooking time it returns. The tests are table driven: a function
 * ending in _data fills the rows, and Qt Test runs its partner once for each row. find takes only
 * the text, so sentences in English, Russian, German, French and Italian all go through the same
 * call with no hint of their language. Further tests cover single unit words, phrases that are no
 * time, long texts and the counting of positions.
 */
#include "Timers/CookingIntervalFinder.h"

#include <QTest>

// One expected span: its words and its length in seconds.
struct Span
{
    // Must match the text exactly, with its case, hyphens and no-break spaces, since the finder
    // returns the words as they stand.
    QString name;
    // For a range this is the lower end.
    double seconds;
};
// Lets a list of spans be stored in a test column and fetched again.
Q_DECLARE_METATYPE(QList<Span>)

class tst_CookingIntervalFinder : public QObject
{
    Q_OBJECT

private:
    // Adds one row per sentence. The language serves only as a label in the row's name, such as
    // "en 1: Bake for 25-30 minutes.", with the count starting at 1 for each call. The sentence
    // goes in as an argument of the format, not as the format itself, so a percent sign in it
    // would do no harm.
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
        // An empty list means that the sentence must give no span at all.
        QTest::addColumn<QList<Span>>("spans");

        // A range counts its lower end: 25-30 minutes is 25 × 60 = 1500. Neighbouring units add
        // up: 2 days and 3 hours is 172800 + 10800 = 183600. A bare number after an hour means
        // minutes, so 1 h 30 is 3600 + 1800 = 5400. A hyphen before a fraction joins instead of
        // making a range: 1-1/2 hours is 1.5 × 3600. When the second time is shorter, as in 40
        // minutes - 10 minutes, the two stay separate spans. The dot of a last abbreviation stays
        // out of the name, while an inner one is kept, and a count of zero gives nothing.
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
            // Halves and quarters.
            {"Chill for half an hour.", {{"half an hour", 1800}}},
            {"Rest for a half hour, then a half-hour more", {{"a half hour", 1800}, {"a half-hour", 1800}}},
            {"Roast an hour and a half.", {{"an hour and a half", 5400}}},
            {"Braise one and a half hours", {{"one and a half hours", 5400}}},
            {"Simmer 2 and a half hours", {{"2 and a half hours", 9000}}},
            {"Whisk for half a minute, rest half a day", {{"half a minute", 30}, {"half a day", 43200}}},
            {"Poach a quarter of an hour", {{"a quarter of an hour", 900}}},
            {"Steam three quarters of an hour", {{"three quarters of an hour", 2700}}},
            {"Bake an hour and a quarter", {{"an hour and a quarter", 4500}}},
            {"Rise 1-1/2 hours, then 2-¼ hours", {{"1-1/2 hours", 5400}, {"2-¼ hours", 8100}}},
            // The half of a thing after a span is not the span's.
            {"Simmer 1 hour and a half cup of stock", {{"1 hour", 3600}}},
            // Ranges into another unit, and with a bare upper count: the lower end.
            {"Bake 30 minutes to 1 hour", {{"30 minutes to 1 hour", 1800}}},
            {"Braise 45 minutes to an hour, covered", {{"45 minutes to an hour", 2700}}},
            {"Smoke 1 hour to 1 hour 30 minutes", {{"1 hour to 1 hour 30 minutes", 3600}}},
            {"Rest 10 minutes - 15 minutes", {{"10 minutes - 15 minutes", 600}}},
            {"Bake 40 minutes - 10 minutes before the end add cheese",
             {{"40 minutes", 2400}, {"10 minutes", 600}}},
            {"Stir a minute or two.", {{"a minute or two", 60}}},
            {"Marinate a day or two in the fridge", {{"a day or two", 86400}}},
            {"Fry 10 minutes or 12", {{"10 minutes or 12", 600}}},
            // "A couple" counts as two, the least it means.
            {"Cook a couple of minutes", {{"a couple of minutes", 120}}},
            {"Toast a couple minutes", {{"a couple minutes", 120}}},
            {"Chill a couple of hours", {{"a couple of hours", 7200}}},
            // "A few" has no lower bound worth a timer.
            {"Cook a few minutes", {}},
            // Number words past twelve.
            {"Bake twenty minutes", {{"twenty minutes", 1200}}},
            {"Bake twenty-five minutes", {{"twenty-five minutes", 1500}}},
            {"Bake thirty five minutes", {{"thirty five minutes", 2100}}},
            {"Blend forty-five seconds", {{"forty-five seconds", 45}}},
            {"Braise ninety minutes", {{"ninety minutes", 5400}}},
            {"Steep fifteen minutes", {{"fifteen minutes", 900}}},
            // No-break spaces between number and unit.
            {"Bake 10\u00A0minutes", {{"10\u00A0minutes", 600}}},
            {"Rest 1\u202Fhour", {{"1\u202Fhour", 3600}}},
            {"Roast 1\u00A0h\u00A030", {{"1\u00A0h\u00A030", 5400}}},
            {"Cure 2 weeks", {{"2 weeks", 1209600}}},
            {"Braise 1hr30min, then 2h15m", {{"1hr30min", 5400}, {"2h15m", 8100}}},
        });
        // Number words appear in inflected forms, so двух and двадцати пяти must count like два
        // and двадцать пять. Some words hold number and unit in one, as полчаса, 1800. A half may
        // stand before or after the unit: both два с половиной часа and два часа с половиной are
        // 2.5 × 3600 = 9000. The decimal comma in 1,5 часа gives 5400. An opening от is not part
        // of the span, so "от 5 до 7 минут" is named "5 до 7 минут".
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
            {"Оставить на полчаса", {{"полчаса", 1800}}},
            {"Варить пол часа", {{"пол часа", 1800}}},
            {"Взбивать полминуты", {{"полминуты", 30}}},
            {"Тушить полтора часа", {{"полтора часа", 5400}}},
            {"Жарить полторы минуты", {{"полторы минуты", 90}}},
            {"Запекать в течение полутора часов", {{"полутора часов", 5400}}},
            {"Варить два с половиной часа", {{"два с половиной часа", 9000}}},
            {"Варить два часа с половиной", {{"два часа с половиной", 9000}}},
            {"Томить четверть часа", {{"четверть часа", 900}}},
            {"Томить три четверти часа", {{"три четверти часа", 2700}}},
            {"Обжарить пару минут", {{"пару минут", 120}}},
            {"Варить двадцать минут", {{"двадцать минут", 1200}}},
            {"Варить двадцать пять минут", {{"двадцать пять минут", 1500}}},
            {"Тушить в течение двадцати пяти минут", {{"двадцати пяти минут", 1500}}},
            {"Взбивать тридцать секунд", {{"тридцать секунд", 30}}},
            {"Запекать сорок минут", {{"сорок минут", 2400}}},
            {"Запекать от 30 минут до 1 часа", {{"30 минут до 1 часа", 1800}}},
            {"Жарить одну-две минуты", {{"одну-две минуты", 60}}},
            {"Варить 20\u00A0минут", {{"20\u00A0минут", 1200}}},
            {"Выдержать 2 недели", {{"2 недели", 1209600}}},
        });
        // Compound words need care here. Fünfundzwanzig puts the five before the twenty: 25 × 60 =
        // 1500. Anderthalb and Eineinhalb both mean 1.5, and Zweieinhalb gives 2.5 × 3600 = 9000.
        // Viertelstunde and Dreiviertelstunde act as units of their own, 900 and 2700 seconds. Ein
        // paar counts as two, so Ein paar Minuten is 120. Many rows start with a capital letter,
        // which must not hide the number word.
        addRows("de", {
            {"25 bis 30 Minuten backen.", {{"25 bis 30 Minuten", 1500}}},
            {"1 Std. 30 Min. ziehen lassen.", {{"1 Std. 30 Min", 5400}}},
            {"Zwei Stunden kochen", {{"Zwei Stunden", 7200}}},
            {"Eine Minute rühren, dann 10 Sek. warten", {{"Eine Minute", 60}, {"10 Sek", 10}}},
            {"1,5 Stunden ruhen lassen", {{"1,5 Stunden", 5400}}},
            {"3 Tage reifen lassen", {{"3 Tage", 259200}}},
            {"1 Stunde und 20 Minuten garen", {{"1 Stunde und 20 Minuten", 4800}}},
            {"Zwischen 10 und 15 Min. backen", {{"10 und 15 Min", 600}}},
            {"Eine halbe Stunde ruhen lassen", {{"Eine halbe Stunde", 1800}}},
            {"Nach einer halben Stunde wenden", {{"einer halben Stunde", 1800}}},
            {"Anderthalb Stunden schmoren", {{"Anderthalb Stunden", 5400}}},
            {"Eineinhalb Stunden schmoren", {{"Eineinhalb Stunden", 5400}}},
            {"Zweieinhalb Stunden garen", {{"Zweieinhalb Stunden", 9000}}},
            {"Eine halbe Minute rühren", {{"Eine halbe Minute", 30}}},
            {"Eine Viertelstunde ziehen lassen", {{"Eine Viertelstunde", 900}}},
            {"Eine Dreiviertelstunde backen", {{"Eine Dreiviertelstunde", 2700}}},
            {"Ein paar Minuten ziehen lassen", {{"Ein paar Minuten", 120}}},
            {"Zwanzig Minuten backen", {{"Zwanzig Minuten", 1200}}},
            {"Fünfundzwanzig Minuten backen", {{"Fünfundzwanzig Minuten", 1500}}},
            {"Dreißig Sekunden mixen", {{"Dreißig Sekunden", 30}}},
            {"Vierzig Minuten schmoren", {{"Vierzig Minuten", 2400}}},
            {"30 Minuten bis 1 Stunde backen", {{"30 Minuten bis 1 Stunde", 1800}}},
            {"Eine Minute oder zwei rühren", {{"Eine Minute oder zwei", 60}}},
            {"10\u00A0Min. backen", {{"10\u00A0Min", 600}}},
            {"1 Std. 15 Min backen", {{"1 Std. 15 Min", 4500}}},
            {"2 Wochen reifen lassen", {{"2 Wochen", 1209600}}},
        });
        // The word seconde is also an ordinal, so "une seconde fois" must give nothing although it
        // looks like one second. Soixante-dix adds its parts, 60 + 10 = 70 minutes, or 4200. After
        // a unit, et demie and et quart add a part of that unit: deux heures et demie is 7200 +
        // 1800 = 9000, and une heure et quart is 3600 + 900 = 4500. The straight and the curly
        // apostrophe in d'heure must both work.
        addRows("fr", {
            {"Cuire 25 à 30 minutes.", {{"25 à 30 minutes", 1500}}},
            {"Laisser reposer 2 heures", {{"2 heures", 7200}}},
            {"Cuire 1h30 à feu doux", {{"1h30", 5400}}},
            {"Mijoter une heure et 15 min", {{"une heure et 15 min", 4500}}},
            {"Mélanger une seconde fois.", {}},
            {"Réfrigérer 3 jours", {{"3 jours", 259200}}},
            {"Cuire 10 mn", {{"10 mn", 600}}},
            {"Cuire entre 20 et 25 minutes", {{"20 et 25 minutes", 1200}}},
            {"Laisser reposer une demi-heure", {{"une demi-heure", 1800}}},
            {"Laisser reposer une demi heure", {{"une demi heure", 1800}}},
            {"Cuire une heure et demie", {{"une heure et demie", 5400}}},
            {"Mijoter deux heures et demie", {{"deux heures et demie", 9000}}},
            {"Fouetter une minute et demie", {{"une minute et demie", 90}}},
            {"Cuire une heure et quart", {{"une heure et quart", 4500}}},
            {"Pocher un quart d'heure", {{"un quart d'heure", 900}}},
            {"Cuire trois quarts d’heure", {{"trois quarts d’heure", 2700}}},
            {"Cuire vingt minutes", {{"vingt minutes", 1200}}},
            {"Cuire vingt-cinq minutes", {{"vingt-cinq minutes", 1500}}},
            {"Mijoter soixante-dix minutes", {{"soixante-dix minutes", 4200}}},
            {"Mixer quarante-cinq secondes", {{"quarante-cinq secondes", 45}}},
            {"Cuire 30 minutes à 1 heure", {{"30 minutes à 1 heure", 1800}}},
            {"Remuer une minute ou deux", {{"une minute ou deux", 60}}},
            {"Laisser un jour ou deux", {{"un jour ou deux", 86400}}},
            {"Cuire 20\u202Fmin", {{"20\u202Fmin", 1200}}},
            {"Affiner 2 semaines", {{"2 semaines", 1209600}}},
        });
        // The article can be fused with the unit by an apostrophe, as in un'ora, so a number need
        // not be followed by a space. Number words are written as one, and some lose a vowel:
        // ventotto is 28, giving 1680. Both e mezza and e mezzo add half the unit, so un'ora e
        // mezza is 3600 + 1800 = 5400, while e un quarto adds 900 to make 4500. Mezz'ora and
        // mezzora are the same 1800 seconds.
        addRows("it", {
            {"Cuocere per 25-30 minuti.", {{"25-30 minuti", 1500}}},
            {"Lasciare lievitare 2 ore", {{"2 ore", 7200}}},
            {"Cuocere per un'ora", {{"un'ora", 3600}}},
            {"Cuocere 1 ora e 30 minuti", {{"1 ora e 30 minuti", 5400}}},
            {"Mescolare per dieci secondi", {{"dieci secondi", 10}}},
            {"Riposare 2 o 3 giorni", {{"2 o 3 giorni", 172800}}},
            {"Riposare mezz'ora", {{"mezz'ora", 1800}}},
            {"Riposare mezzora", {{"mezzora", 1800}}},
            {"Riposare una mezz’ora", {{"una mezz’ora", 1800}}},
            {"Riposare mezza ora", {{"mezza ora", 1800}}},
            {"Mescolare mezzo minuto", {{"mezzo minuto", 30}}},
            {"Cuocere un'ora e mezza", {{"un'ora e mezza", 5400}}},
            {"Cuocere un'ora e mezzo", {{"un'ora e mezzo", 5400}}},
            {"Lievitare due ore e mezza", {{"due ore e mezza", 9000}}},
            {"Frullare un minuto e mezzo", {{"un minuto e mezzo", 90}}},
            {"Sbollentare un quarto d'ora", {{"un quarto d'ora", 900}}},
            {"Cuocere tre quarti d'ora", {{"tre quarti d'ora", 2700}}},
            {"Cuocere un'ora e un quarto", {{"un'ora e un quarto", 4500}}},
            {"Tostare un paio di minuti", {{"un paio di minuti", 120}}},
            {"Marinare un paio d'ore", {{"un paio d'ore", 7200}}},
            {"Cuocere venti minuti", {{"venti minuti", 1200}}},
            {"Cuocere venticinque minuti", {{"venticinque minuti", 1500}}},
            {"Cuocere ventotto minuti", {{"ventotto minuti", 1680}}},
            {"Cuocere trentacinque minuti", {{"trentacinque minuti", 2100}}},
            {"Frullare quaranta secondi", {{"quaranta secondi", 40}}},
            {"Cuocere da 30 minuti a 1 ora", {{"30 minuti a 1 ora", 1800}}},
            {"Mescolare un minuto o due", {{"un minuto o due", 60}}},
            {"Cuocere 20\u00A0minuti", {{"20\u00A0minuti", 1200}}},
            {"Stagionare 2 settimane", {{"2 settimane", 1209600}}},
        });
        // Spans that touch the start or end of the text have no neighbouring character to lean on,
        // and an emoji may stand right against the number or the unit. The last rows give no span:
        // an empty text, a text without numbers, a five-digit count before a unit, and a
        // fraction-like date with no unit after it.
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

    // Every unit word in each of its forms, after a count.
    void units_data()
    {
        // The column holds the unit word alone; units() puts the count in front of it.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("seconds");
        // Each number is the length of one unit in seconds, so a week is 7 × 86400 = 604800. A
        // form that several languages share, such as "minute", is listed once. Short forms stand
        // without their dot.
        const std::pair<double, QStringList> units[] = {
            {1, {"s", "sec", "secs", "second", "seconds", "sek", "Sekunde", "Sekunden", "seconde", "secondes",
                 "secondo", "secondi", "сек", "секунда", "секунды", "секунд", "секунду"}},
            {60, {"min", "mins", "minute", "minutes", "Minuten", "mn", "minuto", "minuti", "мин", "минута",
                  "минуты", "минут", "минуту"}},
            {900, {"Viertelstunde", "Viertelstunden"}},
            {2700, {"Dreiviertelstunde", "Dreiviertelstunden"}},
            {3600, {"h", "hr", "hrs", "hour", "hours", "Std", "Stunde", "Stunden", "heure", "heures", "ora", "ore",
                    "ч", "час", "часа", "часов"}},
            {86400, {"day", "days", "Tag", "Tage", "Tagen", "jour", "jours", "giorno", "giorni", "день", "дня",
                     "дней", "сутки", "суток"}},
            {604800, {"week", "weeks", "Woche", "Wochen", "semaine", "semaines", "settimana", "settimane",
                      "неделя", "недели", "недель", "неделю"}},
        };
        for (const auto &[seconds, words] : units) {
            for (const QString &word : words)
                QTest::addRow("%s", qPrintable(word)) << word << seconds;
        }
    }

    // Tries each word in three settings: after a space, joined to the number, and in capitals
    // within a sentence. For "min" these are "3 min", "3min" and "Wait 3 MIN, then stir".
    void units()
    {
        QFETCH(QString, unit);
        QFETCH(double, seconds);
        const QString spaced = QStringLiteral("3 ") + unit;
        // Capitals must be recognised too, in Cyrillic as well as Latin letters, and the name must
        // keep them as written.
        const QString shouted = QStringLiteral("3 ") + unit.toUpper();
        const QString joined = QStringLiteral("3") + unit;
        const QString inSentence = QStringLiteral("Wait ") + shouted + QStringLiteral(", then stir");
        // Each pair holds a text and the name expected from it. In the third they differ: neither
        // "Wait " nor the comma belongs to the span.
        const std::pair<QString, QString> texts[] = {{spaced, spaced}, {joined, joined}, {inSentence, shouted}};
        for (const auto &[text, name] : texts) {
            const QList<CookingInterval> found = CookingIntervalFinder::find(text);
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first().name, name);
            // The count is 3 throughout, so Viertelstunde must give 3 × 900 = 2700.
            QCOMPARE(found.first().timeInterval, 3 * seconds);
        }
    }

    // Numbers, words and phrases next to no unit of time, or that are no time: no span.
    void nonDurations_data()
    {
        // The rows guard against several mistakes. "Minute" and "second" can be an adjective or an
        // ordinal, as in "a minute pinch" or "a second egg". A half or a pair may belong to
        // something other than time, as in "half a lemon" or "пару яиц". A unit must also end
        // where its word ends, so the "hour" in "hourglass" and the "hrs" in "hrsomething" do not
        // count. Years, degrees, percentages and sizes are numbers without a unit of time.
        QTest::addColumn<QString>("text");
        // Some of these texts contain a percent sign, so each is passed to addRow as an argument
        // for "%s" and never as the format.
        for (const char *text : {
                 "Add a minute amount of salt.", "Sprinkle a minute quantity of saffron", "a minute pinch of mace",
                 "Bake at 350 degrees", "Preheat to 180 °C (350°F)", "Add 2 cups flour", "Grease a 9x13 inch pan",
                 "Add a second egg", "Step 3: fold in the cream", "Since 1998 this cake has won prizes",
                 "In 2019, 2020 and 2021", "Use 70% dark chocolate", "Add 5 % more water", "Add 1/2 cup milk",
                 "Makes 10-12 servings", "Add a half cup of sugar", "Squeeze half a lemon", "Add twenty raisins",
                 "Ein paar Eier verquirlen", "Eine halbe Zitrone auspressen", "Eine zweite Schicht auflegen",
                 "Ajouter vingt grammes de sucre", "Mélanger une seconde fois", "Cuire à 180 degrés",
                 "Aggiungere un paio di uova", "Aggiungere mezzo limone", "Cuocere a 180 gradi",
                 "Добавить пару яиц", "Добавить полстакана молока", "Разогреть духовку до 200 градусов",
                 "Mix 1 hourglass-shaped cookie", "Add 3 hrsomething", "Stir 1/2/3 times",
             })
            QTest::addRow("%s", text) << QString::fromUtf8(text);
    }

    void nonDurations()
    {
        QFETCH(QString, text);
        QCOMPARE(CookingIntervalFinder::find(text), QList<CookingInterval>());
    }

    // Compares the names first, then the length and position of each span against the text itself.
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
        // Comparing the lists as a whole also fixes their number, so the loop below can use the
        // same index for both. On a mismatch the test ends here.
        QCOMPARE(foundNames, expectedNames);

        // The search for each expected name starts where the previous span ended, so an earlier
        // occurrence of the same words cannot be taken for it. In "Bake 40 minutes, then cool 10
        // minutes." the first span covers 5 to 15, and the second is looked for from 15 and found
        // at 27.
        int previousEnd = 0;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const CookingInterval &interval = found.at(i);
            QCOMPARE(interval.timeInterval, spans.at(i).seconds);
            QCOMPARE(interval.range.location, int(text.indexOf(spans.at(i).name, previousEnd)));
            // Cutting the range out of the text must give the name back, which ties location and
            // length together.
            QCOMPARE(text.mid(interval.range.location, interval.range.length), interval.name);
            // Spans come in text order and do not overlap; one may start right where the last
            // ended.
            QVERIFY(interval.range.location >= previousEnd);
            previousEnd = interval.range.end();
        }
    }

    // Long texts are searched piece by piece; a span is found whole wherever it falls,
    // also across the pieces' edges.
    void longTexts_data()
    {
        // The lengths crowd around 1024 so that the first span starts before, at and after that
        // offset. With 1015 its 13 characters fill 1015 to 1027, and the second span, which starts
        // at 2 × 1015 + 15 = 2045, reaches across 2048.
        QTest::addColumn<int>("fillerLength");
        for (int length : {0, 900, 1000, 1010, 1015, 1020, 1023, 1024, 1030, 1900, 2040, 5000})
            QTest::addRow("%d", length) << length;
    }

    // Places one span after the filler and another at the very end of the text, then checks that
    // exactly these two are found, whole and in the right place.
    void longTexts()
    {
        QFETCH(int, fillerLength);
        // Cut anywhere, so some fillers end in half an emoji, as damaged text may.
        const QString filler =
            QStringLiteral("Stir 🥄 well ").repeated(fillerLength / 13 + 1).left(std::max(0, fillerLength - 1)) + u' ';
        // A compound span shows a bad cut clearly: split in two, it would give 3600 and 1800
        // instead of the single 5400 expected below.
        const QString span = QStringLiteral("1 Std. 30 Min");
        const QString text = filler + span + QStringLiteral(". ") + filler + QStringLiteral("25-30 minutes");
        const QList<CookingInterval> found = CookingIntervalFinder::find(text);
        QCOMPARE(found.size(), 2);
        // Uses the filler's real size and not fillerLength, because a length of 0 still leaves the
        // one space added at the end.
        QCOMPARE(found.at(0).range.location, int(filler.size()));
        // The last span, "25-30 minutes", is 13 characters long and closes the text.
        QCOMPARE(found.at(1).range.location, int(text.size() - 13));
        QCOMPARE(found.at(0).name, span);
        QCOMPARE(found.at(0).timeInterval, 5400.0);
        QCOMPARE(found.at(1).name, QStringLiteral("25-30 minutes"));
        // The end of a range is the position just past its last character, so here it equals the
        // length of the text.
        QCOMPARE(found.at(1).range.end(), int(text.size()));
    }

    // Ranges are UTF-16 code units: each emoji here takes two.
    void rangesCountUtf16()
    {
        const QString text = QStringLiteral("🥘 Stew 2 hours, 🍋 then 5 min");
        const QList<CookingInterval> found = CookingIntervalFinder::find(text);
        QCOMPARE(found.size(), 2);
        // The first emoji takes positions 0 and 1, "Stew" starts at 3, and the "2" stands at 8.
        // Counting whole characters would give 7.
        QCOMPARE(found.at(0).range.location, 8);
        QCOMPARE(found.at(0).range.length, 7);
        // The second emoji adds one more extra unit, so the "5" is at 25, where a count of whole
        // characters would give 23.
        QCOMPARE(found.at(1).range.location, 25);
        QCOMPARE(found.at(1).range.length, 5);
    }
};

// No application object is created: find is a plain call on a text, and none of these tests waits
// for a signal or an event loop.
QTEST_APPLESS_MAIN(tst_CookingIntervalFinder)
#include "tst_CookingIntervalFinder.moc"

/*
 * Turns compile-time tables of words and values into the lists a reader of cooking times in five
 * languages draws on. The tables hold UTF-8 literals, which two small templates decode into
 * QString lists, and each public accessor builds its list on the first call, keeps it in a
 * function-local static and returns the same reference from then on. Counts above twenty are put
 * together from tens and ones, which compounds() returns as separate parts and Compound::words()
 * multiplies out. Those tens and ones are namespace-scope objects filled during static
 * initialisation, so numbers() and compounds() must not be called from another source file's
 * static initialiser, where they could still be empty.
 */
#include "CookingIntervalWords.h"

namespace {

using Word = CookingIntervalWords::Word;

// Unit values are in seconds, so a count times a unit is a length in seconds: 1.5 times hour is
// 5400. They are doubles because counts can be fractions; 0.25, 0.5 and 0.75 are exact in binary,
// so a quarter of an hour comes to exactly 900.
constexpr double second = 1;
constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;
constexpr double week = 7 * day;

// A literal type, unlike Word with its QString, so the tables can be constexpr and need no
// construction at program start. What value means depends on the table, just as for Word::value.
struct Entry
{
    const char *text; // UTF-8
    double value;
};

// N is deduced from the argument, which lets the same helper take a named table or a braced list
// written in the call. The braced array lives only until the call's full expression ends; that is
// enough, because fromUtf8 copies the text. Order and duplicates are kept, and nothing is sorted
// by length: "s" comes before "sec" and "a" before "a couple of", which matters to anything that
// tries the words in list order.
template<std::size_t N>
QList<Word> words(const Entry (&entries)[N])
{
    QList<Word> list;
    for (const Entry &entry : entries)
        list.append({QString::fromUtf8(entry.text), entry.value});
    return list;
}

// The counterpart of words() for tables where only the word matters and there is no value to
// carry. Duplicates stay: "litre" is in measureTable in both the English and the French row, so it
// is in the list twice.
template<std::size_t N>
QStringList texts(const char *const (&entries)[N])
{
    QStringList list;
    for (const char *entry : entries)
        list << QString::fromUtf8(entry);
    return list;
}

// Each inflected form needs its own row, since nothing here derives plurals or cases. The German
// quarter-hour words carry their share in the unit itself: "viertelstunde" is 900 seconds and
// "dreiviertelstunde" 2700, so "zwei Viertelstunden" is 2 times 900, or 1800.
constexpr Entry unitTable[] = {
    {"s", second}, {"sec", second}, {"secs", second}, {"second", second}, {"seconds", second},
    {"sek", second}, {"sekunde", second}, {"sekunden", second}, {"seconde", second},
    {"secondes", second}, {"secondo", second}, {"secondi", second}, {"сек", second},
    {"секунда", second}, {"секунды", second}, {"секунд", second}, {"секунду", second},

    {"min", minute}, {"mins", minute}, {"minute", minute}, {"minutes", minute},
    {"minuten", minute}, {"mn", minute}, {"minuto", minute}, {"minuti", minute},
    {"мин", minute}, {"минута", minute}, {"минуты", minute}, {"минут", minute},
    {"минуту", minute},

    // German folds the quarter into the word: "eine Viertelstunde", "eine Dreiviertelstunde".
    {"viertelstunde", hour / 4}, {"viertelstunden", hour / 4},
    {"dreiviertelstunde", 3 * hour / 4}, {"dreiviertelstunden", 3 * hour / 4},

    {"h", hour}, {"hr", hour}, {"hrs", hour}, {"hour", hour}, {"hours", hour}, {"std", hour},
    {"stunde", hour}, {"stunden", hour}, {"heure", hour}, {"heures", hour}, {"ora", hour},
    {"ore", hour}, {"ч", hour}, {"час", hour}, {"часа", hour}, {"часов", hour},

    {"day", day}, {"days", day}, {"tag", day}, {"tage", day}, {"tagen", day}, {"jour", day},
    {"jours", day}, {"giorno", day}, {"giorni", day}, {"день", day}, {"дня", day},
    {"дней", day}, {"сутки", day}, {"суток", day},

    {"week", week}, {"weeks", week}, {"woche", week}, {"wochen", week}, {"semaine", week},
    {"semaines", week}, {"settimana", week}, {"settimane", week}, {"неделя", week},
    {"недели", week}, {"недель", week}, {"неделю", week},
};

// A spelling that two languages share with the same value is listed once: "six" in the English
// rows also serves French, and "un" in the French rows also serves Italian. Russian words with "ё"
// have a second row with "е", because both spellings are in use and the two are different
// characters.
constexpr Entry smallNumbers[] = {
    {"a", 1}, {"an", 1}, {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5},
    {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}, {"eleven", 11},
    {"twelve", 12}, {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16},
    {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},

    {"ein", 1}, {"eine", 1}, {"einen", 1}, {"einem", 1}, {"einer", 1}, {"eins", 1},
    {"zwei", 2}, {"drei", 3}, {"vier", 4}, {"fünf", 5}, {"sechs", 6}, {"sieben", 7},
    {"acht", 8}, {"neun", 9}, {"zehn", 10}, {"elf", 11}, {"zwölf", 12}, {"dreizehn", 13},
    {"vierzehn", 14}, {"fünfzehn", 15}, {"sechzehn", 16}, {"siebzehn", 17}, {"achtzehn", 18},
    {"neunzehn", 19},

    {"un", 1}, {"une", 1}, {"deux", 2}, {"trois", 3}, {"quatre", 4}, {"cinq", 5},
    {"sept", 7}, {"huit", 8}, {"neuf", 9}, {"dix", 10}, {"onze", 11}, {"douze", 12},
    {"treize", 13}, {"quatorze", 14}, {"quinze", 15}, {"seize", 16}, {"dix-sept", 17},
    {"dix-huit", 18}, {"dix-neuf", 19},

    {"uno", 1}, {"una", 1}, {"due", 2}, {"tre", 3}, {"quattro", 4}, {"cinque", 5},
    {"sei", 6}, {"sette", 7}, {"otto", 8}, {"nove", 9}, {"dieci", 10}, {"undici", 11},
    {"dodici", 12}, {"tredici", 13}, {"quattordici", 14}, {"quindici", 15}, {"sedici", 16},
    {"diciassette", 17}, {"diciotto", 18}, {"diciannove", 19},

    {"один", 1}, {"одна", 1}, {"одну", 1}, {"одной", 1}, {"одного", 1}, {"два", 2},
    {"две", 2}, {"двух", 2}, {"три", 3}, {"трёх", 3}, {"трех", 3}, {"четыре", 4},
    {"четырёх", 4}, {"четырех", 4}, {"пять", 5}, {"пяти", 5}, {"шесть", 6}, {"шести", 6},
    {"семь", 7}, {"семи", 7}, {"восемь", 8}, {"восьми", 8}, {"девять", 9}, {"девяти", 9},
    {"десять", 10}, {"десяти", 10}, {"одиннадцать", 11}, {"одиннадцати", 11},
    {"двенадцать", 12}, {"двенадцати", 12}, {"тринадцать", 13}, {"тринадцати", 13},
    {"четырнадцать", 14}, {"четырнадцати", 14}, {"пятнадцать", 15}, {"пятнадцати", 15},
    {"шестнадцать", 16}, {"шестнадцати", 16}, {"семнадцать", 17}, {"семнадцати", 17},
    {"восемнадцать", 18}, {"восемнадцати", 18}, {"девятнадцать", 19}, {"девятнадцати", 19},
};

// Halves, quarters and pairs. "A couple of" and its kin mean two or a few more, so they
// count as two, their lower bound: a timer that rings early is checked, one that rings
// late has burnt the food.
constexpr Entry shareNumbers[] = {
    {"half a", 0.5}, {"half an", 0.5}, {"a half", 0.5}, {"one half", 0.5},
    {"a quarter", 0.25}, {"a quarter of a", 0.25}, {"a quarter of an", 0.25},
    {"quarter of a", 0.25}, {"quarter of an", 0.25}, {"three quarters of a", 0.75},
    {"three quarters of an", 0.75}, {"three-quarters of a", 0.75}, {"three-quarters of an", 0.75},
    {"a couple", 2}, {"a couple of", 2}, {"couple of", 2},

    {"halbe", 0.5}, {"halben", 0.5}, {"halber", 0.5}, {"eine halbe", 0.5}, {"einer halben", 0.5},
    {"einen halben", 0.5}, {"einem halben", 0.5}, {"ein halber", 0.5}, {"anderthalb", 1.5},
    {"eineinhalb", 1.5}, {"zweieinhalb", 2.5}, {"dreieinhalb", 3.5}, {"viereinhalb", 4.5},
    {"fünfeinhalb", 5.5}, {"sechseinhalb", 6.5}, {"siebeneinhalb", 7.5}, {"achteinhalb", 8.5},
    {"neuneinhalb", 9.5}, {"zehneinhalb", 10.5}, {"eine viertel", 0.25}, {"eine dreiviertel", 0.75},
    {"dreiviertel", 0.75}, {"ein paar", 2},

    {"demi", 0.5}, {"une demi", 0.5}, {"un quart d", 0.25}, {"quart d", 0.25},
    {"trois quarts d", 0.75},

    {"mezz", 0.5}, {"mezza", 0.5}, {"mezzo", 0.5}, {"una mezz", 0.5}, {"una mezza", 0.5},
    {"un quarto d", 0.25}, {"tre quarti d", 0.75}, {"un paio di", 2}, {"un paio d", 2},

    {"полтора", 1.5}, {"полторы", 1.5}, {"полутора", 1.5}, {"четверть", 0.25},
    {"три четверти", 0.75}, {"пару", 2}, {"пара", 2}, {"пары", 2},
};

// "mezz" is in shareNumbers as well: there it serves "mezz'ora", where an apostrophe stands before
// the unit, and here "mezzora", where nothing does. Either way the value is 0.5, so the hour gives
// 1800 seconds.
constexpr Entry fusedTable[] = {{"пол", 0.5}, {"mezz", 0.5}};

// The share is added to the count before the unit is applied: "two and a half hours" is 2 + 0.5 =
// 2.5 times 3600, or 9000 seconds.
constexpr Entry countTailTable[] = {{"and a half", 0.5}, {"с половиной", 0.5}};

// Here the share comes after the unit and is a part of one such unit, whatever the count: "2 hours
// and a quarter" is 7200 + 0.25 times 3600, or 8100 seconds. "and a half" and "с половиной" are in
// countTailTable too; their place before or after the unit decides which table applies.
constexpr Entry unitTailTable[] = {
    {"and a half", 0.5}, {"and a quarter", 0.25}, {"and three quarters", 0.75},
    {"et demie", 0.5}, {"et demi", 0.5}, {"et quart", 0.25}, {"et trois quarts", 0.75},
    {"e mezza", 0.5}, {"e mezzo", 0.5}, {"e un quarto", 0.25}, {"e tre quarti", 0.75},
    {"с половиной", 0.5}, {"с четвертью", 0.25},
};

// Without these words "1 hour and a half cup" would come to 5400 seconds instead of 3600. Singular
// and plural are separate entries, so a new measure needs each form that can follow the share.
const char *const measureTable[] = {
    "cup", "cups", "teaspoon", "teaspoons", "tablespoon", "tablespoons", "tsp", "tbsp",
    "pound", "pounds", "lb", "lbs", "ounce", "ounces", "oz", "pint", "pints", "quart", "quarts",
    "liter", "liters", "litre", "litres", "glass", "inch", "inches", "lemon", "onion",
    "tasse", "tasses", "cuillère", "cuillères", "verre", "litre", "citron", "oignon",
    "tazza", "tazze", "cucchiaio", "cucchiai", "cucchiaino", "cucchiaini", "bicchiere",
    "litro", "limone", "cipolla", "bustina",
    "стакан", "стакана", "ложки", "ложку", "литра", "лимона", "луковицы",
};

// English nouns only. Without them "a minute pinch" would read as the count 1 and the unit
// "minute", a timer of 60 seconds.
const char *const minuteAdjectiveTable[] = {
    "amount", "amounts", "quantity", "quantities", "pinch", "piece", "pieces", "bit", "bits",
    "drop", "drops", "dash", "speck", "specks", "grain", "grains", "particle", "particles",
    "crumb", "crumbs", "cube", "cubes", "dice", "hole", "holes", "portion", "portions",
    "sprinkle", "sprinkling", "dusting", "layer", "trace", "traces", "detail", "details",
};

// The lists from here on are parts for compounds(), and the tens also go into numbers(). They are
// kept apart from smallNumbers because a tail must be a plain one to nine: with the whole table as
// tails, "twenty-twelve" would become a count of 32.
const QList<Word> englishTens = words({{"twenty", 20}, {"thirty", 30}, {"forty", 40}, {"fifty", 50},
                                       {"sixty", 60}, {"seventy", 70}, {"eighty", 80}, {"ninety", 90}});
const QList<Word> englishOnes = words({{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5},
                                       {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}});
// "dreißig" and "dreissig" are both listed, as the second is the usual spelling where "ß" is not
// used.
const QList<Word> germanTens = words({{"zwanzig", 20}, {"dreißig", 30}, {"dreissig", 30}, {"vierzig", 40},
                                      {"fünfzig", 50}, {"sechzig", 60}, {"siebzig", 70}, {"achtzig", 80},
                                      {"neunzig", 90}});
// Has "ein" but not "eins", since the compound drops the "s": "einundzwanzig" is 21.
const QList<Word> germanOnes = words({{"ein", 1}, {"zwei", 2}, {"drei", 3}, {"vier", 4}, {"fünf", 5},
                                      {"sechs", 6}, {"sieben", 7}, {"acht", 8}, {"neun", 9}});
// The order matters: compounds() cuts this list by position, taking the first four as the tens
// that count only to nine and the rest, "soixante", as the one that counts on to nineteen. An
// entry added or moved here changes which tails it gets.
const QList<Word> frenchTens = words({{"vingt", 20}, {"trente", 30}, {"quarante", 40}, {"cinquante", 50},
                                      {"soixante", 60}});
// Starts at two because "un" follows most tens with "et" instead of a bare hyphen; compounds()
// adds it where it belongs.
const QList<Word> frenchOnes = words({{"deux", 2}, {"trois", 3}, {"quatre", 4}, {"cinq", 5}, {"six", 6},
                                      {"sept", 7}, {"huit", 8}, {"neuf", 9}});
// "onze" is left out because it takes "et" after sixty but a hyphen after eighty, so compounds()
// gives it separately to each.
const QList<Word> frenchTeens = words({{"dix", 10}, {"douze", 12}, {"treize", 13}, {"quatorze", 14},
                                       {"quinze", 15}, {"seize", 16}, {"dix-sept", 17}, {"dix-huit", 18},
                                       {"dix-neuf", 19}});
const QList<Word> italianTens = words({{"venti", 20}, {"trenta", 30}, {"quaranta", 40}, {"cinquanta", 50},
                                       {"sessanta", 60}, {"settanta", 70}, {"ottanta", 80}, {"novanta", 90}});
// The tens drop their vowel before a vowel: "ventuno", "trentotto".
const QList<Word> italianStems = words({{"vent", 20}, {"trent", 30}, {"quarant", 40}, {"cinquant", 50},
                                        {"sessant", 60}, {"settant", 70}, {"ottant", 80}, {"novant", 90}});
// Kept apart from the oblique tens below so that both halves of a compound agree in case:
// "двадцать пять" and "двадцати пяти" are formed, "двадцать пяти" is not.
const QList<Word> russianTens = words({{"двадцать", 20}, {"тридцать", 30}, {"сорок", 40}, {"пятьдесят", 50},
                                       {"шестьдесят", 60}, {"семьдесят", 70}, {"восемьдесят", 80},
                                       {"девяносто", 90}});
const QList<Word> russianObliqueTens = words({{"двадцати", 20}, {"тридцати", 30}, {"сорока", 40},
                                              {"пятидесяти", 50}, {"шестидесяти", 60}, {"семидесяти", 70},
                                              {"восьмидесяти", 80}, {"девяноста", 90}});

} // namespace

// The result has heads times joints times tails entries, so the English family yields 8 × 2 × 9 =
// 144 words. An empty list in any of the three yields none, which is why a family written without
// a gap still needs one joint, an empty string. Adding the values works whichever part comes
// first: "fünf" + "und" + "zwanzig" is 5 + 20 = 25.
QList<Word> CookingIntervalWords::Compound::words() const
{
    QList<Word> list;
    for (const Word &head : heads) {
        for (const QString &joint : joints) {
            for (const Word &tail : tails)
                list.append({head.text + joint + tail.text, head.value + tail.value});
        }
    }
    return list;
}

const QList<CookingIntervalWords::Compound> &CookingIntervalWords::compounds()
{
    static const QList<Compound> list = [] {
        // Takes its first list by value, so the append changes a copy and the shared French lists
        // stay as they are.
        const auto also = [](QList<Word> first, const QList<Word> &second) { return first << second; };
        const QList<Word> russianOnes = ::words({{"один", 1}, {"одна", 1}, {"одну", 1}, {"два", 2}, {"две", 2},
                                                 {"три", 3}, {"четыре", 4}, {"пять", 5}, {"шесть", 6},
                                                 {"семь", 7}, {"восемь", 8}, {"девять", 9}});
        const QList<Word> russianObliqueOnes = ::words({{"одной", 1}, {"одного", 1}, {"двух", 2}, {"трёх", 3},
                                                        {"трех", 3}, {"четырёх", 4}, {"четырех", 4}, {"пяти", 5},
                                                        {"шести", 6}, {"семи", 7}, {"восьми", 8}, {"девяти", 9}});
        const QList<Word> one = ::words({{"un", 1}, {"une", 1}});
        // Each row pairs only tails that fit its heads and joints, so irregular forms get rows of
        // their own. "soixante-dix-sept" is 60 + 17 = 77 and "quatre-vingt-onze" is 80 + 11 = 91.
        // Italian takes "uno" and "otto" only with the shortened stems, giving "ventuno" and not
        // "ventiuno", and lists "tré" because the compound is written with an accent: "ventitré".
        return QList<Compound>{
            {englishTens, {QStringLiteral("-"), QStringLiteral(" ")}, englishOnes},
            {germanOnes, {QStringLiteral("und")}, germanTens},
            // "Et" joins one (and eleven after sixty) to the tens, a hyphen the rest;
            // seventy counts on from sixty and ninety from eighty.
            {frenchTens, {QStringLiteral(" et "), QStringLiteral("-et-")}, one},
            {frenchTens.mid(0, 4), {QStringLiteral("-")}, frenchOnes},
            {frenchTens.mid(4), {QStringLiteral("-")}, also(frenchOnes, frenchTeens)},
            {frenchTens.mid(4), {QStringLiteral(" et "), QStringLiteral("-et-")}, ::words({{"onze", 11}})},
            {::words({{"quatre-vingt", 80}}), {QStringLiteral("-")},
             also(also(::words({{"un", 1}, {"onze", 11}}), frenchOnes), frenchTeens)},
            {italianTens, {QString()}, ::words({{"due", 2}, {"tre", 3}, {"tré", 3}, {"quattro", 4}, {"cinque", 5},
                                                {"sei", 6}, {"sette", 7}, {"nove", 9}})},
            {italianStems, {QString()}, ::words({{"uno", 1}, {"otto", 8}})},
            {russianTens, {QStringLiteral(" ")}, russianOnes},
            {russianObliqueTens, {QStringLiteral(" ")}, russianObliqueOnes},
        };
    }();
    return list;
}

const QList<Word> &CookingIntervalWords::units()
{
    static const QList<Word> list = words(unitTable);
    return list;
}

const QList<Word> &CookingIntervalWords::numbers()
{
    // This static has the same name as the helper template and hides it, so the helper has to be
    // called as ::words inside the initialiser. The Italian stems are left out of the list, since
    // "vent" is no number by itself.
    static const QList<Word> words = [] {
        QList<Word> list = ::words(smallNumbers) << ::words(shareNumbers);
        // The tens stand alone too; their compounds are in compounds().
        for (const QList<Word> *tens : {&englishTens, &germanTens, &frenchTens, &italianTens, &russianTens,
                                        &russianObliqueTens})
            list << *tens;
        // Eighty is added here and not to frenchTens, where the slices in compounds() would treat
        // it like "soixante" and also form "quatre-vingt et un". The form without "s" is also the
        // head of the compounds from 81 to 99.
        list << Word{QStringLiteral("quatre-vingts"), 80} << Word{QStringLiteral("quatre-vingt"), 80};
        return list;
    }();
    return words;
}

// Kept out of numbers() because these words need no gap before the unit. If every number word
// could fuse like this, "ah" would read as "a" and "h", one hour.
const QList<Word> &CookingIntervalWords::fusedNumbers()
{
    static const QList<Word> list = words(fusedTable);
    return list;
}

const QList<Word> &CookingIntervalWords::countTails()
{
    static const QList<Word> list = words(countTailTable);
    return list;
}

const QList<Word> &CookingIntervalWords::unitTails()
{
    static const QList<Word> list = words(unitTailTable);
    return list;
}

const QStringList &CookingIntervalWords::measures()
{
    static const QStringList list = texts(measureTable);
    return list;
}

const QStringList &CookingIntervalWords::minuteAdjectiveNouns()
{
    static const QStringList list = texts(minuteAdjectiveTable);
    return list;
}

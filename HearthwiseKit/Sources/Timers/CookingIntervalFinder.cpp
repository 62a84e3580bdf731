#include "CookingIntervalFinder.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double second = 1;
constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;

struct Word
{
    const char *text; // UTF-8, lower case
    double value;
};

// The unit words of every language, lower case; plural and case forms are listed out.
constexpr Word units[] = {
    {"s", second}, {"sec", second}, {"secs", second}, {"second", second}, {"seconds", second},
    {"sek", second}, {"sekunde", second}, {"sekunden", second}, {"seconde", second},
    {"secondes", second}, {"secondo", second}, {"secondi", second}, {"сек", second},
    {"секунда", second}, {"секунды", second}, {"секунд", second}, {"секунду", second},

    {"min", minute}, {"mins", minute}, {"minute", minute}, {"minutes", minute},
    {"minuten", minute}, {"mn", minute}, {"minuto", minute}, {"minuti", minute},
    {"мин", minute}, {"минута", minute}, {"минуты", minute}, {"минут", minute},
    {"минуту", minute},

    {"h", hour}, {"hr", hour}, {"hrs", hour}, {"hour", hour}, {"hours", hour}, {"std", hour},
    {"stunde", hour}, {"stunden", hour}, {"heure", hour}, {"heures", hour}, {"ora", hour},
    {"ore", hour}, {"ч", hour}, {"час", hour}, {"часа", hour}, {"часов", hour},

    {"day", day}, {"days", day}, {"tag", day}, {"tage", day}, {"tagen", day}, {"jour", day},
    {"jours", day}, {"giorno", day}, {"giorni", day}, {"день", day}, {"дня", day},
    {"дней", day}, {"сутки", day}, {"суток", day},
};

constexpr Word numberWords[] = {
    {"a", 1}, {"an", 1}, {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5},
    {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}, {"eleven", 11},
    {"twelve", 12},

    {"ein", 1}, {"eine", 1}, {"einen", 1}, {"einem", 1}, {"einer", 1}, {"eins", 1},
    {"zwei", 2}, {"drei", 3}, {"vier", 4}, {"fünf", 5}, {"sechs", 6}, {"sieben", 7},
    {"acht", 8}, {"neun", 9}, {"zehn", 10}, {"elf", 11}, {"zwölf", 12},

    {"un", 1}, {"une", 1}, {"deux", 2}, {"trois", 3}, {"quatre", 4}, {"cinq", 5},
    {"sept", 7}, {"huit", 8}, {"neuf", 9}, {"dix", 10}, {"onze", 11}, {"douze", 12},

    {"uno", 1}, {"una", 1}, {"due", 2}, {"tre", 3}, {"quattro", 4}, {"cinque", 5},
    {"sei", 6}, {"sette", 7}, {"otto", 8}, {"nove", 9}, {"dieci", 10}, {"undici", 11},
    {"dodici", 12},

    {"один", 1}, {"одна", 1}, {"одну", 1}, {"одной", 1}, {"одного", 1}, {"два", 2},
    {"две", 2}, {"двух", 2}, {"три", 3}, {"трёх", 3}, {"трех", 3}, {"четыре", 4},
    {"четырёх", 4}, {"четырех", 4}, {"пять", 5}, {"пяти", 5}, {"шесть", 6}, {"шести", 6},
    {"семь", 7}, {"семи", 7}, {"восемь", 8}, {"восьми", 8}, {"девять", 9}, {"девяти", 9},
    {"десять", 10}, {"десяти", 10}, {"одиннадцать", 11}, {"одиннадцати", 11},
    {"двенадцать", 12}, {"двенадцати", 12},
};

struct Fraction
{
    char16_t character;
    double value;
};

constexpr Fraction fractions[] = {
    {u'½', 1.0 / 2}, {u'⅓', 1.0 / 3}, {u'⅔', 2.0 / 3}, {u'¼', 1.0 / 4}, {u'¾', 3.0 / 4},
    {u'⅕', 1.0 / 5}, {u'⅖', 2.0 / 5}, {u'⅗', 3.0 / 5}, {u'⅘', 4.0 / 5}, {u'⅙', 1.0 / 6},
    {u'⅚', 5.0 / 6}, {u'⅛', 1.0 / 8}, {u'⅜', 3.0 / 8}, {u'⅝', 5.0 / 8}, {u'⅞', 7.0 / 8},
};

template<typename Table>
QHash<QString, double> lookup(const Table &table)
{
    QHash<QString, double> values;
    for (const Word &word : table)
        values.insert(QString::fromUtf8(word.text), word.value);
    return values;
}

// An alternation of the table's words, longest first, so "minutes" wins over "min".
template<typename Table>
QString alternation(const Table &table)
{
    QStringList words;
    for (const Word &word : table)
        words << QRegularExpression::escape(QString::fromUtf8(word.text));
    std::sort(words.begin(), words.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return words.join(u'|');
}

QString fractionClass()
{
    QString characters;
    for (const Fraction &fraction : fractions)
        characters += QChar(fraction.character);
    return u'[' + characters + u']';
}

struct Grammar
{
    QHash<QString, double> unitSeconds = lookup(units);
    QHash<QString, double> wordValues = lookup(numberWords);
    QRegularExpression firstPart;
    QRegularExpression nextPart;
    QRegularExpression bareMinutes;

    Grammar()
    {
        const QString fraction = fractionClass();
        // "1½", "1 ½", "1 1/2", "½", "1/2".
        const QString fractionPart = QStringLiteral("(?:%1|[0-9]{1,2}/[1-9][0-9]?)").arg(fraction);
        const QString digits = QStringLiteral("[0-9]{1,4}(?:[.,][0-9]{1,3})?(?:\\h?%1)?|%1").arg(fractionPart);
        const QString number = QStringLiteral("(?:%1|(?:%2)(?=[\\h'’-]))").arg(digits, alternation(numberWords));
        const QString rangeSeparator = QStringLiteral(
            "\\h*[-–—]\\h*|\\h+(?:to|or|and|bis|oder|und|à|ou|et|a|o|e|до|или)\\h+");
        // After a digit or a fraction the unit may follow at once; after a word it needs a gap.
        const QString unitGap = QStringLiteral("(?:(?<=[0-9]|%1)(?:\\h*|-)|(?<=\\p{L})(?:\\h+|-|['’]))").arg(fraction);
        const QString part = QStringLiteral("(?<low>%1)(?:(?:%2)(?<high>%1))?%3(?<unit>%4)(?!\\p{L})")
                                 .arg(number, rangeSeparator, unitGap, alternation(units));
        const QString joiner = QStringLiteral("\\.?\\h*,?\\h*(?:(?:and|und|et|e|и)\\h+)?");
        const auto options = QRegularExpression::CaseInsensitiveOption
            | QRegularExpression::UseUnicodePropertiesOption;
        // Not inside a word or a number: "1/2" is not "2", "B12" is not "12".
        firstPart = QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}/])") + part, options);
        nextPart = QRegularExpression(joiner + part, options);
        bareMinutes = QRegularExpression(
            QStringLiteral("\\.?\\h*(?<minutes>[0-9]{1,2})(?![0-9\\p{L}°%]|[.,][0-9])"), options);
    }

    std::optional<double> numberValue(QString text) const
    {
        text = text.toLower();
        if (const auto word = wordValues.constFind(text); word != wordValues.constEnd())
            return *word;
        double value = 0;
        for (const Fraction &fraction : fractions) {
            if (text.endsWith(QChar(fraction.character))) {
                value = fraction.value;
                text.chop(1);
                break;
            }
        }
        if (const qsizetype slash = text.indexOf(u'/'); slash > 0) {
            qsizetype numeratorStart = slash;
            while (numeratorStart > 0 && text.at(numeratorStart - 1).isDigit())
                --numeratorStart;
            value = text.mid(numeratorStart, slash - numeratorStart).toDouble() / text.mid(slash + 1).toDouble();
            text.truncate(numeratorStart);
        }
        text = text.trimmed();
        if (!text.isEmpty()) {
            bool ok = false;
            value += text.replace(u',', u'.').toDouble(&ok);
            if (!ok)
                return std::nullopt;
        }
        return value;
    }

    bool isWordForOne(const QString &text) const
    {
        return wordValues.value(text.toLower()) == 1;
    }
};

const Grammar &grammar()
{
    static const Grammar instance;
    return instance;
}

// A match found in a window of the text; `base` is where the window starts.
struct Hit
{
    QRegularExpressionMatch match;
    int base = 0;

    int start() const { return base + int(match.capturedStart()); }
    int end() const { return base + int(match.capturedEnd()); }
};

constexpr int window = 1024;
constexpr int windowMargin = 128; // longer than any span's part

// Qt hands the whole subject to PCRE2 on every call, which validates all of it each
// time; on a long text with many spans that made the search quadratic. So each call
// sees a window of the text, starting one character (or surrogate pair) before `from`
// for the look-behind.
[[nodiscard]] std::optional<Hit> search(const QRegularExpression &regex, const QString &text, int from, bool anchored)
{
    for (;;) {
        int base = std::max(0, from - 1);
        if (base > 0 && text.at(base).isLowSurrogate())
            --base;
        const int length = std::min(window, int(text.size()) - base);
        const bool reachesEnd = base + length == text.size();
        Hit hit{regex.match(QStringView(text).mid(base, length), from - base, QRegularExpression::NormalMatch,
                            anchored ? QRegularExpression::AnchorAtOffsetMatchOption
                                     : QRegularExpression::NoMatchOption),
                base};
        if (!hit.match.hasMatch()) {
            if (anchored || reachesEnd)
                return std::nullopt;
            from = base + length - windowMargin;
            continue;
        }
        // A match close to the window's end may have been cut short: look again from it.
        if (!reachesEnd && hit.end() > base + length - windowMargin && hit.start() > from) {
            from = hit.start();
            continue;
        }
        return hit;
    }
}

struct Part
{
    double seconds = 0; // the part's length at its lower count
    double unit = 0;    // seconds per unit, to keep compounds in falling order
    int end = 0;
};

[[nodiscard]] std::optional<Part> readPart(const Hit &hit)
{
    const Grammar &g = grammar();
    const QRegularExpressionMatch &match = hit.match;
    const QString unitText = match.captured(u"unit").toLower();
    const double unit = g.unitSeconds.value(unitText);
    const QString lowText = match.captured(u"low");
    if (unit == second && g.isWordForOne(lowText))
        return std::nullopt;
    std::optional<double> count = g.numberValue(lowText);
    if (match.hasCaptured(u"high")) {
        const std::optional<double> high = g.numberValue(match.captured(u"high"));
        if (count && high)
            count = std::min(*count, *high);
    }
    if (!count)
        return std::nullopt;
    return Part{*count * unit, unit, hit.end()};
}

// Extends a span that ended in `part` by the compound parts that follow it.
Part extend(const QString &text, Part span)
{
    const Grammar &g = grammar();
    double lastUnit = span.unit;
    for (;;) {
        const std::optional<Hit> hit = search(g.nextPart, text, span.end, true);
        if (!hit)
            break;
        const std::optional<Part> next = readPart(*hit);
        if (!next || next->unit >= lastUnit)
            break;
        span.seconds += next->seconds;
        span.end = next->end;
        lastUnit = next->unit;
    }
    if (lastUnit == hour) {
        const std::optional<Hit> hit = search(g.bareMinutes, text, span.end, true);
        const int minutes = hit ? hit->match.captured(u"minutes").toInt() : 0;
        if (minutes >= 1 && minutes <= 59) {
            span.seconds += minutes * minute;
            span.end = hit->end();
        }
    }
    return span;
}

// PCRE2 finds nothing at all in a subject with a lone surrogate (a damaged import).
// Replacing each with U+FFFD keeps every position where it was.
QString withoutLoneSurrogates(const QString &text)
{
    QString clean = text;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QChar c = clean.at(i);
        if (c.isHighSurrogate() && i + 1 < clean.size() && clean.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            clean[i] = QChar::ReplacementCharacter;
    }
    return clean;
}

} // namespace

QList<CookingInterval> CookingIntervalFinder::find(const QString &original)
{
    const QString text = withoutLoneSurrogates(original);
    QList<CookingInterval> intervals;
    int from = 0;
    while (from < text.size()) {
        const std::optional<Hit> hit = search(grammar().firstPart, text, from, false);
        if (!hit)
            break;
        const int start = hit->start();
        const std::optional<Part> first = readPart(*hit);
        if (!first) {
            // Every span starts on a character of the Basic Multilingual Plane (a digit,
            // a fraction or a letter), so one code unit on is never inside a pair.
            from = start + 1;
            continue;
        }
        const Part span = extend(text, *first);
        const double seconds = std::round(span.seconds);
        if (seconds > 0) {
            const int length = span.end - start;
            intervals.append({{start, length}, original.mid(start, length), seconds});
        }
        from = span.end;
    }
    return intervals;
}

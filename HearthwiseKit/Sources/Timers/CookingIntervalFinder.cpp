#include "CookingIntervalFinder.h"

#include "CookingIntervalWords.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Word = CookingIntervalWords::Word;

constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double second = 1;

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

// Lower case with every run of horizontal white space as one space: the form the
// word tables are written in.
QString normalized(QStringView text)
{
    QString result;
    result.reserve(text.size());
    bool inSpace = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            if (!inSpace)
                result += u' ';
            inSpace = true;
        } else {
            result += c.toLower();
            inSpace = false;
        }
    }
    return result;
}

QHash<QString, double> lookup(const QList<Word> &words)
{
    QHash<QString, double> values;
    for (const Word &word : words)
        values.insert(word.text, word.value);
    return values;
}

QString atom(QChar c)
{
    if (c == u' ')
        return QStringLiteral("\\h+");
    return QRegularExpression::escape(QString(c));
}

// The words as one pattern factored by their common beginnings ("min(?:ute(?:s)?|s)?"),
// so that the engine tries a letter once rather than once per word. The optional
// endings are greedy, so the longest word that lets the whole pattern match wins.
QString factored(QStringList words)
{
    bool canEnd = false;
    QMap<QChar, QStringList> byFirst;
    for (const QString &word : words) {
        if (word.isEmpty())
            canEnd = true;
        else
            byFirst[word.at(0)] << word.mid(1);
    }
    QStringList alternatives;
    for (auto it = byFirst.cbegin(); it != byFirst.cend(); ++it)
        alternatives << atom(it.key()) + factored(it.value());
    if (alternatives.isEmpty())
        return {};
    const QString body =
        alternatives.size() == 1 ? alternatives.first() : QStringLiteral("(?:") + alternatives.join(u'|') + u')';
    return canEnd ? QStringLiteral("(?:") + body + QStringLiteral(")?") : body;
}

QString pattern(const QList<Word> &words)
{
    QStringList texts;
    for (const Word &word : words)
        texts << word.text;
    texts.removeDuplicates();
    return QStringLiteral("(?:") + factored(texts) + u')';
}

QString pattern(const QStringList &words)
{
    QList<Word> list;
    for (const QString &word : words)
        list.append({word, 0});
    return pattern(list);
}

// Every count written as words: the compounds by their parts, then the single words.
QString numberWordPattern()
{
    QStringList alternatives;
    for (const CookingIntervalWords::Compound &compound : CookingIntervalWords::compounds())
        alternatives << pattern(compound.heads) + pattern(compound.joints) + pattern(compound.tails);
    alternatives << pattern(CookingIntervalWords::numbers());
    return QStringLiteral("(?:") + alternatives.join(u'|') + u')';
}

QList<Word> numberWords()
{
    QList<Word> words = CookingIntervalWords::numbers();
    for (const CookingIntervalWords::Compound &compound : CookingIntervalWords::compounds())
        words << compound.words();
    return words;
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
    QHash<QString, double> unitSeconds = lookup(CookingIntervalWords::units());
    QHash<QString, double> wordValues = lookup(numberWords());
    QHash<QString, double> fusedValues = lookup(CookingIntervalWords::fusedNumbers());
    QList<Word> countTails = CookingIntervalWords::countTails();
    QHash<QString, double> unitTailValues = lookup(CookingIntervalWords::unitTails());
    // One pattern reads a part ("25-30 minutes"); the small ones lead from a part to
    // what may follow it. A single large pattern keeps the one-time compile short.
    QRegularExpression part;
    QRegularExpression joiner;
    QRegularExpression rangeTo;
    QRegularExpression orCount;
    QRegularExpression bareMinutes;
    QRegularExpression minuteAdjective;

    Grammar()
    {
        const QString fraction = fractionClass();
        // "1½", "1 ½", "1 1/2", "1-1/2", "½", "1/2".
        const QString fractionPart = QStringLiteral("(?:%1|[0-9]{1,2}/[1-9][0-9]?)").arg(fraction);
        const QString digits = QStringLiteral("[0-9]{1,4}(?:[.,][0-9]{1,3})?(?:[\\h-]?%1)?|%1").arg(fractionPart);
        const QString words = numberWordPattern();
        const QString fused = pattern(CookingIntervalWords::fusedNumbers());
        const QString countTail =
            QStringLiteral("(?:\\h+") + pattern(CookingIntervalWords::countTails()) + QStringLiteral(")?");
        const QString number = QStringLiteral("(?:(?:%1|%2(?=[\\h'’-]))%3|%4)").arg(digits, words, countTail, fused);
        const QString rangeSeparator = QStringLiteral(
            "\\h*[-–—]\\h*|\\h+(?:to|or|and|bis|oder|und|à|ou|et|a|o|e|до|или)\\h+");
        // After a digit or a fraction the unit may follow at once; after a word it needs
        // a gap, except after the counts that fuse with their unit (полчаса, mezzora).
        const QString unitGap = QStringLiteral("(?:(?<=[0-9]|%1)(?:\\h*|-)|(?<=\\p{L})(?:\\h+|-|['’])|(?<=пол|mezz))")
                                    .arg(fraction);
        // A half after the unit belongs to it unless a thing follows that the half is of
        // ("an hour and a half", not "1 hour and a half cup").
        const QString unitTail = QStringLiteral("(?:(?<tail>\\h+%1)(?![\\p{L}\\p{N}]|[-\\h]+%2(?!\\p{L})))?")
                                     .arg(pattern(CookingIntervalWords::unitTails()),
                                          pattern(CookingIntervalWords::measures()));
        const QString units = pattern(CookingIntervalWords::units());
        // The upper count calls the lower one's pattern rather than repeating it, which
        // halves what PCRE2 compiles.
        const QString part = QStringLiteral("(?<low>%1)(?:(?:%2)(?<high>(?&low)))?%3(?<unit>%4)(?!\\p{L})%5")
                                 .arg(number, rangeSeparator, unitGap, units, unitTail);
        const auto options = QRegularExpression::CaseInsensitiveOption
            | QRegularExpression::UseUnicodePropertiesOption;
        // Not inside a word or a number: "1/2" is not "2", "B12" is not "12".
        this->part = QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}/])") + part, options);
        joiner = QRegularExpression(QStringLiteral("\\.?\\h*,?\\h*(?:(?:and|und|et|e|и)\\h+)?"), options);
        // To the upper end of a range in another unit: "30 minutes to 1 hour".
        rangeTo = QRegularExpression(QStringLiteral("\\h*[-–—]\\h*|\\h+(?:to|bis|à|a|до)\\h+"), options);
        // The upper end of a range as a bare count: "a minute or two", "un jour ou deux".
        orCount = QRegularExpression(
            QStringLiteral("\\h+(?:or|oder|ou|o|или)\\h+(?<count>[0-9]{1,4}|\\p{L}+)"
                           "(?![\\p{L}\\p{N}]|[.,][0-9]|\\h*[/%°])"),
            options);
        bareMinutes = QRegularExpression(
            QStringLiteral("\\.?\\h*(?<minutes>[0-9]{1,2})m?(?![0-9\\p{L}°%]|[.,][0-9])"), options);
        minuteAdjective = QRegularExpression(
            QStringLiteral("\\h+%1(?!\\p{L})").arg(pattern(CookingIntervalWords::minuteAdjectiveNouns())), options);
    }

    std::optional<double> numberValue(QStringView original) const
    {
        QString text = normalized(original);
        if (const auto word = wordValues.constFind(text); word != wordValues.constEnd())
            return *word;
        if (const auto word = fusedValues.constFind(text); word != fusedValues.constEnd())
            return *word;
        for (const Word &tail : countTails) {
            if (text.endsWith(u' ' + tail.text)) {
                const std::optional<double> whole = numberValue(QStringView(text).chopped(tail.text.size() + 1));
                return whole ? std::optional(*whole + tail.value) : std::nullopt;
            }
        }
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
        while (text.endsWith(u' ') || text.endsWith(u'-'))
            text.chop(1);
        if (!text.isEmpty()) {
            bool ok = false;
            value += text.replace(u',', u'.').toDouble(&ok);
            if (!ok)
                return std::nullopt;
        }
        return value;
    }

    bool isWordForOne(QStringView text) const
    {
        return wordValues.value(normalized(text)) == 1;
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
// sees a window of the text. A search anywhere starts it one character (or surrogate
// pair) before `from`, for the look-behind that keeps a part from starting inside a
// word; a search anchored where a part ended starts it at `from`, so that the next part
// may follow a letter ("1hr30min").
[[nodiscard]] std::optional<Hit> search(const QRegularExpression &regex, const QString &text, int from, bool anchored)
{
    for (;;) {
        int base = anchored ? from : std::max(0, from - 1);
        if (!anchored && base > 0 && text.at(base).isLowSurrogate())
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
    double count = 0;   // the lower count, which a bare upper count must not be below
    int end = 0;
};

[[nodiscard]] std::optional<Part> readPart(const QString &text, const Hit &hit)
{
    const Grammar &g = grammar();
    const QRegularExpressionMatch &match = hit.match;
    const QString unitText = match.captured(u"unit").toLower();
    const double unit = g.unitSeconds.value(unitText);
    const QStringView lowText = match.capturedView(u"low");
    if (unit == second && g.isWordForOne(lowText))
        return std::nullopt;
    if (unitText == u"minute" && normalized(lowText) == QLatin1StringView("a")
        && search(g.minuteAdjective, text, hit.end(), true))
        return std::nullopt;
    std::optional<double> count = g.numberValue(lowText);
    if (match.hasCaptured(u"high")) {
        const std::optional<double> high = g.numberValue(match.capturedView(u"high"));
        // A range runs upwards; "1-1/2" and "one and a half" are no ranges from 1 down to 1/2.
        if (!count || !high || *high < *count)
            return std::nullopt;
    }
    if (!count)
        return std::nullopt;
    double share = 0;
    if (match.hasCaptured(u"tail"))
        share = g.unitTailValues.value(normalized(match.capturedView(u"tail")).mid(1));
    return Part{(*count + share) * unit, unit, *count, hit.end()};
}

// Extends a span that ended in `part` by the compound parts that follow it.
Part extend(const QString &text, Part span)
{
    const Grammar &g = grammar();
    double lastUnit = span.unit;
    for (;;) {
        const std::optional<Hit> joint = search(g.joiner, text, span.end, true);
        const std::optional<Hit> hit = search(g.part, text, joint ? joint->end() : span.end, true);
        if (!hit)
            break;
        const std::optional<Part> next = readPart(text, *hit);
        if (!next || next->unit >= lastUnit)
            break;
        span.seconds += next->seconds;
        span.end = next->end;
        span.count = next->count;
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

// Closes a range whose upper end is a span of its own ("30 minutes to 1 hour") or a
// bare count ("a minute or two"); the timer runs for the lower end.
Part closeRange(const QString &text, Part span)
{
    const Grammar &g = grammar();
    if (const std::optional<Hit> to = search(g.rangeTo, text, span.end, true)) {
        const std::optional<Hit> hit = search(g.part, text, to->end(), true);
        if (const std::optional<Part> first = hit ? readPart(text, *hit) : std::nullopt) {
            const Part upper = extend(text, *first);
            if (upper.seconds >= span.seconds) {
                span.end = upper.end;
                return span;
            }
        }
    }
    if (const std::optional<Hit> hit = search(g.orCount, text, span.end, true)) {
        const std::optional<double> count = g.numberValue(hit->match.capturedView(u"count"));
        // A count with a unit of its own starts the next span ("one minute or 2 days").
        const int countStart = hit->base + int(hit->match.capturedStart(u"count"));
        if (count && *count > span.count && !search(g.part, text, countStart, true))
            span.end = hit->end();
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
        const std::optional<Hit> hit = search(grammar().part, text, from, false);
        if (!hit)
            break;
        const int start = hit->start();
        const std::optional<Part> first = readPart(text, *hit);
        if (!first) {
            // Every span starts on a character of the Basic Multilingual Plane (a digit,
            // a fraction or a letter), so one code unit on is never inside a pair.
            from = start + 1;
            continue;
        }
        const Part span = closeRange(text, extend(text, *first));
        const double seconds = std::round(span.seconds);
        if (seconds > 0) {
            const int length = span.end - start;
            intervals.append({{start, length}, original.mid(start, length), seconds});
        }
        from = span.end;
    }
    return intervals;
}

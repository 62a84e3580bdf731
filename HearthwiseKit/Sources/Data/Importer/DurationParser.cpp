#include "Data/Importer/DurationParser.h"

#include "Data/Importer/SpokenNumbers.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace {

// A recipe that takes longer than a month is a typo, not a recipe.
constexpr double maxSeconds = 31.0 * 24 * 3600;

[[nodiscard]] std::optional<int> rounded(double value)
{
    if (!std::isfinite(value) || value < 0 || value > maxSeconds)
        return std::nullopt;
    return int(std::lround(value));
}

[[nodiscard]] std::optional<int> iso8601(const QString &text)
{
    // Designators after "P" are days/weeks; after "T" hours/minutes/seconds. A
    // duration without "T" but with "H" or "M" is read as a time, because no
    // recipe takes months. A trailing bare number counts in the last unit's
    // next smaller one ("PT1H30" is 1 h 30 min).
    static const QRegularExpression form(QStringLiteral(
        "^P(?:(\\d+(?:[.,]\\d+)?)Y)?(?:(\\d+(?:[.,]\\d+)?)W)?(?:(\\d+(?:[.,]\\d+)?)D)?"
        "T?(?:(\\d+(?:[.,]\\d+)?)H)?(?:(\\d+(?:[.,]\\d+)?)M)?(?:(\\d+(?:[.,]\\d+)?)S)?(\\d+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || text.size() < 2)
        return std::nullopt;
    auto number = [&](int group) {
        QString value = match.captured(group);
        return value.isEmpty() ? 0.0 : value.replace(u',', u'.').toDouble();
    };
    if (number(1) > 0)
        return std::nullopt;
    double total = number(2) * 7 * 86400 + number(3) * 86400 + number(4) * 3600 + number(5) * 60
        + number(6);
    if (!match.captured(7).isEmpty()) {
        const double tail = number(7);
        if (!match.captured(5).isEmpty())
            total += tail;
        else if (!match.captured(4).isEmpty())
            total += tail * 60;
        else if (match.captured(3).isEmpty() && match.captured(2).isEmpty())
            total += tail * 60;
        else
            return std::nullopt;
    }
    return rounded(total);
}

[[nodiscard]] // "27-30 minutes" is a range, not two times to add up: a recipe that takes 27 to 30
// minutes takes up to 30, so only the upper end is read. A fraction after the dash
// ("1-1/2") and a "range" that goes down are no ranges and stay as they are.
QString withoutRangeStarts(const QString &text)
{
    static const QRegularExpression range(QStringLiteral(
        "(\\d+(?:[.,]\\d+)?)\\s*[-\\x{2013}\\x{2014}]\\s*(\\d+(?:[.,]\\d+)?)(?![\\d/])"));
    QString result = text;
    qsizetype offset = 0;
    auto it = range.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const double low = QString(match.captured(1)).replace(u',', u'.').toDouble();
        const double high = QString(match.captured(2)).replace(u',', u'.').toDouble();
        if (low >= high)
            continue;
        const qsizetype cut = match.capturedStart(2) - match.capturedStart(1);
        result.remove(match.capturedStart(1) - offset, cut);
        offset += cut;
    }
    return result;
}

std::optional<int> spokenForm(const QString &raw)
{
    // "1 hr 15 mins", "1 1/2 hours", "45 Minuten", "2h30", "eine Stunde",
    // "een half uur", "1 heure et demie", "полтора часа": hours, minutes and
    // seconds in the languages of the pages we meet. A number without a unit
    // counts in the unit after the one before it ("1 h 30"), in minutes when it
    // comes first; a half after a unit is half of that unit.
    static const QRegularExpression part(QStringLiteral(
        "(\\d+(?:[.,]\\d+)?)[\\s-]*(d(?:ays?)?|tage?n?|jours?|giorn[oi]|dag(?:en|ar)?|d[ií]as?|dni|dzie[nń]|дн(?:я|ей|и)?|"
        "h(?:ou)?rs?|h|std|stunden?|heures?|ore|ora|uur|timer?|timmar|timme|tim|horas?|godz(?:in(?:a|y)?)?|час(?:а|ов)?|ч|"
        "min(?:ute)?s?|minuten?|minutos?|minuti|minuter|minut(?:y|a)?|mn|m|минут(?:ы|а)?|мин|"
        "sec(?:ond)?s?|sekunden?|secondes?|s|секунд(?:ы|а)?|сек)?\\.?(?![\\p{L}])"),
        QRegularExpression::CaseInsensitiveOption);
    // "1-1/2 hours" is one and a half: the dash joins a whole and its
    // fraction, as the space does in "1 1/2".
    static const QRegularExpression wholeAndFraction(QStringLiteral("(\\d)\\s*[-\\x{2013}]\\s*(\\d+/\\d+)"));
    const QString text = withoutRangeStarts(
        SpokenNumbers::withDigits(QString(raw).replace(wholeAndFraction, QStringLiteral("\\1 \\2"))));
    // Number words alone ("a while", "for one") are no time; they count only with a unit.
    const bool writtenDigits = std::any_of(raw.cbegin(), raw.cend(), [](QChar c) { return c.isDigit(); });
    double total = 0;
    double lastUnit = 0;
    bool found = false;
    auto it = part.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const double value = QString(match.captured(1)).replace(u',', u'.').toDouble();
        const QString unit = match.captured(2).toLower();
        double size = 60;
        if (unit.isEmpty()) {
            if (!writtenDigits && lastUnit == 0)
                continue;
            if (lastUnit > 0)
                size = value < 1 ? lastUnit : (lastUnit >= 86400 ? 3600 : lastUnit >= 3600 ? 60 : 1);
        } else if (unit.startsWith(u'd') || unit.startsWith(QLatin1String("ta")) || unit.startsWith(u'j')
                   || (unit.startsWith(u'g') && !unit.startsWith(QLatin1String("godz"))) || unit.startsWith(QLatin1String("дн"))) {
            size = 86400;
        } else if (unit.startsWith(u'h') || unit.startsWith(QLatin1String("st")) || unit.startsWith(QLatin1String("or"))
                   || unit == QLatin1String("uur") || unit.startsWith(QLatin1String("tim"))
                   || unit.startsWith(QLatin1String("godz")) || unit.startsWith(u'ч')) {
            size = 3600;
        } else if (unit.startsWith(u's') || unit.startsWith(QLatin1String("се"))) {
            size = 1;
        }
        total += value * size;
        if (!unit.isEmpty())
            lastUnit = size;
        found = true;
    }
    if (!found)
        return std::nullopt;
    return rounded(total);
}

} // namespace

namespace DurationParser {

[[nodiscard]] std::optional<int> seconds(const QString &raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // "-PT10M" is no time a recipe takes; read past its sign it would be ten minutes.
    if (text[0] == u'-' || text[0] == QChar(0x2212))
        return std::nullopt;
    // "P" then a digit or "T" opens an ISO duration; "Prep: 5 mins" does not.
    const bool iso = text.size() > 1 && (text[0] == u'P' || text[0] == u'p')
        && (text[1].isDigit() || text[1] == u'T' || text[1] == u't');
    if (iso)
        return iso8601(text);
    bool isNumber = false;
    const double minutes = text.toDouble(&isNumber);
    if (isNumber)
        return rounded(minutes * 60);
    return spokenForm(text);
}

} // namespace DurationParser

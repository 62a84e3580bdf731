/*
 * Fills arguments into the format of a localised text. scan() walks the format once and reports
 * literal runs and conversions in order; readConversion() decides what counts as a conversion, and
 * render() turns an argument into text. Both format() and conversions() run on the same scan, so
 * the second lists the very conversions the first tries to replace.
 */
#include "TextFormatter.h"

#include <optional>

namespace L10n {

namespace {

// Reads one conversion at `start` (a "%" that does not begin "%%").
// `sequential` is the index the next conversion without a position takes.
[[nodiscard]] std::optional<TextFormatter::Conversion> readConversion(const QString &format, qsizetype start,
                                                        int &sequential)
{
    qsizetype at = start + 1;
    int position = 0;
    qsizetype digitsEnd = at;
    // Only ASCII digits are taken, as isDigit() also accepts other scripts, for which subtracting
    // '0' gives a wrong number. The limit on position keeps it from overflowing: "1234567" stops
    // at 123456, and the "7" left where "$" is due makes the conversion unknown.
    while (digitsEnd < format.size() && format.at(digitsEnd).isDigit()
           && format.at(digitsEnd).unicode() < 128 && position < 100000) {
        position = position * 10 + (format.at(digitsEnd).unicode() - '0');
        ++digitsEnd;
    }
    const bool positional = digitsEnd > at;
    if (positional) {
        // Digits without "$" would be a field width, which the texts do not use.
        if (digitsEnd >= format.size() || format.at(digitsEnd) != u'$' || position == 0)
            return std::nullopt;
        at = digitsEnd + 1;
    }

    TextFormatter::Kind kind;
    const QStringView rest = QStringView(format).mid(at);
    qsizetype specifier = 0;
    if (rest.startsWith(u'@')) {
        kind = TextFormatter::Kind::Text;
        specifier = 1;
    } else if (rest.startsWith(u"lld")) {
        kind = TextFormatter::Kind::Integer;
        specifier = 3;
    } else if (rest.startsWith(u"ld")) {
        kind = TextFormatter::Kind::Integer;
        specifier = 2;
    } else if (rest.startsWith(u'd')) {
        kind = TextFormatter::Kind::Integer;
        specifier = 1;
    } else {
        return std::nullopt;
    }
    // Positions count from 1, indexes from 0. In "%2$@ %d" the first conversion takes argument 1
    // and the second argument 0, as a positional one does not advance the sequence.
    const int argument = positional ? position - 1 : sequential++;
    // For "%2$lld" starting at 5, at is 8 and specifier 3, so the length is 6.
    return TextFormatter::Conversion{start, at + specifier - start, argument, kind};
}

// Walks `format`, handing literal runs and conversions to the callbacks in order.
template<typename Literal, typename Convert>
void scan(const QString &format, Literal literal, Convert convert)
{
    int sequential = 0;
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < format.size()) {
        if (format.at(at) != u'%') {
            ++at;
            continue;
        }
        literal(QStringView(format).mid(runStart, at - runStart));
        if (at + 1 < format.size() && format.at(at + 1) == u'%') {
            literal(u"%");
            at += 2;
        } else if (const auto conversion = readConversion(format, at, sequential)) {
            convert(*conversion);
            at += conversion->length;
        } else {
            // Only the "%" is consumed; the rest is read on as plain text, so "%5d" comes out
            // unchanged.
            literal(u"%");
            at += 1;
        }
        runStart = at;
    }
    literal(QStringView(format).mid(runStart));
}

QString formatInteger(qint64 value, const QLocale &locale)
{
    // Like printf: the locale's digits and sign, but no grouping.
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value);
}

// The text of `argument` for a conversion of `kind`, or nothing when the two do not fit.
[[nodiscard]] std::optional<QString> render(const FormatArgument &argument, TextFormatter::Kind kind,
                              const QLocale &locale)
{
    // A number fits both kinds, so "%@" can show it too; a string under "%d" falls through to
    // nullopt.
    if (const auto *number = std::get_if<qint64>(&argument))
        return formatInteger(*number, locale);
    if (kind == TextFormatter::Kind::Text)
        return std::get<QString>(argument);
    return std::nullopt;
}

} // namespace

QString TextFormatter::format(const QString &format, const QList<FormatArgument> &arguments,
                              const QLocale &locale)
{
    QString result;
    result.reserve(format.size());
    scan(
        format, [&](QStringView text) { result += text; },
        [&](const Conversion &conversion) {
            std::optional<QString> text;
            // A missing or unfitting argument leaves text empty, and the conversion is then copied
            // from the format: "%d" without arguments stays "%d".
            if (conversion.argument < arguments.size())
                text = render(arguments.at(conversion.argument), conversion.kind, locale);
            if (text)
                result += *text;
            else
                result += QStringView(format).mid(conversion.position, conversion.length);
        });
    return result;
}

QList<TextFormatter::Conversion> TextFormatter::conversions(const QString &format)
{
    QList<Conversion> found;
    scan(format, [](QStringView) {}, [&](const Conversion &conversion) { found.append(conversion); });
    return found;
}

} // namespace L10n

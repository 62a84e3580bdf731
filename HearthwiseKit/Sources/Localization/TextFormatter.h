#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <variant>

namespace L10n {

// One argument of a localised text: a string or a 64-bit signed number.
using FormatArgument = std::variant<QString, qint64>;

// The printf-style formatter of localised texts. It knows "%@" (a text),
// "%d", "%ld" and "%lld" (an integer), their positional forms ("%2$@") and
// "%%". It works in one pass, so text that comes from an argument is never
// read as a format; a conversion without a matching argument, or one it does
// not know, stays in the result as written.
class TextFormatter
{
public:
    enum class Kind { Text, Integer };

    // A conversion the formatter recognises in a format.
    struct Conversion
    {
        qsizetype position = 0; // where the conversion starts in the format
        qsizetype length = 0;   // how many characters it spans
        int argument = 0;       // index into the argument list, from 0
        Kind kind = Kind::Text;
        bool operator==(const Conversion &) const = default;
    };

    static QString format(const QString &format, const QList<FormatArgument> &arguments,
                          const QLocale &locale);

    // The conversions of `format` in order; "%%" and unknown forms are not listed.
    static QList<Conversion> conversions(const QString &format);
};

} // namespace L10n

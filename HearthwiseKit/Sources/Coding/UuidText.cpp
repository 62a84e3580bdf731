/*
 * Converts UUIDs to upper-case text and back, accepting only the plain hyphenated form.
 */
#include "Coding/UuidText.h"

namespace UuidText {

QString toText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

static bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

[[nodiscard]] std::optional<QUuid> fromText(QStringView text)
{
    // Keeps out forms that QUuid itself would parse, such as the braced one with 38 characters.
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The hyphens split the digits into groups of 8, 4, 4, 4 and 12.
        const bool hyphenPosition = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphenPosition ? text[i] != u'-' : !isHexDigit(text[i]))
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

} // namespace UuidText

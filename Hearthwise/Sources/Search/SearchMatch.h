#pragma once

#include <QString>

#include <optional>

// Where a search text first occurs in a shown text, as the search rows highlight it:
// both lower-cased (locale-independent), letter case settled by the lower-casing
// alone, diacritics significant, canonically equivalent forms equal. The match lies
// on whole characters of the shown text (a base letter with its marks, an emoji
// sequence) and its range is in that text's UTF-16 positions, however lower-casing
// changed lengths ("İ" becomes two code units), so it never reaches outside it.
namespace SearchMatch {

struct Range
{
    qsizetype position = 0;
    qsizetype length = 0;
    bool operator==(const Range &) const = default;
};

// The first occurrence, or nothing (always nothing for an empty search text).
std::optional<Range> firstMatch(const QString &text, const QString &searchText);

// Whether the text contains the search text in that sense.
inline bool contains(const QString &text, const QString &searchText)
{
    return firstMatch(text, searchText).has_value();
}

} // namespace SearchMatch

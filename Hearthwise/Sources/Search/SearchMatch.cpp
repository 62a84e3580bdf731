#include "Search/SearchMatch.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace SearchMatch {

namespace {

QString comparable(const QString &text)
{
    return text.toLower().normalized(QString::NormalizationForm_D);
}

// The text lower-cased character by character, with where each character starts in
// the lowered text and in the original.
struct Lowered
{
    QString text;
    QList<qsizetype> loweredStarts;  // one per character, then the lowered length
    QList<qsizetype> originalStarts; // one per character, then the original length
};

Lowered lowered(const QString &text)
{
    Lowered result;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = characters.toNextBoundary();
        if (end <= start)
            end = text.size();
        result.loweredStarts.append(result.text.size());
        result.originalStarts.append(start);
        result.text += comparable(text.mid(start, end - start));
        start = end;
    }
    result.loweredStarts.append(result.text.size());
    result.originalStarts.append(text.size());
    return result;
}

} // namespace

std::optional<Range> firstMatch(const QString &text, const QString &searchText)
{
    const QString needle = comparable(searchText);
    if (needle.isEmpty() || text.isEmpty())
        return std::nullopt;
    const Lowered haystack = lowered(text);
    // Only an occurrence that starts and ends between characters counts: "e" is not
    // in "é", and "cre" is not in "crème".
    for (qsizetype at = haystack.text.indexOf(needle); at >= 0; at = haystack.text.indexOf(needle, at + 1)) {
        const qsizetype first = haystack.loweredStarts.indexOf(at);
        const qsizetype last = haystack.loweredStarts.indexOf(at + needle.size());
        if (first < 0 || last < 0)
            continue;
        const qsizetype position = haystack.originalStarts.at(first);
        return Range{position, haystack.originalStarts.at(last) - position};
    }
    return std::nullopt;
}

} // namespace SearchMatch

#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

// A quick pass over a page's bytes, without building its tree, that keeps
// only what the importer reads of a page whose recipe is in its JSON-LD: the
// meta tags, the JSON scripts, and the recipe-card markup whole. These are
// copied byte for byte into a small page of their own, so the one parser and
// the same readers make of it what they make of the whole page.
//
// It gives up (nothing) where the small page could read differently: a page
// that is not UTF-8 or holds NUL bytes, a comment or script without its end,
// microdata or microformat recipe markup (read from the whole tree), a card
// element without its end tag.
class FastPageScan
{
public:
    // `cardMarkers`: the class and id names the recipe-card rules select by;
    // an element whose class or id holds one is kept whole.
    explicit FastPageScan(QByteArrayList cardMarkers) : m_cardMarkers(std::move(cardMarkers)) {}

    // The small page, or nothing when the page needs the full parse.
    // `encoding` is the server's character set (empty when it named none).
    [[nodiscard]] std::optional<QByteArray> reducedPage(const QByteArray &html, const QByteArray &encoding) const;

    // The names quoted in XPath rules ("wprm-recipe-name" in
    // "//*[contains(@class, 'wprm-recipe-name')]").
    static QByteArrayList quotedNames(const QStringList &xpaths);

private:
    QByteArrayList m_cardMarkers;
};

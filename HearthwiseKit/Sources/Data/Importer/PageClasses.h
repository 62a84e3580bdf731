#pragma once

#include <QStringList>
#include <QStringView>

class HtmlDocument;

// The class names used anywhere on a page, gathered in one pass. Readers of
// markup that a plugin or a microformat names by class ask here first: most
// pages carry none of them, and one look-up is far cheaper than an XPath
// search of the whole tree for each.
class PageClasses
{
public:
    static PageClasses of(const HtmlDocument &document);

    [[nodiscard]] bool contains(QStringView name) const;
    // Whether some class name starts with `prefix` ("wprm-" for any of a
    // plugin's names). An empty prefix is always there.
    [[nodiscard]] bool containsPrefix(QStringView prefix) const;

private:
    QStringList m_sorted;
};

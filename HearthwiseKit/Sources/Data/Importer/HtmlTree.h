#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>
#include <vector>

// A parsed page in a few flat arrays: elements and texts in document order,
// attributes beside them, and every text and attribute value in one buffer.
// A node costs 24 bytes and an attribute 16, against about 120 each in
// libxml2's tree, so a page of dense markup takes about twice its size
// instead of ten times.
//
// Because nodes are stored in the order their start tags come, an index is a
// node's place in document order, and a node's descendants are exactly the
// indices up to its `end()`. Comments, processing instructions and the
// doctype are not kept: no reader looks at them.
class HtmlTree
{
public:
    enum class Kind : quint8 { document, element, text, cdata };
    using Index = quint32;
    static constexpr Index none = 0xFFFF'FFFFu;

    // A node as XPath sees it, ordered as the document: an element or text
    // is its index in the upper half; an attribute is its element's index
    // with the attribute's place (from 1) in the lower half, so it sorts
    // after its element and before the element's children.
    using NodeRef = quint64;
    static constexpr NodeRef refOf(Index index) { return NodeRef(index) << 32; }
    static constexpr Index indexOf(NodeRef ref) { return Index(ref >> 32); }
    static constexpr bool isAttributeRef(NodeRef ref) { return (ref & 0xFFFF'FFFFu) != 0; }

    // Room is reserved for the most nodes and text the parse allows, which
    // the system hands out only as it is written.
    HtmlTree(qsizetype expectedNodes, qsizetype expectedText);

    // Building, in the order the parser reports the page. `attributes` is a
    // null-terminated list of name, value pairs; a value may be null.
    void startElement(const char *name, const char *const *attributes);
    void endElement();
    void appendText(const char *text, qsizetype length, Kind kind);
    // A comment or processing instruction: the text after it is a node of its own.
    void breakText();
    // The page's doctype, which stands first in the document.
    void noteDoctype();
    void finish();
    qsizetype textBytes() const { return m_text.size(); }

    Index size() const { return Index(m_nodes.size()); }
    Kind kind(Index index) const { return Kind(m_nodes[index].kindAndName >> 30); }
    bool isElement(Index index) const { return kind(index) == Kind::element; }
    bool isText(Index index) const { const Kind k = kind(index); return k == Kind::text || k == Kind::cdata; }
    Index parent(Index index) const { return m_nodes[index].parent; }
    // One past the node's last descendant.
    Index end(Index index) const { return m_nodes[index].end; }
    Index firstChild(Index index) const { return index + 1 < end(index) ? index + 1 : none; }
    Index nextSibling(Index index) const;
    Index previousSibling(Index index) const { return m_nodes[index].previous; }
    // The interned name of an element; names compare by this number.
    quint32 nameId(Index index) const { return m_nodes[index].kindAndName & 0x3FFF'FFFFu; }
    QByteArrayView name(Index index) const { return isElement(index) ? nameText(nameId(index)) : QByteArrayView(); }
    QByteArrayView content(Index index) const;

    quint32 attributeCount(Index element) const;
    Index firstAttribute(Index element) const { return isElement(element) ? m_nodes[element].first : 0; }
    quint32 attributeNameId(Index attribute) const { return m_attributes[attribute].name; }
    QByteArrayView attributeName(Index attribute) const { return nameText(m_attributes[attribute].name); }
    QByteArrayView attributeValue(Index attribute) const;
    // The attribute `name` of `element`, if it has one.
    std::optional<Index> findAttribute(Index element, QByteArrayView name) const;

    QByteArrayView nameText(quint32 id) const { return m_names[id]; }
    // The number of a name the page uses, or none.
    std::optional<quint32> knownName(QByteArrayView name) const;

    // XPath's string value: the text of all descendants, script sources
    // included; an attribute's value.
    QByteArray stringValue(NodeRef ref) const;
    // Calls `part` with each piece of the string value in order.
    template<typename Part>
    void forEachTextPart(NodeRef ref, Part &&part) const
    {
        if (isAttributeRef(ref)) {
            part(attributeValue(firstAttribute(indexOf(ref)) + quint32(ref & 0xFFFF'FFFFu) - 1));
            return;
        }
        const Index index = indexOf(ref);
        const Index stop = end(index);
        for (Index i = index; i < stop; ++i) {
            if (isText(i))
                part(content(i));
        }
    }

private:
    struct Node {
        Index parent;
        Index end;
        Index previous;
        quint32 kindAndName;  // kind in the top two bits
        quint32 first;        // text: offset in m_text; element: first attribute
        quint32 count;        // text: length; element: attribute count
    };
    struct Attribute {
        quint32 name;
        quint32 offset;
        quint32 length;
    };

    quint32 intern(QByteArrayView name);
    quint32 store(const char *text, qsizetype length);
    void append(Index parent, Kind kind, quint32 name, quint32 first, quint32 count);

    std::vector<Node> m_nodes;
    std::vector<Attribute> m_attributes;
    QByteArray m_text;
    std::vector<QByteArray> m_names;
    QHash<QByteArray, quint32> m_nameIds;
    QHash<const void *, quint32> m_nameByPointer;  // the parser hands out each name from one dictionary
    std::vector<Index> m_open;       // the document, then the elements not yet ended, innermost last
    std::vector<Index> m_lastChild;  // of each entry of m_open
    bool m_textBroken = false;
    // What libxml2's tree builder does with an element that comes when none
    // is open: it goes under the first top-level element, unless something
    // else (a doctype, a comment) stands first in the document.
    Index m_firstTopLevel = none;
    Index m_lateLastChild = none;
    bool m_lateChildren = false;
    bool m_otherFirst = false;
};

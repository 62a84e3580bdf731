/*
 * Builds a page's flat node tree from parser events and answers lookups on it. Each start tag or
 * new text run appends one node, while a stack of open elements supplies the parent and a parallel
 * stack supplies the previous sibling. Text and attribute values go into one shared buffer, which
 * nodes and attributes address by offset and length. Subtree ends are filled in as elements close,
 * so finish() has to run before the tree is walked.
 */
#include "Data/Importer/HtmlTree.h"

#include <cstring>

HtmlTree::HtmlTree(qsizetype expectedNodes, qsizetype expectedText)
{
    m_nodes.reserve(size_t(expectedNodes) + 1);
    m_attributes.reserve(size_t(expectedNodes));
    m_text.reserve(expectedText);
    // Index 0 is the document itself. Its entry on the open stack is never popped, so
    // m_open.back() is valid throughout building.
    m_nodes.push_back(Node{none, 1, none, quint32(Kind::document) << 30, 0, 0});
    m_open.push_back(0);
    m_lastChild.push_back(none);
}

quint32 HtmlTree::intern(QByteArrayView name)
{
    const auto found = m_nameIds.constFind(QByteArray::fromRawData(name.data(), name.size()));
    if (found != m_nameIds.constEnd())
        return *found;
    const quint32 id = quint32(m_names.size());
    m_names.emplace_back(name.toByteArray());
    // The key is the owned copy just stored, not the raw view used for the lookup, so it outlives
    // the parser's memory.
    m_nameIds.insert(m_names.back(), id);
    return id;
}

quint32 HtmlTree::store(const char *text, qsizetype length)
{
    const quint32 offset = quint32(m_text.size());
    m_text.append(text, length);
    return offset;
}

void HtmlTree::append(Index parent, Kind kind, quint32 name, quint32 first, quint32 count)
{
    const Index index = size();
    // A parent other than the innermost open entry occurs only for a late top-level element, whose
    // siblings are tracked in m_lateLastChild because the stack entry is gone.
    Index &last = parent == m_open.back() ? m_lastChild.back() : m_lateLastChild;
    // The end starts at index + 1, which is final for a text; endElement() raises it for an
    // element with descendants.
    m_nodes.push_back(Node{parent, index + 1, last, (quint32(kind) << 30) | name, first, count});
    last = index;
    m_textBroken = false;
}

void HtmlTree::startElement(const char *name, const char *const *attributes)
{
    quint32 nameId;
    const auto known = m_nameByPointer.constFind(name);
    if (known != m_nameByPointer.constEnd()) {
        nameId = *known;
    } else {
        nameId = intern(QByteArrayView(name, qsizetype(std::strlen(name))));
        m_nameByPointer.insert(name, nameId);
    }
    const quint32 firstAttribute = quint32(m_attributes.size());
    quint32 count = 0;
    for (const char *const *pair = attributes; pair && pair[0]; pair += 2, ++count) {
        const auto knownAttribute = m_nameByPointer.constFind(pair[0]);
        quint32 attributeName;
        if (knownAttribute != m_nameByPointer.constEnd()) {
            attributeName = *knownAttribute;
        } else {
            attributeName = intern(QByteArrayView(pair[0], qsizetype(std::strlen(pair[0]))));
            m_nameByPointer.insert(pair[0], attributeName);
        }
        const qsizetype length = pair[1] ? qsizetype(std::strlen(pair[1])) : 0;
        // A null value is stored as an empty one, so the two can't be told apart later.
        m_attributes.push_back(Attribute{attributeName, store(pair[1] ? pair[1] : "", length), quint32(length)});
    }
    Index parent = m_open.back();
    // For a page of `<a></a><b></b>`, a is node 1 and b becomes node 2 with parent 1; after a
    // doctype, b's parent is 0 instead.
    if (m_open.size() == 1 && m_firstTopLevel != none && !m_otherFirst) {
        parent = m_firstTopLevel;
        m_lateChildren = true;
    }
    const Index index = size();
    append(parent, Kind::element, nameId, firstAttribute, count);
    if (m_open.size() == 1 && m_firstTopLevel == none)
        m_firstTopLevel = index;
    m_open.push_back(index);
    m_lastChild.push_back(none);
}

void HtmlTree::endElement()
{
    if (m_open.size() <= 1)
        return;
    m_nodes[m_open.back()].end = size();
    // Saved before the pop, so a late child can still link back to its previous sibling.
    if (m_open.back() == m_firstTopLevel)
        m_lateLastChild = m_lastChild.back();
    m_open.pop_back();
    m_lastChild.pop_back();
}

void HtmlTree::appendText(const char *text, qsizetype length, Kind kind)
{
    // Text with no element open is dropped, as libxml2's tree builder does.
    if (m_open.size() <= 1)
        return;
    const Index parent = m_open.back();
    const Index last = m_lastChild.back();
    // A comment between two texts sets m_textBroken, which keeps them separate nodes; append()
    // clears it.
    if (!m_textBroken && last != none && last == size() - 1 && this->kind(last) == kind) {
        // Runs of text the parser reports in pieces are one node; the node
        // is the last one made, so its text ends the buffer.
        m_text.append(text, length);
        m_nodes[last].count += quint32(length);
        return;
    }
    append(parent, kind, 0, store(text, length), quint32(length));
}

void HtmlTree::breakText()
{
    m_textBroken = true;
    if (m_open.size() == 1 && m_firstTopLevel == none)
        m_otherFirst = true;
}

void HtmlTree::noteDoctype()
{
    m_otherFirst = true;
}

void HtmlTree::finish()
{
    while (m_open.size() > 1)
        endElement();
    m_nodes[0].end = size();
    // The first top-level element closed before its late children came, so its end must be
    // stretched over them.
    if (m_lateChildren)
        m_nodes[m_firstTopLevel].end = size();
    m_nameByPointer = {};
}

HtmlTree::Index HtmlTree::nextSibling(Index index) const
{
    const Index parentIndex = parent(index);
    if (parentIndex == none)
        return none;
    const Index next = end(index);
    // The index after a subtree may belong to an ancestor's sibling. With html 1, p 2, its text 3
    // and p 4, end(2) is 4, a sibling; end(4) is 5, past html's end, so none.
    return next < end(parentIndex) && parent(next) == parentIndex ? next : none;
}

QByteArrayView HtmlTree::content(Index index) const
{
    if (!isText(index))
        return {};
    const Node &node = m_nodes[index];
    // The view points into m_text, so it must not be held while text is still being added.
    return QByteArrayView(m_text.constData() + node.first, node.count);
}

quint32 HtmlTree::attributeCount(Index element) const
{
    return isElement(element) ? m_nodes[element].count : 0;
}

QByteArrayView HtmlTree::attributeValue(Index attribute) const
{
    const Attribute &entry = m_attributes[attribute];
    return QByteArrayView(m_text.constData() + entry.offset, entry.length);
}

std::optional<HtmlTree::Index> HtmlTree::findAttribute(Index element, QByteArrayView name) const
{
    // For a node that isn't an element both values are 0, so the loop doesn't run.
    const Index first = firstAttribute(element);
    const Index stop = first + attributeCount(element);
    for (Index attribute = first; attribute < stop; ++attribute) {
        if (attributeName(attribute) == name)
            return attribute;
    }
    return std::nullopt;
}

std::optional<quint32> HtmlTree::knownName(QByteArrayView name) const
{
    const auto found = m_nameIds.constFind(QByteArray::fromRawData(name.data(), name.size()));
    if (found == m_nameIds.constEnd())
        return std::nullopt;
    return *found;
}

QByteArray HtmlTree::stringValue(NodeRef ref) const
{
    QByteArray out;
    forEachTextPart(ref, [&](QByteArrayView part) { out.append(part); });
    return out;
}

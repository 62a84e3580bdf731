#include "Data/Importer/HtmlDocument.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cstring>

namespace {

struct DocumentFree {
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};
struct XPathContextFree {
    void operator()(xmlXPathContext *context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectFree {
    void operator()(xmlXPathObject *object) const { xmlXPathFreeObject(object); }
};
struct XmlCharFree {
    void operator()(xmlChar *text) const { xmlFree(text); }
};

using XPathObjectPtr = std::unique_ptr<xmlXPathObject, XPathObjectFree>;

xmlNode *asNode(void *node) { return static_cast<xmlNode *>(node); }

QString fromXml(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

bool isElementNamed(const xmlNode *node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && node->name
        && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

// Elements after which a reader sees a break; without it "<li>a</li><li>b</li>"
// would read as "ab".
bool breaksText(const xmlNode *node)
{
    static const char *const blocks[] = {"address", "article", "aside", "blockquote", "br",
        "dd", "div", "dl", "dt", "figcaption", "figure", "footer", "h1", "h2", "h3", "h4",
        "h5", "h6", "header", "hr", "li", "main", "nav", "ol", "p", "pre", "section", "table",
        "td", "th", "tr", "ul"};
    if (node->type != XML_ELEMENT_NODE || !node->name)
        return false;
    for (const char *block : blocks) {
        if (std::strcmp(reinterpret_cast<const char *>(node->name), block) == 0)
            return true;
    }
    return false;
}

void appendText(const xmlNode *node, QByteArray &out, int depth, bool blocksBreakLines)
{
    // Pages nest deeply at times; past this depth the text is not worth a
    // stack overflow.
    if (depth > 256)
        return;
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            // Line breaks in the source are layout, not text; only elements
            // break lines for a reader.
            for (const xmlChar *c = child->content; c && *c; ++c)
                out.append((*c == '\n' || *c == '\r' || *c == '\t') ? ' ' : char(*c));
        } else if (child->type == XML_ELEMENT_NODE) {
            if (isElementNamed(child, "script") || isElementNamed(child, "style")
                || isElementNamed(child, "noscript") || isElementNamed(child, "template"))
                continue;
            const bool gap = breaksText(child);
            const char separator = blocksBreakLines || isElementNamed(child, "br") ? '\n' : ' ';
            if (gap)
                out.append(separator);
            appendText(child, out, depth + 1, blocksBreakLines);
            if (gap)
                out.append(separator);
        }
    }
}

// NOERROR quiets the parser's own complaints, but encoding errors of a page
// still go to libxml2's generic handler, which prints to standard error.
void ignoreLibraryMessage(void *, const char *, ...) {}

} // namespace

struct HtmlDocument::Impl {
    std::unique_ptr<xmlDoc, DocumentFree> doc;
    std::unique_ptr<xmlXPathContext, XPathContextFree> xpath;
};

HtmlDocument::HtmlDocument(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
HtmlDocument::HtmlDocument(HtmlDocument &&) noexcept = default;
HtmlDocument &HtmlDocument::operator=(HtmlDocument &&) noexcept = default;
HtmlDocument::~HtmlDocument() = default;

HtmlDocument HtmlDocument::parse(const QByteArray &html, const QByteArray &encoding)
{
    auto impl = std::make_unique<Impl>();
    // Without RECOVER, libxml2 2.9 ends a script at the first "</" followed by a
    // letter, which truncates JSON-LD; NONET keeps it from fetching anything.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
        | HTML_PARSE_NONET | HTML_PARSE_COMPACT;
    // The handler is per thread in libxml2, so it is set on every parse.
    xmlSetGenericErrorFunc(nullptr, ignoreLibraryMessage);
    if (!html.isEmpty()) {
        const QByteArray encodingName = encoding.trimmed();
        impl->doc.reset(htmlReadMemory(html.constData(), int(qMin<qsizetype>(html.size(), INT_MAX)),
            nullptr, encodingName.isEmpty() ? nullptr : encodingName.constData(), options));
        if (!impl->doc && !encodingName.isEmpty()) {
            // An encoding the library does not know: let the page decide.
            impl->doc.reset(htmlReadMemory(html.constData(),
                int(qMin<qsizetype>(html.size(), INT_MAX)), nullptr, nullptr, options));
        }
    }
    if (impl->doc)
        impl->xpath.reset(xmlXPathNewContext(impl->doc.get()));
    return HtmlDocument(std::move(impl));
}

HtmlDocument::Node HtmlDocument::root() const
{
    if (!m_impl->doc)
        return {};
    xmlNode *root = xmlDocGetRootElement(m_impl->doc.get());
    if (!root || !isElementNamed(root, "html"))
        return {};
    return Node(root, this);
}

QList<HtmlDocument::Node> HtmlDocument::select(const QString &xpath) const
{
    return selectFrom(m_impl->doc ? reinterpret_cast<void *>(m_impl->doc.get()) : nullptr, xpath);
}

QString HtmlDocument::evaluate(const QString &xpath) const
{
    return evaluateFrom(m_impl->doc ? reinterpret_cast<void *>(m_impl->doc.get()) : nullptr, xpath);
}

namespace {

XPathObjectPtr runXPath(xmlXPathContext *context, void *node, const QString &xpath)
{
    if (!context || !node)
        return nullptr;
    context->node = static_cast<xmlNode *>(node);
    const QByteArray expression = xpath.toUtf8();
    return XPathObjectPtr(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar *>(expression.constData()), context));
}

} // namespace

QList<HtmlDocument::Node> HtmlDocument::selectFrom(void *context, const QString &xpath) const
{
    QList<Node> nodes;
    XPathObjectPtr result = runXPath(m_impl->xpath.get(), context, xpath);
    if (!result || result->type != XPATH_NODESET || !result->nodesetval)
        return nodes;
    const xmlNodeSet *set = result->nodesetval;
    nodes.reserve(set->nodeNr);
    for (int i = 0; i < set->nodeNr; ++i)
        nodes.append(Node(set->nodeTab[i], this));
    return nodes;
}

QString HtmlDocument::evaluateFrom(void *context, const QString &xpath) const
{
    XPathObjectPtr result = runXPath(m_impl->xpath.get(), context, xpath);
    if (!result)
        return {};
    std::unique_ptr<xmlChar, XmlCharFree> text(xmlXPathCastToString(result.get()));
    return fromXml(text.get());
}

QString HtmlDocument::Node::name() const
{
    const xmlNode *node = asNode(m_node);
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    return fromXml(node->name);
}

QString HtmlDocument::Node::attribute(const char *name) const
{
    xmlNode *node = asNode(m_node);
    if (!node)
        return {};
    if (node->type == XML_ATTRIBUTE_NODE) {
        std::unique_ptr<xmlChar, XmlCharFree> value(xmlNodeGetContent(node));
        return fromXml(value.get());
    }
    if (node->type != XML_ELEMENT_NODE)
        return {};
    std::unique_ptr<xmlChar, XmlCharFree> value(
        xmlGetProp(node, reinterpret_cast<const xmlChar *>(name)));
    return fromXml(value.get());
}

bool HtmlDocument::Node::hasAttribute(const char *name) const
{
    xmlNode *node = asNode(m_node);
    return node && node->type == XML_ELEMENT_NODE
        && xmlHasProp(node, reinterpret_cast<const xmlChar *>(name)) != nullptr;
}

QString HtmlDocument::Node::text() const { return m_document ? m_document->textOf(m_node, true) : QString(); }

QString HtmlDocument::Node::textWithLineBreaksOnly() const
{
    return m_document ? m_document->textOf(m_node, false) : QString();
}

QString HtmlDocument::textOf(void *handle, bool blocksBreakLines) const
{
    xmlNode *node = asNode(handle);
    if (!node)
        return {};
    if (node->type != XML_ELEMENT_NODE) {
        // Attribute and text nodes selected by XPath ("//meta/@content").
        std::unique_ptr<xmlChar, XmlCharFree> value(xmlNodeGetContent(node));
        return fromXml(value.get());
    }
    QByteArray out;
    appendText(node, out, 0, blocksBreakLines);
    return QString::fromUtf8(out);
}

QByteArray HtmlDocument::Node::rawText() const
{
    const xmlNode *node = asNode(m_node);
    QByteArray out;
    if (!node)
        return out;
    for (const xmlNode *child = node->children; child; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
            out.append(reinterpret_cast<const char *>(child->content));
    }
    return out;
}

HtmlDocument::Node HtmlDocument::Node::parent() const
{
    const xmlNode *node = asNode(m_node);
    if (!node || !node->parent || node->parent->type != XML_ELEMENT_NODE)
        return {};
    return Node(node->parent, m_document);
}

QList<HtmlDocument::Node> HtmlDocument::Node::childElements() const
{
    QList<Node> children;
    const xmlNode *node = asNode(m_node);
    if (!node)
        return children;
    for (xmlNode *child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            children.append(Node(child, m_document));
    }
    return children;
}

QList<HtmlDocument::Node> HtmlDocument::Node::select(const QString &xpath) const
{
    return m_document ? m_document->selectFrom(m_node, xpath) : QList<Node>();
}

QString HtmlDocument::Node::evaluate(const QString &xpath) const
{
    return m_document ? m_document->evaluateFrom(m_node, xpath) : QString();
}

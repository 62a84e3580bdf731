#include "Data/Importer/HtmlDocument.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>

#include <QElapsedTimer>

#include <cctype>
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

struct ParserContextFree {
    void operator()(htmlParserCtxt *context) const { htmlFreeParserCtxt(context); }
};

// libxml2 ends the whole parse at a NUL byte (its loops read 0 as the end of
// the input), so one stray NUL in the head loses the page. In an encoding that
// keeps ASCII as single bytes it can only be junk and reads as a space; UTF-16
// and UTF-32 pages are full of NULs and go through as they are.
QByteArray withoutNulBytes(const QByteArray &html, const QByteArray &encoding)
{
    if (!html.contains('\0'))
        return html;
    const QByteArray name = encoding.toLower();
    const bool wide = name.contains("16") || name.contains("32") || name.contains("ucs")
        || html.startsWith("\xFF\xFE") || html.startsWith("\xFE\xFF") || html.startsWith(QByteArray("\0\0\xFE\xFF", 4));
    if (wide)
        return html;
    QByteArray cleaned = html;
    cleaned.replace('\0', ' ');
    return cleaned;
}

qsizetype skipPast(const QByteArray &html, qsizetype from, const char *end)
{
    const qsizetype found = html.indexOf(end, from);
    return found < 0 ? html.size() : found + qsizetype(std::strlen(end));
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; }

// The pairs of attribute names the parser compares in the tag at `at` ('<'
// and a letter): it checks each new attribute against all before it. Sets
// `at` past the tag.
qint64 attributeComparisons(const QByteArray &html, qsizetype &at)
{
    const qsizetype size = html.size();
    qsizetype i = at + 1;
    while (i < size && !isSpace(html[i]) && html[i] != '>' && html[i] != '/')
        ++i;
    qint64 count = 0;
    while (i < size && html[i] != '>') {
        if (isSpace(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        ++count;
        while (i < size && !isSpace(html[i]) && html[i] != '=' && html[i] != '>')
            ++i;
        while (i < size && isSpace(html[i]))
            ++i;
        if (i < size && html[i] == '=') {
            ++i;
            while (i < size && isSpace(html[i]))
                ++i;
            if (i < size && (html[i] == '"' || html[i] == '\'')) {
                const qsizetype close = html.indexOf(html[i], i + 1);
                i = close < 0 ? size : close + 1;
            } else {
                while (i < size && !isSpace(html[i]) && html[i] != '>')
                    ++i;
            }
        }
    }
    at = i;
    return count * (count - 1) / 2;
}

bool startsWithNoCase(QByteArrayView text, const char *word)
{
    const qsizetype length = qsizetype(std::strlen(word));
    return text.size() >= length && text.first(length).compare(word, Qt::CaseInsensitive) == 0;
}

// The library's cost for attributes grows with the square of their number in
// one tag (a page of 2 MB with one tag of 200,000 attributes takes minutes).
// Counted before the parse, because no callback comes before that work is
// done. Scripts, styles and comments hold no tags.
qint64 attributeWork(const QByteArray &html)
{
    qint64 work = 0;
    const qsizetype size = html.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (html[i] != '<' || i + 1 >= size)
            continue;
        if (html.at(i + 1) == '!') {
            i = QByteArrayView(html).sliced(i).startsWith("<!--") ? skipPast(html, i + 4, "-->") - 1 : i;
            continue;
        }
        if (!std::isalpha(uchar(html[i + 1])))
            continue;
        const QByteArrayView name = QByteArrayView(html).sliced(i + 1);
        const char *rawEnd = startsWithNoCase(name, "script") ? "script" : startsWithNoCase(name, "style") ? "style" : nullptr;
        work += attributeComparisons(html, i);
        if (rawEnd) {
            // One pass to the end tag in any case; searching for each spelling
            // from every script would read the rest of the page each time.
            qsizetype end = html.indexOf("</", i);
            while (end >= 0 && !startsWithNoCase(QByteArrayView(html).sliced(end + 2), rawEnd))
                end = html.indexOf("</", end + 2);
            i = end < 0 ? size : end;
        }
    }
    return work;
}

// Counts what the parser does, through its callbacks, and stops it when the
// page costs more than any real one would.
struct ParseBudget {
    qint64 maxNodes = 0;      // elements, attributes, text runs, comments
    qint64 maxErrorWork = 0;  // each stray end tag makes the parser scan its open elements
    qint64 deadlineMs = 0;
    qint64 nodes = 0;
    qint64 errorWork = 0;
    quint32 calls = 0;
    QElapsedTimer clock;
    QString reason;
    startElementSAXFunc startElement = nullptr;
    charactersSAXFunc characters = nullptr;
    cdataBlockSAXFunc cdataBlock = nullptr;
    commentSAXFunc comment = nullptr;

    // Answers whether the parse may go on.
    bool spend(htmlParserCtxt *context, qint64 newNodes, qint64 newErrorWork)
    {
        nodes += newNodes;
        errorWork += newErrorWork;
        if (reason.isEmpty()) {
            if (nodes > maxNodes)
                reason = QStringLiteral("more than %1 nodes").arg(maxNodes);
            else if (errorWork > maxErrorWork)
                reason = QStringLiteral("too many stray end tags under deep nesting");
            else if ((++calls & 1023) == 0 && clock.elapsed() > deadlineMs)
                reason = QStringLiteral("not parsed in %1 ms").arg(deadlineMs);
            if (!reason.isEmpty())
                xmlStopParser(context);
        }
        return reason.isEmpty();
    }
};

ParseBudget &budgetOf(void *context)
{
    return *static_cast<ParseBudget *>(static_cast<htmlParserCtxt *>(context)->_private);
}

void countedStartElement(void *context, const xmlChar *name, const xmlChar **attributes)
{
    qint64 count = 1;
    for (const xmlChar **attribute = attributes; attribute && *attribute; attribute += 2)
        ++count;
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(static_cast<htmlParserCtxt *>(context), count, 0))
        budget.startElement(context, name, attributes);
}

void countedCharacters(void *context, const xmlChar *text, int length)
{
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(static_cast<htmlParserCtxt *>(context), 1, 0))
        budget.characters(context, text, length);
}

void countedCdataBlock(void *context, const xmlChar *text, int length)
{
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(static_cast<htmlParserCtxt *>(context), 1, 0))
        budget.cdataBlock(context, text, length);
}

void countedComment(void *context, const xmlChar *text)
{
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(static_cast<htmlParserCtxt *>(context), 1, 0))
        budget.comment(context, text);
}

// The parser's errors come here (NOERROR only keeps them from being printed).
void countedError(void *data, xmlErrorPtr error)
{
    auto *budget = static_cast<ParseBudget *>(data);
    auto *context = error ? static_cast<htmlParserCtxt *>(error->ctxt) : nullptr;
    if (budget && context && context->_private == budget)
        budget->spend(context, 0, 1 + context->nameNr);
}

} // namespace

struct HtmlDocument::Impl {
    std::unique_ptr<xmlDoc, DocumentFree> doc;
    std::unique_ptr<xmlXPathContext, XPathContextFree> xpath;
    QString tooComplexReason;
};

HtmlDocument::HtmlDocument(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
HtmlDocument::HtmlDocument(HtmlDocument &&) noexcept = default;
HtmlDocument &HtmlDocument::operator=(HtmlDocument &&) noexcept = default;
HtmlDocument::~HtmlDocument() = default;

namespace {

using DocumentPtr = std::unique_ptr<xmlDoc, DocumentFree>;

DocumentPtr parseWithin(const QByteArray &html, const char *encoding, ParseBudget &budget)
{
    // Without RECOVER, libxml2 2.9 ends a script at the first "</" followed by a
    // letter, which truncates JSON-LD; NONET keeps it from fetching anything.
    // HUGE lifts the limits on nesting (256) and on one text (10 MB), past which
    // the library drops the rest of the page; the page size is capped before.
    // libxml2 2.9 names it only for XML, but its HTML parser honours it.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
        | HTML_PARSE_NONET | HTML_PARSE_COMPACT | XML_PARSE_HUGE;
    // Made the way htmlReadMemory makes it (an XML memory context with the HTML
    // handlers), which reads a page without a declared charset as UTF-8 where it
    // is; the HTML parser's own contexts fall back to Latin-1.
    std::unique_ptr<htmlParserCtxt, ParserContextFree> context(
        xmlCreateMemoryParserCtxt(html.constData(), int(qMin<qsizetype>(html.size(), INT_MAX))));
    if (!context || !context->sax)
        return nullptr;
    xmlSAX2InitHtmlDefaultSAXHandler(context->sax);
    if (encoding) {
        if (xmlCharEncodingHandler *handler = xmlFindCharEncodingHandler(encoding)) {
            xmlSwitchToEncoding(context.get(), handler);
            if (context->input->encoding)
                xmlFree(const_cast<xmlChar *>(context->input->encoding));
            context->input->encoding = xmlStrdup(reinterpret_cast<const xmlChar *>(encoding));
        }
    }
    htmlSAXHandler *sax = context->sax;
    budget.startElement = sax->startElement;
    budget.characters = sax->characters;
    budget.cdataBlock = sax->cdataBlock;
    budget.comment = sax->comment;
    if (budget.startElement)
        sax->startElement = countedStartElement;
    if (budget.characters)
        sax->characters = countedCharacters;
    if (budget.cdataBlock)
        sax->cdataBlock = countedCdataBlock;
    if (budget.comment)
        sax->comment = countedComment;
    context->_private = &budget;
    // The handlers are per thread in libxml2, so they are set on every parse.
    xmlSetGenericErrorFunc(nullptr, ignoreLibraryMessage);
    xmlSetStructuredErrorFunc(&budget, countedError);
    htmlCtxtUseOptions(context.get(), options);
    htmlParseDocument(context.get());
    DocumentPtr doc(context->myDoc);
    context->myDoc = nullptr;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!budget.reason.isEmpty())
        return nullptr;
    return doc;
}

} // namespace

HtmlDocument HtmlDocument::parse(const QByteArray &page, const QByteArray &encoding, int deadlineMs)
{
    auto impl = std::make_unique<Impl>();
    const QByteArray html = withoutNulBytes(page, encoding);
    ParseBudget budget;
    // Real pages have a node (element, attribute or text) for every 20 bytes or
    // more; the tree costs the library about 200 bytes a node, so the allowance
    // keeps it within about 16 times the page (and a few MB for a small one).
    budget.maxNodes = nodeAllowance(html.size());
    budget.maxErrorWork = 200'000'000;
    budget.deadlineMs = deadlineMs;
    budget.clock.start();
    constexpr qint64 maxAttributeWork = 50'000'000;
    if (attributeWork(html) > maxAttributeWork) {
        impl->tooComplexReason = QStringLiteral("a tag with too many attributes");
    } else if (!html.isEmpty()) {
        const QByteArray encodingName = encoding.trimmed();
        impl->doc = parseWithin(html, encodingName.isEmpty() ? nullptr : encodingName.constData(), budget);
        if (!impl->doc && budget.reason.isEmpty() && !encodingName.isEmpty()) {
            // The bytes do not decode in the encoding the server named: let the page decide.
            impl->doc = parseWithin(html, nullptr, budget);
        }
        impl->tooComplexReason = budget.reason;
    }
    if (impl->doc) {
        // Numbers the elements in document order, so that XPath sorts a node
        // set by comparing numbers; without them it walks sibling lists for
        // every comparison, which on a page of many thousand paragraphs takes
        // seconds for one expression.
        xmlXPathOrderDocElems(impl->doc.get());
        impl->xpath.reset(xmlXPathNewContext(impl->doc.get()));
    }
    return HtmlDocument(std::move(impl));
}

qint64 HtmlDocument::nodeAllowance(qsizetype bytes)
{
    return 20'000 + bytes / 12;
}

QString HtmlDocument::tooComplexReason() const
{
    return m_impl->tooComplexReason;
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

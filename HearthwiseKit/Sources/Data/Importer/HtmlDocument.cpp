#include "Data/Importer/HtmlDocument.h"

#include "Data/Importer/HtmlTree.h"
#include "Data/Importer/HtmlXPath.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <QElapsedTimer>
#include <QHash>

#include <cctype>
#include <cstring>
#include <vector>

namespace {

bool isNamed(const HtmlTree &tree, HtmlTree::Index node, const char *name)
{
    return tree.isElement(node) && tree.name(node) == name;
}

// Elements after which a reader sees a break; without it "<li>a</li><li>b</li>"
// would read as "ab".
bool breaksText(const HtmlTree &tree, HtmlTree::Index node)
{
    static const char *const blocks[] = {"address", "article", "aside", "blockquote", "br",
        "dd", "div", "dl", "dt", "figcaption", "figure", "footer", "h1", "h2", "h3", "h4",
        "h5", "h6", "header", "hr", "li", "main", "nav", "ol", "p", "pre", "section", "table",
        "td", "th", "tr", "ul"};
    if (!tree.isElement(node))
        return false;
    const QByteArrayView name = tree.name(node);
    for (const char *block : blocks) {
        if (name == block)
            return true;
    }
    return false;
}

void appendText(const HtmlTree &tree, HtmlTree::Index node, QByteArray &out, int depth, bool blocksBreakLines)
{
    // Pages nest deeply at times; past this depth the text is not worth a
    // stack overflow.
    if (depth > 256)
        return;
    for (HtmlTree::Index child = tree.firstChild(node); child != HtmlTree::none; child = tree.nextSibling(child)) {
        if (tree.isText(child)) {
            // Line breaks in the source are layout, not text; only elements
            // break lines for a reader.
            for (const char c : tree.content(child))
                out.append((c == '\n' || c == '\r' || c == '\t') ? ' ' : c);
        } else if (tree.isElement(child)) {
            if (isNamed(tree, child, "script") || isNamed(tree, child, "style")
                || isNamed(tree, child, "noscript") || isNamed(tree, child, "template"))
                continue;
            const bool gap = breaksText(tree, child);
            const char separator = blocksBreakLines || isNamed(tree, child, "br") ? '\n' : ' ';
            if (gap)
                out.append(separator);
            appendText(tree, child, out, depth + 1, blocksBreakLines);
            if (gap)
                out.append(separator);
        }
    }
}

// NOERROR quiets the parser's own complaints, but encoding errors of a page
// still go to libxml2's generic handler, which prints to standard error.
void ignoreLibraryMessage(void *, const char *, ...) {}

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
// page costs more than any real one would. The callbacks build the tree.
struct ParseBudget {
    qint64 maxNodes = 0;      // elements, attributes, text runs, comments
    qint64 maxErrorWork = 0;  // each stray end tag makes the parser scan its open elements
    qint64 deadlineMs = 0;
    qint64 nodes = 0;
    qint64 errorWork = 0;
    quint32 calls = 0;
    QElapsedTimer clock;
    QString reason;
    HtmlTree *tree = nullptr;
    internalSubsetSAXFunc internalSubset = nullptr;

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

    // The tree addresses its text with 32 bits.
    bool holds(htmlParserCtxt *context, int length)
    {
        constexpr qsizetype maxText = 0xF000'0000;
        if (reason.isEmpty() && tree->textBytes() + length > maxText) {
            reason = QStringLiteral("more than %1 bytes of text").arg(maxText);
            xmlStopParser(context);
        }
        return reason.isEmpty();
    }
};

ParseBudget &budgetOf(void *context)
{
    return *static_cast<ParseBudget *>(static_cast<htmlParserCtxt *>(context)->_private);
}

htmlParserCtxt *parserOf(void *context) { return static_cast<htmlParserCtxt *>(context); }

// An HTML boolean attribute written without a value ("<script defer>") has
// its own name as value, as libxml2's tree builder gives it.
std::vector<const char *> withBooleanValues(const xmlChar **attributes)
{
    std::vector<const char *> out;
    for (const xmlChar **attribute = attributes; attribute && *attribute; attribute += 2) {
        out.push_back(reinterpret_cast<const char *>(attribute[0]));
        const bool named = !attribute[1] && htmlIsBooleanAttr(attribute[0]);
        out.push_back(reinterpret_cast<const char *>(named ? attribute[0] : attribute[1]));
    }
    out.push_back(nullptr);
    return out;
}

void countedStartElement(void *context, const xmlChar *name, const xmlChar **attributes)
{
    qint64 count = 1;
    for (const xmlChar **attribute = attributes; attribute && *attribute; attribute += 2)
        ++count;
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(parserOf(context), count, 0)) {
        // The attributes' text counts against the tree's limit too.
        qsizetype length = 0;
        for (const xmlChar **attribute = attributes; attribute && *attribute; attribute += 2)
            length += attribute[1] ? qsizetype(std::strlen(reinterpret_cast<const char *>(attribute[1]))) : 0;
        if (budget.holds(parserOf(context), int(qMin<qsizetype>(length, INT_MAX) + 64)))
            budget.tree->startElement(reinterpret_cast<const char *>(name), withBooleanValues(attributes).data());
    }
}

void endElement(void *context, const xmlChar *)
{
    budgetOf(context).tree->endElement();
}

void countedCharacters(void *context, const xmlChar *text, int length)
{
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(parserOf(context), 1, 0) && budget.holds(parserOf(context), length))
        budget.tree->appendText(reinterpret_cast<const char *>(text), length, HtmlTree::Kind::text);
}

void countedCdataBlock(void *context, const xmlChar *text, int length)
{
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(parserOf(context), 1, 0) && budget.holds(parserOf(context), length))
        budget.tree->appendText(reinterpret_cast<const char *>(text), length, HtmlTree::Kind::cdata);
}

void countedComment(void *context, const xmlChar *)
{
    ParseBudget &budget = budgetOf(context);
    if (budget.spend(parserOf(context), 1, 0))
        budget.tree->breakText();
}

void processingInstruction(void *context, const xmlChar *, const xmlChar *)
{
    budgetOf(context).tree->breakText();
}

void doctype(void *context, const xmlChar *name, const xmlChar *externalId, const xmlChar *systemId)
{
    // The library keeps the doctype in its document, where the parser looks
    // at it; the tree only notes that it stands first.
    ParseBudget &budget = budgetOf(context);
    if (budget.internalSubset)
        budget.internalSubset(context, name, externalId, systemId);
    budget.tree->noteDoctype();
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
    std::optional<HtmlTree> tree;
    QString tooComplexReason;
    // Readers ask the same few expressions many times over.
    mutable QHash<QString, std::shared_ptr<const HtmlXPath>> expressions;

    const HtmlXPath *compiled(const QString &xpath) const
    {
        auto found = expressions.constFind(xpath);
        if (found == expressions.constEnd())
            found = expressions.insert(xpath, HtmlXPath::compile(xpath));
        return found->get();
    }
};

HtmlDocument::HtmlDocument(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
HtmlDocument::HtmlDocument(HtmlDocument &&) noexcept = default;
HtmlDocument &HtmlDocument::operator=(HtmlDocument &&) noexcept = default;
HtmlDocument::~HtmlDocument() = default;

namespace {

struct ParserContextFree {
    void operator()(htmlParserCtxt *context) const
    {
        if (context->myDoc)
            xmlFreeDoc(context->myDoc);
        context->myDoc = nullptr;
        htmlFreeParserCtxt(context);
    }
};

std::optional<HtmlTree> parseWithin(const QByteArray &html, const char *encoding, ParseBudget &budget)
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
        return std::nullopt;
    xmlSAX2InitHtmlDefaultSAXHandler(context->sax);
    if (encoding) {
        if (xmlCharEncodingHandler *handler = xmlFindCharEncodingHandler(encoding)) {
            xmlSwitchToEncoding(context.get(), handler);
            if (context->input->encoding)
                xmlFree(const_cast<xmlChar *>(context->input->encoding));
            context->input->encoding = xmlStrdup(reinterpret_cast<const xmlChar *>(encoding));
        }
    }
    // The library's handlers would build its own tree (about 120 bytes a
    // node); these build ours from the same events, the way libxml2's tree
    // builder places them. The document the library starts is kept for the
    // doctype, which the parser consults.
    std::optional<HtmlTree> tree(std::in_place, budget.maxNodes + 2, html.size() + 64);
    budget.tree = &*tree;
    htmlSAXHandler *sax = context->sax;
    budget.internalSubset = sax->internalSubset;
    sax->startElement = countedStartElement;
    sax->endElement = endElement;
    sax->characters = countedCharacters;
    sax->ignorableWhitespace = countedCharacters;
    sax->cdataBlock = countedCdataBlock;
    sax->comment = countedComment;
    sax->processingInstruction = processingInstruction;
    sax->internalSubset = doctype;
    sax->reference = nullptr;
    context->_private = &budget;
    // The handlers are per thread in libxml2, so they are set on every parse.
    xmlSetGenericErrorFunc(nullptr, ignoreLibraryMessage);
    xmlSetStructuredErrorFunc(&budget, countedError);
    htmlCtxtUseOptions(context.get(), options);
    htmlParseDocument(context.get());
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    const bool started = context->myDoc != nullptr;
    budget.tree = nullptr;
    if (!budget.reason.isEmpty() || !started)
        return std::nullopt;
    tree->finish();
    return tree;
}

} // namespace

HtmlDocument HtmlDocument::parse(const QByteArray &page, const QByteArray &encoding, int deadlineMs)
{
    auto impl = std::make_unique<Impl>();
    const QByteArray html = withoutNulBytes(page, encoding);
    ParseBudget budget;
    // Real pages have a node (element, attribute or text) for every 20 bytes or
    // more; the allowance is far above that and bounds the work on a page made
    // of nothing but tags.
    budget.maxNodes = nodeAllowance(html.size());
    budget.maxErrorWork = 200'000'000;
    budget.deadlineMs = deadlineMs;
    budget.clock.start();
    constexpr qint64 maxAttributeWork = 50'000'000;
    if (attributeWork(html) > maxAttributeWork) {
        impl->tooComplexReason = QStringLiteral("a tag with too many attributes");
    } else if (!html.isEmpty()) {
        const QByteArray encodingName = encoding.trimmed();
        impl->tree = parseWithin(html, encodingName.isEmpty() ? nullptr : encodingName.constData(), budget);
        if (!impl->tree && budget.reason.isEmpty() && !encodingName.isEmpty()) {
            // The bytes do not decode in the encoding the server named: let the page decide.
            impl->tree = parseWithin(html, nullptr, budget);
        }
        impl->tooComplexReason = budget.reason;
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
    // The first element stands at index 1: text outside every element is not kept.
    const std::optional<HtmlTree> &tree = m_impl->tree;
    if (!tree || tree->size() < 2 || !isNamed(*tree, 1, "html"))
        return {};
    return Node(HtmlTree::refOf(1), this);
}

QList<HtmlDocument::Node> HtmlDocument::select(const QString &xpath) const
{
    return selectFrom(HtmlTree::refOf(0), xpath);
}

QString HtmlDocument::evaluate(const QString &xpath) const
{
    return evaluateFrom(HtmlTree::refOf(0), xpath);
}

QList<HtmlDocument::Node> HtmlDocument::selectFrom(quint64 context, const QString &xpath) const
{
    QList<Node> nodes;
    const HtmlXPath *expression = m_impl->tree ? m_impl->compiled(xpath) : nullptr;
    if (!expression)
        return nodes;
    const std::vector<HtmlTree::NodeRef> found = expression->select(*m_impl->tree, context);
    nodes.reserve(qsizetype(found.size()));
    for (const HtmlTree::NodeRef ref : found)
        nodes.append(Node(ref, this));
    return nodes;
}

QString HtmlDocument::evaluateFrom(quint64 context, const QString &xpath) const
{
    const HtmlXPath *expression = m_impl->tree ? m_impl->compiled(xpath) : nullptr;
    return expression ? expression->evaluate(*m_impl->tree, context) : QString();
}

namespace {

QString fromUtf8(QByteArrayView text)
{
    return QString::fromUtf8(text.data() ? text : QByteArrayView(""));
}

} // namespace

QString HtmlDocument::Node::name() const
{
    if (!m_document || HtmlTree::isAttributeRef(m_ref))
        return {};
    const HtmlTree &tree = *m_document->m_impl->tree;
    const HtmlTree::Index index = HtmlTree::indexOf(m_ref);
    return tree.isElement(index) ? fromUtf8(tree.name(index)) : QString();
}

QString HtmlDocument::Node::attribute(const char *name) const
{
    if (!m_document)
        return {};
    const HtmlTree &tree = *m_document->m_impl->tree;
    const HtmlTree::Index index = HtmlTree::indexOf(m_ref);
    if (HtmlTree::isAttributeRef(m_ref))
        return fromUtf8(tree.attributeValue(tree.firstAttribute(index) + quint32(m_ref & 0xFFFF'FFFFu) - 1));
    if (!tree.isElement(index))
        return {};
    const std::optional<HtmlTree::Index> found = tree.findAttribute(index, QByteArrayView(name, qsizetype(std::strlen(name))));
    return found ? fromUtf8(tree.attributeValue(*found)) : QString();
}

bool HtmlDocument::Node::hasAttribute(const char *name) const
{
    if (!m_document || HtmlTree::isAttributeRef(m_ref))
        return false;
    const HtmlTree &tree = *m_document->m_impl->tree;
    const HtmlTree::Index index = HtmlTree::indexOf(m_ref);
    return tree.isElement(index)
        && tree.findAttribute(index, QByteArrayView(name, qsizetype(std::strlen(name)))).has_value();
}

QString HtmlDocument::Node::text() const { return m_document ? m_document->textOf(m_ref, true) : QString(); }

QString HtmlDocument::Node::textWithLineBreaksOnly() const
{
    return m_document ? m_document->textOf(m_ref, false) : QString();
}

QString HtmlDocument::textOf(quint64 ref, bool blocksBreakLines) const
{
    const HtmlTree &tree = *m_impl->tree;
    const HtmlTree::Index index = HtmlTree::indexOf(ref);
    if (HtmlTree::isAttributeRef(ref) || !tree.isElement(index)) {
        // Attribute and text nodes selected by XPath ("//meta/@content").
        return fromUtf8(tree.stringValue(ref));
    }
    QByteArray out;
    appendText(tree, index, out, 0, blocksBreakLines);
    return QString::fromUtf8(out);
}

QByteArray HtmlDocument::Node::rawText() const
{
    QByteArray out;
    if (!m_document || HtmlTree::isAttributeRef(m_ref))
        return out;
    const HtmlTree &tree = *m_document->m_impl->tree;
    for (HtmlTree::Index child = tree.firstChild(HtmlTree::indexOf(m_ref)); child != HtmlTree::none;
         child = tree.nextSibling(child)) {
        if (tree.isText(child))
            out.append(tree.content(child));
    }
    return out;
}

HtmlDocument::Node HtmlDocument::Node::parent() const
{
    if (!m_document)
        return {};
    const HtmlTree &tree = *m_document->m_impl->tree;
    const HtmlTree::Index index = HtmlTree::indexOf(m_ref);
    // An attribute's parent is its element (libxml2 answers so too).
    const HtmlTree::Index above = HtmlTree::isAttributeRef(m_ref) ? index : tree.parent(index);
    if (above == HtmlTree::none || !tree.isElement(above))
        return {};
    return Node(HtmlTree::refOf(above), m_document);
}

QList<HtmlDocument::Node> HtmlDocument::Node::childElements() const
{
    QList<Node> children;
    if (!m_document || HtmlTree::isAttributeRef(m_ref))
        return children;
    const HtmlTree &tree = *m_document->m_impl->tree;
    for (HtmlTree::Index child = tree.firstChild(HtmlTree::indexOf(m_ref)); child != HtmlTree::none;
         child = tree.nextSibling(child)) {
        if (tree.isElement(child))
            children.append(Node(HtmlTree::refOf(child), m_document));
    }
    return children;
}

QList<HtmlDocument::Node> HtmlDocument::Node::select(const QString &xpath) const
{
    return m_document ? m_document->selectFrom(m_ref, xpath) : QList<Node>();
}

QString HtmlDocument::Node::evaluate(const QString &xpath) const
{
    return m_document ? m_document->evaluateFrom(m_ref, xpath) : QString();
}

// The page tree of our own and its XPath must read every page as libxml2's
// own tree and XPath read it: the same nodes in the same order, and the same
// answer to every expression the readers and the site rules ask, on the saved
// pages of the measuring corpus (when it is there), the test pages, the fuzz
// seeds and small pages made for the tree builder's corner cases.

#include "CorpusCase.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/SiteRules.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/xpath.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QtConcurrent>

#include <memory>

namespace {

// A file that cannot be opened reads as empty bytes, so the callers see an empty page or an empty
// JSON object and no error of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the text, so the caller still has to free what libxml2 allocated. Null becomes a null
// string, which compares equal to an empty one.
QString fromXml(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// Has the variadic signature libxml2 wants of a generic error handler and drops every message, so
// that broken pages do not fill the test output.
void ignoreMessage(void *, const char *, ...) {}

// libxml2's own tree of a page, parsed with the importer's options, and its XPath.
class LibraryDocument
{
public:
    explicit LibraryDocument(const QByteArray &html)
    {
        // Set in every constructor because a threaded libxml2 keeps these handlers per thread, and
        // savedPages() builds its documents on the threads of a pool.
        xmlSetGenericErrorFunc(nullptr, ignoreMessage);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        // When no context can be made, m_doc and m_xpath both stay null; run() then returns null,
        // select() an empty list and evaluate() an empty string.
        htmlParserCtxt *context = xmlCreateMemoryParserCtxt(html.constData(), int(html.size()));
        if (!context)
            return;
        // The context comes from the XML side of the library, so its callbacks have to be swapped
        // for the HTML ones before htmlParseDocument() runs, or the tree would be built by the XML
        // rules.
        xmlSAX2InitHtmlDefaultSAXHandler(context->sax);
        htmlCtxtUseOptions(context, HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
                | HTML_PARSE_NONET | HTML_PARSE_COMPACT | XML_PARSE_HUGE);
        htmlParseDocument(context);
        // The tree passes from the parser context to this object, whose destructor frees it. It
        // has to outlive the context, since the XPath context and every node handed out point into
        // it.
        m_doc = context->myDoc;
        context->myDoc = nullptr;
        htmlFreeParserCtxt(context);
        if (m_doc) {
            // Numbers the elements in document order, so that sorting a node set can compare
            // numbers instead of walking the tree for each pair. On large pages with many
            // expressions this is what keeps the comparison quick.
            xmlXPathOrderDocElems(m_doc);
            m_xpath = xmlXPathNewContext(m_doc);
        }
    }
    ~LibraryDocument()
    {
        // The XPath context points at the tree, so it goes first. Either pointer may be null after
        // a parse that gave nothing.
        if (m_xpath)
            xmlXPathFreeContext(m_xpath);
        if (m_doc)
            xmlFreeDoc(m_doc);
    }
    // Both pointers are owned, so a copy would free the same tree and context twice.
    LibraryDocument(const LibraryDocument &) = delete;
    LibraryDocument &operator=(const LibraryDocument &) = delete;

    xmlDoc *doc() const { return m_doc; }

    // Evaluates from the given node, or from the document node when context is null. The caller
    // owns the result and frees it with xmlXPathFreeObject(); null means there is no tree or the
    // expression failed. Though const, it changes the node held in m_xpath, so one LibraryDocument
    // must not be used by two threads at once.
    xmlXPathObject *run(xmlNode *context, const QString &xpath) const
    {
        if (!m_xpath)
            return nullptr;
        // xmlDoc begins with the same fields as xmlNode, which is what lets the document itself
        // serve as a context node.
        m_xpath->node = context ? context : reinterpret_cast<xmlNode *>(m_doc);
        // Held in a variable because the evaluation reads the bytes through a bare pointer.
        const QByteArray expression = xpath.toUtf8();
        return xmlXPathEvalExpression(reinterpret_cast<const xmlChar *>(expression.constData()), m_xpath);
    }

    QList<xmlNode *> select(xmlNode *context, const QString &xpath) const
    {
        QList<xmlNode *> nodes;
        xmlXPathObject *result = run(context, xpath);
        // An empty node set may come with a null nodesetval, so both are checked. A string, number
        // or boolean result gives an empty list here; evaluate() is the method for those.
        if (result && result->type == XPATH_NODESET && result->nodesetval) {
            for (int i = 0; i < result->nodesetval->nodeNr; ++i)
                nodes.append(result->nodesetval->nodeTab[i]);
        }
        // Frees the result and its table of pointers only. The nodes belong to the tree and stay
        // valid as long as this object lives.
        if (result)
            xmlXPathFreeObject(result);
        return nodes;
    }

    // Converts any result by XPath's own string rules: a node set gives the text of its first
    // node, a boolean "true" or "false". A failed expression gives an empty string, the same as an
    // empty result.
    QString evaluate(xmlNode *context, const QString &xpath) const
    {
        xmlXPathObject *result = run(context, xpath);
        if (!result)
            return {};
        xmlChar *text = xmlXPathCastToString(result);
        const QString value = fromXml(text);
        // The cast returns a newly allocated string, separate from the result object, so each of
        // the two needs its own release.
        xmlFree(text);
        xmlXPathFreeObject(result);
        return value;
    }

private:
    xmlDoc *m_doc = nullptr;
    xmlXPathContext *m_xpath = nullptr;
};

// Says which node a selected one is, by the same XPath on either side: where
// it stands, and what it holds (an element's children and names, a text's or
// an attribute's value), without an element's whole text, which on deeply
// nested pages would cost a walk of the page for each.
const QString placeOfNode = QStringLiteral(
    "concat(name(), '#', count(ancestor::node()), ',', count(preceding-sibling::*), ',',"
    " count(preceding-sibling::text()), '=', count(*), ',', count(text()), ':', @id, ':', @class, ':',"
    " substring(self::node()[not(self::*)], 1, 80))");

// Turns each selected node into a key that can be compared across the two trees, whose node types
// have nothing in common. In <html><body><p id=a>x</p></body></html> the p has three ancestors
// (body, html and the document node), no earlier siblings, no child elements and one text, so its
// key is "p#3,0,0=0,1:a::".
QStringList libraryKeys(const LibraryDocument &library, xmlNode *context, const QString &xpath)
{
    QStringList keys;
    const QList<xmlNode *> nodes = library.select(context, xpath);
    for (xmlNode *node : nodes)
        keys << library.evaluate(node, placeOfNode);
    return keys;
}

// Asks the same placeOfNode expression of our own evaluator, so a fault in either the selection or
// the evaluation shows up as a different key. The order of the nodes is kept, and so is compared
// too.
QStringList ourKeys(const QList<HtmlDocument::Node> &nodes)
{
    QStringList keys;
    for (const HtmlDocument::Node &node : nodes)
        keys << node.evaluate(placeOfNode);
    return keys;
}

// Every node of libxml2's tree in document order, with its depth; comments,
// processing instructions and the doctype are not in ours.
void describeLibraryTree(xmlNode *node, int depth, QStringList &out)
{
    // Siblings are walked by the loop and children by recursion, so the stack grows with the
    // nesting of the page and not with its length. A null first child ends the walk at once.
    for (xmlNode *child = node; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            // The depth is the number of ancestors counting the document node, so the walk begins
            // at 1 and the root gives "E 1 html". describeOurTree() gets the same number from
            // count(ancestor::node()).
            out << QStringLiteral("E %1 %2").arg(depth).arg(fromXml(child->name));
            // Attributes come after their element and before its children, which is where document
            // order puts them. For <p id=a>x</p> at depth 3 the lines are "E 3 p", "A 4 id a" and
            // "T 4 x".
            for (xmlAttr *attribute = child->properties; attribute; attribute = attribute->next) {
                xmlChar *value = xmlNodeGetContent(reinterpret_cast<xmlNode *>(attribute));
                out << QStringLiteral("A %1 %2 %3").arg(depth + 1).arg(fromXml(attribute->name), fromXml(value));
                xmlFree(value);
            }
            describeLibraryTree(child->children, depth + 1, out);
        } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            // libxml2 keeps the contents of scripts and styles as CDATA sections. They are written
            // as plain text here, because our side tells only elements, texts and attributes
            // apart.
            out << QStringLiteral("T %1 %2").arg(depth).arg(fromXml(child->content));
        }
    }
}

// Describes our tree through select() and evaluate() alone, in the line format of
// describeLibraryTree(). The two lists can therefore be compared entry by entry.
QStringList describeOurTree(const HtmlDocument &document)
{
    QStringList out;
    // //node() does not reach attributes, so they are joined in by the union. Its result has to
    // come back in document order, or the attributes would not stand between their element and its
    // children as in the other list.
    for (const HtmlDocument::Node &node : document.select(QStringLiteral("//node() | //@*"))) {
        const QString depth = node.evaluate(QStringLiteral("count(ancestor::node())"));
        // On the self axis * matches elements only, so the count is 1 for an element and 0 for a
        // text or an attribute. What is neither element nor text falls through to the attribute
        // line.
        if (node.evaluate(QStringLiteral("count(self::*)")) == QLatin1String("1"))
            out << QStringLiteral("E %1 %2").arg(depth, node.name());
        else if (node.evaluate(QStringLiteral("count(self::text())")) == QLatin1String("1"))
            out << QStringLiteral("T %1 %2").arg(depth, node.evaluate(QStringLiteral("string()")));
        else
            out << QStringLiteral("A %1 %2 %3").arg(depth, node.evaluate(QStringLiteral("name()")), node.text());
    }
    return out;
}

// Reports the first position at which the lists differ, or an empty string when they are equal.
// Entries are compared whole and only shortened to 200 characters for the message.
QString firstDifference(const QStringList &ours, const QStringList &theirs)
{
    // Runs to the end of the longer list, so a missing tail is a difference too. With ours [a] and
    // theirs [a, b], index 0 agrees and index 1 gives: at 1 of 1/2: ours "(none)", libxml2 "b".
    for (qsizetype i = 0; i < qMax(ours.size(), theirs.size()); ++i) {
        const QString mine = i < ours.size() ? ours[i] : QStringLiteral("(none)");
        const QString library = i < theirs.size() ? theirs[i] : QStringLiteral("(none)");
        if (mine != library)
            return QStringLiteral("at %1 of %2/%3: ours \"%4\", libxml2 \"%5\"").arg(i).arg(ours.size())
                .arg(theirs.size()).arg(mine.left(200), library.left(200));
    }
    return {};
}

// What the readers ask of a whole page.
const QStringList pageExpressions{
    QStringLiteral("//*[self::h1 or self::h2 or self::h3 or self::h4 or self::h5 or self::h6 or self::p or self::strong"
                   " or self::b or self::em or self::i or self::a or self::dt or self::th or self::summary or self::legend"
                   " or self::label or self::button or (self::span and not(*)) or (self::div and not(*))]"
                   "[string-length(normalize-space()) <= 100][normalize-space()]"),
    QStringLiteral("//*[self::li or self::p or self::dd or self::td or self::tr or self::span"
                   " or (self::div and count(.//*) <= 4)][string-length(normalize-space()) <= 60]"
                   "[contains(translate(., '0123456789', '##########'), '#')]"),
    QStringLiteral("count(//meta[@property='og:image' or @name='og:image' or @property='twitter:image' or @name='twitter:image'])"),
    QStringLiteral("(//h1)[1]/following::img[position() <= 20]"),
    QStringLiteral("string(//meta[@property='og:title' or @name='og:title'][1]/@content)"),
    QStringLiteral("//script[contains(translate(@type, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'), 'ld+json')]"),
    QStringLiteral("//script[@id='__NEXT_DATA__']"),
    QStringLiteral("//*[@itemscope][@itemtype]"),
    QStringLiteral("//@class"),
    QStringLiteral("//*[contains(concat(' ', normalize-space(@class), ' '), ' hrecipe ')"
                   " or contains(concat(' ', normalize-space(@class), ' '), ' h-recipe ')]"),
    // The rest of the language, as a rule may come to use it.
    QStringLiteral("//li[last()]"),
    QStringLiteral("//ul/li[position() > 1 and position() < last()]"),
    QStringLiteral("//p/preceding-sibling::*[2]"),
    QStringLiteral("//a/ancestor::*[1]"),
    QStringLiteral("//a/ancestor-or-self::*[position() <= 3][self::div or self::li]"),
    QStringLiteral("//img/parent::*"),
    QStringLiteral("(//h2)[2]/preceding::h1"),
    QStringLiteral("(//h2)[1]/preceding::*[3]"),
    QStringLiteral("//text()[normalize-space()][position() <= 30]"),
    QStringLiteral("//*[@id][not(@class)]"),
    QStringLiteral("//div[span][1]"),
    QStringLiteral("//li/text()"),
    QStringLiteral("//span/following-sibling::text()"),
    QStringLiteral("//*[self::ol or self::ul]/li[1]"),
    QStringLiteral("//table//tr[td][2]"),
    QStringLiteral("/html/body/*[3]"),
    QStringLiteral("/descendant::div[5]"),
    QStringLiteral("//div[@class][position() = last()]"),
    QStringLiteral("//*[string-length(@class) > 40]"),
    QStringLiteral("//@*[name() = 'href'][position() mod 10 = 1]"),
    QStringLiteral("//*[starts-with(name(), 'h')]"),
    QStringLiteral("//*[not(*)][contains(translate(., 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'), 'salt')]"),
    QStringLiteral("(//p | //li)[position() <= 5] | //h1"),
    QStringLiteral("//a[@href = //link/@href]"),
    QStringLiteral("//*[@width > 100]"),
    QStringLiteral("//*[../@class]"),
    QStringLiteral("//body/descendant-or-self::*[2]"),
    QStringLiteral("//li/following::*[1]"),
    QStringLiteral("//@class/.."),
    QStringLiteral("//@class/ancestor::*[2]"),
    QStringLiteral("//*[@class]/@class/following::*[1]"),
    QStringLiteral("count(//div) - count(//span) * 2"),
    QStringLiteral("sum(//img/@width)"),
    QStringLiteral("count(//p) div 3"),
    QStringLiteral("-count(//a) mod 7"),
    QStringLiteral("round(count(//a) div 7)"),
    QStringLiteral("floor(count(//li) div 4) + ceiling(1.5)"),
    QStringLiteral("substring-before(string(//title), ' ')"),
    QStringLiteral("substring-after(string(//title), ' ')"),
    QStringLiteral("substring(string(//h1), 2, 5)"),
    QStringLiteral("string-length(//title)"),
    QStringLiteral("normalize-space(//h1)"),
    QStringLiteral("//meta/@content = 'website'"),
    QStringLiteral("//li = //li"),
    QStringLiteral("//img/@width < 300"),
    QStringLiteral("boolean(//video)"),
    QStringLiteral("number(//img/@width) + 1"),
    QStringLiteral("name(//*[@id][1])"),
    QStringLiteral("local-name(//@*[1])"),
    QStringLiteral("1 div 0"),
    QStringLiteral("0 div 0"),
    QStringLiteral("string(2.5 * 3)"),
    QStringLiteral("string(1 div 3)"),
    QStringLiteral("concat(count(//p), '/', count(//*))"),
};

// What the readers ask from an element they hold.
const QStringList elementExpressions{
    QStringLiteral("following::*[position() <= 40]"),
    QStringLiteral("li"),
    QStringLiteral(".//tr"),
    QStringLiteral(".//img"),
    QStringLiteral(".//li"),
    QStringLiteral(".//p"),
    QStringLiteral(".//*[@itemscope][@itemtype]"),
    QStringLiteral("count(.//*[@itemprop])"),
    QStringLiteral("preceding-sibling::*[1][self::h3 or self::h4 or self::p]"),
    QStringLiteral("*[self::h3 or self::h4 or self::p][1]"),
    QStringLiteral("..//a"),
    QStringLiteral("string(.)"),
};

QStringList siteRulePaths(const SiteRules::Rule &rule)
{
    // The card path is left out on purpose of use: it finds the card from the whole page, while a
    // card's other paths start from the card it found.
    QStringList paths{rule.name, rule.summary, rule.ingredients, rule.group, rule.groupTitle, rule.groupItems,
        rule.steps, rule.stepSections, rule.yield, rule.preparationTime, rule.cookingTime, rule.totalTime, rule.image};
    // A field the rule does not set is an empty string. Left in, it would be run as an expression
    // of its own on every page.
    paths.removeAll(QString());
    return paths;
}

// The paths of every host's rule and every recipe card, as the readers use them.
struct RulePaths {
    // Paths of the hosts' rules, run from the document.
    QStringList absolute;
    // Paths that find the cards, also run from the document; the nodes they select are the
    // contexts for relative.
    QStringList cards;
    // Paths inside a card, run from a card's node.
    QStringList relative;
};

// Built at the first call and then shared read-only. The lists depend on the bundled rules alone
// and not on the page, so every page can use them.
const RulePaths &rulePaths()
{
    static const RulePaths paths = [] {
        RulePaths out;
        // This table is read only for the names of the hosts. The rules themselves come from
        // SiteRules::bundled(), so the paths tested are those the importer has loaded.
        const QJsonObject tables = QJsonDocument::fromJson(
            readFile(QStringLiteral(SAVORO_SOURCE_DIR "/HearthwiseKit/Sources/Data/Importer/SiteRules.json"))).object();
        const QJsonObject hosts = tables.value(QLatin1String("hosts")).toObject();
        for (auto it = hosts.begin(); it != hosts.end(); ++it) {
            if (const SiteRules::Rule *rule = SiteRules::bundled().ruleFor(it.key()))
                out.absolute << siteRulePaths(*rule);
        }
        for (const SiteRules::Rule &card : SiteRules::bundled().recipeCards()) {
            out.cards << card.card;
            out.relative << siteRulePaths(card);
        }
        // Paths that several rules share are run once per page instead of once per rule.
        out.absolute.removeDuplicates();
        out.relative.removeDuplicates();
        return out;
    }();
    return paths;
}

// Compares one expression from one context; an expression that selects no
// node set is compared as a string. Empty when both read it alike.
QString expressionDifference(const HtmlDocument &document, const HtmlDocument::Node *ours,
    const LibraryDocument &library, xmlNode *theirs, const QString &xpath)
{
    // This first run only tells the type of the result, which decides how to compare. It is freed
    // at once, and libraryKeys() or evaluate() runs the expression again.
    xmlXPathObject *result = library.run(theirs, xpath);
    const bool nodeSet = result && result->type == XPATH_NODESET;
    if (result)
        xmlXPathFreeObject(result);
    QString difference;
    if (nodeSet) {
        // ours and theirs must name the same place: both null for the whole page, or the matching
        // node in each tree.
        const QList<HtmlDocument::Node> found = ours ? ours->select(xpath) : document.select(xpath);
        difference = firstDifference(ourKeys(found), libraryKeys(library, theirs, xpath));
    } else {
        // An expression libxml2 cannot evaluate also lands here, since it has no result to be a
        // node set. Its value is then empty, and ours has to be empty as well.
        const QString mine = ours ? ours->evaluate(xpath) : document.evaluate(xpath);
        const QString theirValue = library.evaluate(theirs, xpath);
        if (mine != theirValue)
            difference = QStringLiteral("ours \"%1\", libxml2 \"%2\"").arg(mine.left(200), theirValue.left(200));
    }
    return difference.isEmpty() ? QString() : xpath + QStringLiteral(": ") + difference;
}

// Where our reading of a page first differs from libxml2's; empty when it does not.
QString readingDifference(const QByteArray &html)
{
    // The checks go from the ground up: whether the page was read at all, then the tree, then the
    // expressions. A difference in the tree would also upset many expressions, so it is reported
    // first and ends the comparison.
    const HtmlDocument document = HtmlDocument::parse(html);
    // libxml2 ends a page at a NUL byte; the document reads one as a space.
    const LibraryDocument library(QByteArray(html).replace('\0', ' '));
    // A page our parser gives up on counts as a difference, so a limit that is too tight for a
    // real page fails the test.
    if (!document.tooComplexReason().isEmpty())
        return QStringLiteral("too complex: ") + document.tooComplexReason();
    // When libxml2 builds no document, the two agree only if ours has no root either.
    if (!library.doc())
        return document.root().isNull() ? QString() : QStringLiteral("a root where libxml2 has no document");
    QStringList theirTree;
    // Starts from the children of the document node, hence at depth 1. A doctype or a comment
    // among them is passed over by the walk.
    describeLibraryTree(library.doc()->children, 1, theirTree);
    const QString treeDifference = firstDifference(describeOurTree(document), theirTree);
    if (!treeDifference.isEmpty())
        return QStringLiteral("tree: ") + treeDifference;

    const QStringList absolute = pageExpressions + rulePaths().absolute + rulePaths().cards;
    for (const QString &xpath : absolute) {
        const QString difference = expressionDifference(document, nullptr, library, nullptr, xpath);
        if (!difference.isEmpty())
            return difference;
    }
    // Relative paths from the elements readers start from: headings, lists,
    // scopes and the cards' roots.
    const QString starts = QStringLiteral("(//h2 | //h3 | //ul | //table | //*[@itemscope])[position() <= 8]");
    // Every entry is a path from the whole page that yields starting nodes: first the general mix
    // above, then one path for each recipe card.
    QStringList contexts{starts};
    contexts << rulePaths().cards;
    for (const QString &start : std::as_const(contexts)) {
        // Equal counts let the same index be used in both lists; without the check below,
        // theirStarts[i] could run past its end.
        const QList<HtmlDocument::Node> ourStarts = document.select(start);
        const QList<xmlNode *> theirStarts = library.select(nullptr, start);
        if (ourStarts.size() != theirStarts.size())
            return start + QStringLiteral(": a different number of nodes");
        // The general starting points get the readers' own expressions, and a card's nodes get the
        // paths of the card rules. The paths of all cards are tried from each card, not just its
        // own.
        const QStringList relative = start == starts ? elementExpressions : rulePaths().relative;
        // At most four starting nodes per path are tried, which bounds the work: every node costs
        // a run of the whole relative list on both sides.
        for (qsizetype i = 0; i < qMin<qsizetype>(ourStarts.size(), 4); ++i) {
            for (const QString &xpath : relative) {
                const QString difference = expressionDifference(document, &ourStarts[i], library, theirStarts[i], xpath);
                if (!difference.isEmpty())
                    return QStringLiteral("from ") + start + QStringLiteral(", ") + difference;
            }
        }
    }
    return {};
}

// Takes every file below the folder whatever its extension, so the JSON files that lie beside the
// test pages are read as pages too.
QStringList pagesIn(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // The iterator promises no order, so the paths are sorted to keep the report the same from run
    // to run.
    paths.sort();
    return paths;
}

} // namespace

class tst_HtmlDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before any thread uses the library.
        xmlInitParser();
    }

    // The pages are many, so they are read side by side.
    void savedPages()
    {
        QStringList paths;
        for (const CorpusCase &entry : CorpusCase::load(CorpusCase::find(QStringLiteral(SAVORO_TEST_DATA_DIR))))
            paths << entry.htmlPath;
        paths << pagesIn(QStringLiteral(SAVORO_TEST_DATA_DIR "/importer"))
              << pagesIn(QStringLiteral(SAVORO_SOURCE_DIR "/fuzz/seeds"));
        // Without this a wrong folder would give an empty list, and the test would pass having
        // compared nothing.
        QVERIFY(paths.size() > 10);
        // Builds the shared lists on this thread, before the workers ask for them.
        rulePaths();
        // Each worker parses its own pair of documents, so the only data the workers share is the
        // finished rule paths. The results keep the order of the paths.
        const QStringList differences = QtConcurrent::blockingMapped(paths, [](const QString &path) {
            const QString difference = readingDifference(readFile(path));
            return difference.isEmpty() ? QString() : path + QStringLiteral(": ") + difference;
        });
        // The pattern "." matches any string with a character in it, so only the pages that differ
        // remain, and all of them are reported at once.
        const QString found = QStringList(differences).filter(QRegularExpression(QStringLiteral("."))).join(u'\n');
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // Where libxml2's tree builder puts what the parser reports out of place.
    void treeBuilderCorners_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::newRow("content after the end of html")
            << QByteArray("<html><body><p>a</p></body></html>\n<script>var x;</script><p>late <b>bold</b></p>tail");
        QTest::newRow("content after html, with a doctype")
            << QByteArray("<!DOCTYPE html><html><body><p>a</p></body></html><div>late</div><span>later</span>");
        QTest::newRow("a comment before html")
            << QByteArray("<!-- saved --><html><body>x</body></html><div>late</div>");
        // The comment and the instruction are in neither description, yet they still part the
        // text: a, b and c must not be joined into one node.
        QTest::newRow("comments and instructions split text")
            << QByteArray("<html><body><p>a<!--x-->b<?pi x?>c</p><p><!--only--></p></body></html>");
        // The scripts hold end tags of other elements, </b and </p>, which tests where each reader
        // takes a script to end.
        QTest::newRow("scripts and styles")
            << QByteArray("<html><head><style>p{}</style><script>a</script><script>if (a</b) {}</script></head>"
                          "<body><script type=\"application/ld+json\">{\"a\": \"</p>\"}</script></body></html>");
        // Sets a missing value beside an empty one, and gives id twice to check which of the two
        // is kept.
        QTest::newRow("attributes without values")
            << QByteArray("<html><body><input checked disabled itemscope data-x class=\"\"><p id=a id=b>x</p></body></html>");
        QTest::newRow("text before any tag") << QByteArray("hello <b>world</b> and more");
        QTest::newRow("implied and closed elements")
            << QByteArray("<title>t</title><p>one<p>two<li>x<li>y<table><tr><td>1<td>2</table><dl><dt>a<dd>b</dl>");
        QTest::newRow("whitespace in head and between blocks")
            << QByteArray("<html> <head> <meta charset=\"utf-8\"> \n </head> <body> <div> </div> <span> </span> </body> </html>");
        // Covers named, decimal and hexadecimal references. U+1F600 lies beyond 16 bits and so
        // takes two units in a QString.
        QTest::newRow("entities") << QByteArray("<p title='a&amp;b &quot;c&quot;'>&lt;x&gt;&nbsp;&eacute;&#233;&#x1F600;</p>");
        // The bytes E9 and E8 are not valid UTF-8 where they stand, so the text comes out right
        // only if the declared charset is obeyed. The space and the m after them also end the C++
        // hex escapes.
        QTest::newRow("declared Latin-1") << QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xe9 cr\xe8me</p>");
        QTest::newRow("misplaced html and body tags")
            << QByteArray("<html lang=en><body class=a><p>x</p><html data-x=1><body class=b><p>y</p></body></body>");
        QTest::newRow("stray end tags") << QByteArray("<div><span>a</div></span></p></li>b</div>");
        QTest::newRow("no element at all") << QByteArray("   ");
        QTest::newRow("a doctype alone") << QByteArray("<!DOCTYPE html>");
    }

    void treeBuilderCorners()
    {
        QFETCH(QByteArray, html);
        // An empty string means no difference, so on failure the actual value printed is the
        // description of the first one.
        QCOMPARE(readingDifference(html), QString());
    }

    // Expressions the evaluator cannot read select nothing, as libxml2's do.
    void unreadableExpressions_data()
    {
        QTest::addColumn<QString>("xpath");
        QTest::newRow("unclosed predicate") << QStringLiteral("//p[1");
        QTest::newRow("unknown function") << QStringLiteral("//p[frobnicate()]");
        QTest::newRow("variable") << QStringLiteral("//p[$x]");
        QTest::newRow("namespace prefix") << QStringLiteral("//svg:rect");
        QTest::newRow("path from a string") << QStringLiteral("'a'/b");
        QTest::newRow("empty") << QString();
    }

    void unreadableExpressions()
    {
        QFETCH(QString, xpath);
        // The page has a p, so that an evaluator which dropped the part it could not read would be
        // caught: "//p[1" taken as "//p" would select it.
        const HtmlDocument document = HtmlDocument::parse("<html><body><p>x</p></body></html>");
        QVERIFY(document.select(xpath).isEmpty());
        QVERIFY(document.evaluate(xpath).isEmpty());
    }
};

// The tests need no window system, so a core application is enough. The generated moc code is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_HtmlDocument)
#include "tst_HtmlDocument.moc"

#include "Data/Importer/GenericRecipeCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/TextNormalizer.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

using Node = HtmlDocument::Node;
using GenericRecipeCollector::HeadingKind;

// How far after a heading its part may reach, and how much it may hold: far
// more than any recipe, little enough that a huge page stays cheap.
constexpr int maxElementsAfterHeading = 600;
constexpr qsizetype maxLines = 80;
constexpr qsizetype maxHeadingLength = 50;
// Ranks: <h1>..<h6> are 1..6; any other element that reads as a heading
// (a bold paragraph, a tab's label) ranks below them all.
constexpr int labelRank = 7;

// The length of a text without its runs of white space: the cheap measure
// of an element's size, before the text is cleaned.
qsizetype visibleLength(const QString &text)
{
    qsizetype length = 0;
    bool space = true;
    for (const QChar c : text) {
        const bool isSpace = c.isSpace();
        length += isSpace && space ? 0 : 1;
        space = isSpace;
    }
    return length;
}

// Short elements of the kinds `isKind` accepts above the page's texts that
// `accept` accepts, in the page's order: each text's ancestors a few levels
// up, outermost first, while their text stays short. Walked from the texts:
// an XPath test on every element costs libxml2 far more than the parse.
template<typename Kind, typename Accept>
QList<Node> shortElementsAboveTexts(const HtmlDocument &document, qsizetype maxLength, Kind &&isKind,
    Accept &&accept)
{
    QList<Node> found;
    Node lastParent;
    // Neighbouring texts share their ancestors: each is judged once while
    // the walk stays near it (a page's body is not measured for every text
    // directly inside it).
    enum class Verdict { candidate, passOver, tooLarge };
    QList<std::pair<Node, Verdict>> recentlyJudged;
    const auto judged = [&](const Node &element, auto &&judge) {
        for (qsizetype i = 0; i < recentlyJudged.size(); ++i) {
            if (recentlyJudged[i].first == element) {
                const auto entry = recentlyJudged[i];
                recentlyJudged.remove(i);
                recentlyJudged.append(entry);
                return entry.second;
            }
        }
        const Verdict verdict = judge();
        if (recentlyJudged.size() >= 24)
            recentlyJudged.removeFirst();
        recentlyJudged.append({element, verdict});
        return verdict;
    };
    for (const Node &text : document.select(QStringLiteral("//text()"))) {
        Node element = text.parent();
        // Texts side by side in one element lead to the same elements.
        if (element.isNull() || element == lastParent)
            continue;
        const QString own = text.text();
        if (visibleLength(own) > maxLength || !accept(own))
            continue;
        lastParent = element;
        const QString parentName = element.name();
        if (parentName == QLatin1String("script") || parentName == QLatin1String("style"))
            continue;
        QList<Node> chain;
        // A heading or a label sits a few levels above its text, in an
        // element of few children; the text of a larger one is not built.
        for (int depth = 0; depth < 4 && !element.isNull(); ++depth, element = element.parent()) {
            const Verdict verdict = judged(element, [&] {
                if (element.childElements().size() > 6)
                    return Verdict::tooLarge;
                if (!isKind(element))
                    return Verdict::passOver;
                return visibleLength(element.text()) > maxLength ? Verdict::tooLarge : Verdict::candidate;
            });
            if (verdict == Verdict::tooLarge)
                break;
            if (verdict == Verdict::candidate)
                chain.prepend(element);
        }
        // An element holding several texts is reached from each of them.
        for (const Node &candidate : std::as_const(chain)) {
            const auto recent = found.size() > 16 ? found.end() - 16 : found.begin();
            if (std::find(recent, found.end(), candidate) == found.end())
                found.append(candidate);
        }
    }
    return found;
}

// Elements that may carry a heading's text. Long texts are no headings.
QList<Node> headingCandidates(const HtmlDocument &document)
{
    static const QStringList names = {QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("p"),
        QStringLiteral("strong"), QStringLiteral("b"), QStringLiteral("em"), QStringLiteral("i"), QStringLiteral("a"),
        QStringLiteral("dt"), QStringLiteral("th"), QStringLiteral("summary"), QStringLiteral("legend"),
        QStringLiteral("label"), QStringLiteral("button")};
    const auto isKind = [](const Node &element) {
        const QString name = element.name();
        if (name == QLatin1String("span") || name == QLatin1String("div"))
            return element.childElements().isEmpty();
        return names.contains(name);
    };
    const auto hasLetter = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    return shortElementsAboveTexts(document, maxHeadingLength * 2, isKind, hasLetter);
}

int headingRank(const QString &name)
{
    if (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6')
        return name[1].digitValue();
    return 0;
}

// "2. Ingredients:" reads as "ingredients".
QString headingText(const QString &raw)
{
    QString text = TextNormalizer::clean(raw).toLower();
    qsizetype start = 0;
    while (start < text.size() && !text[start].isLetter())
        ++start;
    text.remove(0, start);
    while (!text.isEmpty() && !text.back().isLetterOrNumber() && text.back() != u')')
        text.chop(1);
    return text;
}

const QRegularExpression &ingredientHeading()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:the |our |die |les |i |gli |de |los |las |os |as )?"
        "(?:ingredients?|zutaten|zutat|ingrédients?|ingredienti|ingrediënten|ingredienten|ingredientes?|"
        "składniki|ingredienser|ingredienset|ингредиенты|ингредиенти|інгредієнти|sastojci|suroviny|přísady|"
        "ingrediencie|hozzávalók|ainekset|ainesosat|υλικά|malzemeler|benodigdheden|what you(?:'|’)?ll need|"
        "you(?:'|’)?ll need|you will need|what you need|materials needed|材料|食材|用料|재료)"
        "(?![\\p{L}])(.*)$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression &stepHeading()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:the |our |die |les |la |il |de |el |o |a )?"
        "(?:instructions?|method|methods|directions?|preparations?|steps|step[- ]by[- ]step|how to make|how to cook|"
        "how to prepare|(?:let(?:'|’)?s )?get (?:started|cooking)|let(?:'|’)?s cook|cooking instructions|"
        "zubereitung|anleitung|so geht(?:'|’)?s|préparation|étapes|preparazione|procedimento|bereiding|"
        "bereidingswijze|werkwijze|modo de preparo|modo de preparação|preparo|preparación|elaboración|"
        "instrucciones|pasos|przygotowanie|sposób przygotowania|wykonanie|приготовление|"
        "способ приготовления|инструкции|gör så här|tillagning|instruktioner|fremgangsmåde|"
        "fremgangsmåte|slik gjør du|postup|postup prípravy|priprema|elkészítés|valmistus|valmistusohje|"
        "οδηγίες|εκτέλεση|hazırlanışı|yapılışı|作り方|做法|步骤|手順|조리법)"
        "(?![\\p{L}])(.*)$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

struct Classified {
    HeadingKind kind = HeadingKind::none;
    // Nothing but the name of the part ("Ingredients", not "Ingredients for 4").
    bool bare = false;
};
Classified classified(const QString &raw);

// "Preparation time", "Zubereitungszeit: 20 Min.": a time's label, not a part.
bool namesATime(const QString &rest)
{
    static const QRegularExpression time(QStringLiteral(
        "^\\W*(?:time|zeit|temps|tempo|tijd|tiempo|czas|время|tid|idő|aika)|\\d+\\s*(?:min|h\\b|hrs?|hours?|std|uur)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return time.match(rest).hasMatch();
}

// "Préparation: <span>25 min</span>": a label whose value stands beside it
// (a time, a count) names no part of the recipe.
bool labelsAValue(const Node &heading)
{
    if (!TextNormalizer::clean(heading.text()).endsWith(u':'))
        return false;
    const QList<Node> next = heading.select(
        QStringLiteral("following-sibling::*[1][self::span or self::strong or self::b or self::em or self::time]"));
    static const QRegularExpression value(QStringLiteral("^\\s*\\d"));
    return !next.isEmpty() && value.match(TextNormalizer::clean(next.first().text())).hasMatch();
}

// A link is a heading only when it is a tab or an anchor with the part's
// bare name; "Składniki" or "How to cook rice" in a menu lead to other pages.
bool isTabLink(const Node &link, const Classified &heads)
{
    const QString target = link.attribute("href").trimmed();
    return heads.bare
        && (target.isEmpty() || target.startsWith(u'#') || target.startsWith(QLatin1String("javascript:")));
}

Classified classified(const QString &raw)
{
    const QString text = headingText(raw);
    if (text.isEmpty() || text.size() > maxHeadingLength || text.count(u' ') > 6)
        return {};
    const QRegularExpressionMatch ingredients = ingredientHeading().match(text);
    if (ingredients.hasMatch())
        return {HeadingKind::ingredients, ingredients.captured(1).trimmed().isEmpty()};
    const QRegularExpressionMatch steps = stepHeading().match(text);
    if (steps.hasMatch() && !namesATime(steps.captured(1)))
        return {HeadingKind::steps, steps.captured(1).trimmed().isEmpty()};
    return {};
}

bool isInside(Node node, const Node &container)
{
    for (int depth = 0; depth < 128 && !node.isNull(); ++depth) {
        if (node == container)
            return true;
        node = node.parent();
    }
    return false;
}

// A list the page does not show: one of several unit systems, a copy for
// screen readers. Style sheets are not read; these are the common marks.
bool isHidden(const Node &element)
{
    if (element.hasAttribute("hidden") || element.attribute("aria-hidden") == QLatin1String("true"))
        return true;
    if (element.attribute("style").remove(u' ').contains(QLatin1String("display:none"), Qt::CaseInsensitive))
        return true;
    const QStringList classes = element.attribute("class").split(u' ', Qt::SkipEmptyParts);
    for (const QString &name : classes) {
        if (name.contains(QLatin1String("hidden"), Qt::CaseInsensitive) || name == QLatin1String("d-none")
            || name == QLatin1String("sr-only"))
            return true;
    }
    return false;
}

bool isListElement(const QString &name) { return name == QLatin1String("ul") || name == QLatin1String("ol"); }

// Where a page's own furniture starts: no recipe part runs into it.
bool endsContent(const QString &name)
{
    return name == QLatin1String("footer") || name == QLatin1String("aside") || name == QLatin1String("nav")
        || name == QLatin1String("form");
}

bool mayBeLabel(const QString &name)
{
    static const QStringList names = {QStringLiteral("p"), QStringLiteral("strong"), QStringLiteral("b"),
        QStringLiteral("em"), QStringLiteral("i"), QStringLiteral("a"),
        QStringLiteral("dt"), QStringLiteral("th"), QStringLiteral("summary"), QStringLiteral("legend"),
        QStringLiteral("label"), QStringLiteral("button"), QStringLiteral("span"), QStringLiteral("div")};
    return names.contains(name);
}

// A list's items or a table's rows, a line each.
QStringList linesOf(const Node &container)
{
    const bool isTable = container.name() == QLatin1String("table");
    QStringList lines;
    for (const Node &entry : container.select(isTable ? QStringLiteral(".//tr") : QStringLiteral("li"))) {
        const QString line = TextNormalizer::clean(entry.text());
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// A list laid out as boxes: most children of `container` are elements of
// one class (at least three), each a short line. Their lines, or none.
QStringList rowsOfGrid(const QList<Node> &children);

QStringList linesOfGrid(const Node &container)
{
    const QList<Node> children = container.childElements();
    if (children.size() < 3 || children.size() > maxLines * 4)
        return {};
    const QString shared = children.first().attribute("class");
    if (shared.trimmed().isEmpty())
        return {};
    if (children.size() > maxLines)
        return rowsOfGrid(children);
    QStringList lines;
    for (const Node &child : children) {
        if (child.attribute("class") != shared)
            continue;
        const QString line = TextNormalizer::clean(child.text());
        if (line.size() > 200)
            return {};
        if (!line.isEmpty())
            lines.append(line);
    }
    if (lines.size() < 3 || lines.size() * 3 < children.size() * 2)
        return rowsOfGrid(children);
    return lines;
}

// A table laid out as boxes: after a few leading boxes (a group's title),
// the children's classes repeat with a period of two to six (name, weight,
// share), at least three times over. Each period is a row, read as one
// line; a first row without a number under rows with numbers is the
// table's header.
QStringList rowsOfGrid(const QList<Node> &children)
{
    QStringList classes;
    for (const Node &child : children)
        classes.append(child.attribute("class"));
    for (qsizetype start = 0; start <= 2; ++start) {
        for (qsizetype period = 2; period <= 6; ++period) {
            const qsizetype rows = (classes.size() - start) / period;
            if (rows < 3 || start + rows * period != classes.size())
                continue;
            bool repeats = true;
            for (qsizetype i = start + period; i < classes.size() && repeats; ++i)
                repeats = classes[i] == classes[i - period];
            if (!repeats || QSet<QString>(classes.begin() + start, classes.begin() + start + period).size() < 2)
                continue;
            QStringList lines;
            for (qsizetype row = 0; row < rows; ++row) {
                QStringList cells;
                for (qsizetype cell = 0; cell < period; ++cell) {
                    const Node &box = children[start + row * period + cell];
                    if (isHidden(box) || !box.select(QStringLiteral(".//*[contains(@class,'sr-only')]")).isEmpty())
                        continue;
                    if (const QString text = TextNormalizer::clean(box.text()); !text.isEmpty())
                        cells.append(text);
                }
                if (!cells.isEmpty())
                    lines.append(cells.join(u' '));
            }
            const auto numbered = [](const QString &line) {
                return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isDigit(); });
            };
            if (lines.size() > 2 && !numbered(lines.first())
                && std::count_if(lines.begin() + 1, lines.end(), numbered) * 2 >= lines.size() - 1)
                lines.removeFirst();
            return lines.size() >= 2 ? lines : QStringList();
        }
    }
    return {};
}

// The part under one heading: groups of lines, each maybe titled by a
// sub-heading. Empty when the next heading follows at once (a tab bar).
struct Part {
    struct Group {
        QString title;
        QStringList lines;
    };
    QList<Group> groups;
    qsizetype lineCount = 0;

    void add(QString &title, const QStringList &lines)
    {
        if (lines.isEmpty())
            return;
        if (!groups.isEmpty() && title.isEmpty())
            groups.last().lines += lines;
        else
            groups.append({title, lines});
        lineCount += lines.size();
        title.clear();
    }
};

// A short text standing alone ("For the sauce:", "<p><b>Filling</b></p>")
// titles what follows it.
bool isSubHeading(const Node &element, const QString &text)
{
    if (text.size() > maxHeadingLength)
        return false;
    if (text.endsWith(u':'))
        return true;
    const QList<Node> children = element.childElements();
    return children.size() == 1
        && (children.first().name() == QLatin1String("strong") || children.first().name() == QLatin1String("b"))
        && TextNormalizer::clean(children.first().text()) == text;
}

bool startsANote(const QString &text)
{
    static const QRegularExpression note(QStringLiteral(
        "^(?:notes?|tips?|hinweise?|tipps?|astuces?|conseils?|nota|note|consejos?|uwaga|wskazówka|примечание|совет)"
        "\\s*[:|–-]"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return note.match(text).hasMatch();
}

Part partAfter(const Node &heading, HeadingKind kind)
{
    const int rank = headingRank(heading.name()) > 0 ? headingRank(heading.name()) : labelRank;
    Part part;
    Node consumed;
    QString title;
    QStringList paragraphs;
    bool fromLists = false;
    // The smallest element around the heading and its first line: the part
    // ends where the page leaves it (a sidebar, the comments).
    Node scope;
    const auto enter = [&](const Node &first) {
        if (!scope.isNull())
            return;
        scope = heading.parent();
        while (!scope.isNull() && !isInside(first, scope))
            scope = scope.parent();
    };
    const QList<Node> following =
        heading.select(QStringLiteral("following::*[position() <= %1]").arg(maxElementsAfterHeading));
    for (const Node &element : following) {
        if (part.lineCount + paragraphs.size() >= maxLines)
            break;
        if (!consumed.isNull() && isInside(element, consumed))
            continue;
        if (!scope.isNull() && !isInside(element, scope))
            break;
        const QString name = element.name();
        if (endsContent(name))
            break;
        const int elementRank = headingRank(name);
        if (elementRank > 0 || mayBeLabel(name)) {
            const QString text = TextNormalizer::clean(element.text());
            if (text.size() <= maxHeadingLength) {
                const HeadingKind other = GenericRecipeCollector::kindOf(text);
                if (other != HeadingKind::none && (other != kind || part.lineCount + paragraphs.size() > 0))
                    break;
                if (other == kind)
                    continue;
            }
            // An empty heading (a slot the page did not fill) ends nothing.
            if (elementRank > 0 && !text.isEmpty()) {
                if (elementRank <= rank)
                    break;
                title = text;
                consumed = element;
                continue;
            }
        }
        const QStringList gridLines = name == QLatin1String("div") ? linesOfGrid(element) : QStringList();
        if (isListElement(name) || name == QLatin1String("table") || !gridLines.isEmpty()) {
            if (isHidden(element)) {
                consumed = element;
                continue;
            }
            if (paragraphs.size() >= 2)
                break;
            paragraphs.clear();
            fromLists = true;
            enter(element);
            part.add(title, gridLines.isEmpty() ? linesOf(element) : gridLines);
            consumed = element;
            continue;
        }
        if (name != QLatin1String("p"))
            continue;
        consumed = element;
        const QString text = TextNormalizer::clean(element.text());
        if (text.isEmpty())
            continue;
        // "NOTE | the vegetables can be ...": the recipe's notes follow its steps.
        if (kind == HeadingKind::steps && startsANote(text))
            break;
        if (fromLists) {
            if (!isSubHeading(element, text))
                break;
            title = text;
            title.remove(QRegularExpression(QStringLiteral("[:：]\\s*$")));
            continue;
        }
        enter(element);
        paragraphs += TextNormalizer::splitLines(element.textWithLineBreaksOnly());
    }
    if (!paragraphs.isEmpty())
        part.add(title, paragraphs);
    return part;
}

// "Step 3", "Schritt 3", "Étape 3", "Шаг 3": a heading that numbers one
// step, the number captured.
int stepNumber(const QString &raw)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:step|schritt|étape|etape|paso|passo|stap|krok|шаг|steg|trin|korak|lépés|adım|βήμα)\\s*(\\d{1,2})\\s*[:.]?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString text = TextNormalizer::clean(raw);
    if (text.size() > 20)
        return 0;
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The largest element around `heading` that holds none of the other step
// headings: a step's own box on pages that wrap each step, else the heading.
Node stepBlock(const Node &heading, const QList<Node> &others)
{
    Node block = heading;
    for (int depth = 0; depth < 32; ++depth) {
        const Node parent = block.parent();
        if (parent.isNull())
            break;
        for (const Node &other : others) {
            if (!(other == heading) && isInside(other, parent))
                return block;
        }
        block = parent;
    }
    return block;
}

// The lines of one numbered step: its box's paragraphs and list items (or
// its whole text) without the heading; on a page that sets headings and text
// side by side, what follows the heading up to the next step.
QStringList stepLines(const Node &heading, const Node &block, const Node &next)
{
    QList<Node> parts;
    if (block == heading) {
        for (const Node &sibling : heading.select(QStringLiteral("following-sibling::*[position() <= 40]"))) {
            if (!next.isNull() && isInside(next, sibling))
                break;
            if (stepNumber(sibling.text()) > 0 || headingRank(sibling.name()) > 0)
                break;
            parts.append(sibling);
        }
    }
    else
        parts.append(block);
    QStringList lines;
    for (const Node &part : std::as_const(parts)) {
        const QList<Node> pieces = part.select(QStringLiteral(
            "descendant-or-self::*[self::p or self::li][not(ancestor::li)][not(ancestor::p)]"));
        if (pieces.isEmpty()) {
            QString text = TextNormalizer::clean(part.text());
            if (part == heading)
                continue;
            const QString label = TextNormalizer::clean(heading.text());
            if (text.startsWith(label))
                text = text.mid(label.size()).trimmed();
            if (!text.isEmpty())
                lines.append(text);
            continue;
        }
        for (const Node &piece : pieces) {
            if (isInside(piece, heading) || isInside(heading, piece) || isHidden(piece))
                continue;
            const QString text = TextNormalizer::clean(piece.text());
            if (!text.isEmpty())
                lines.append(text);
        }
    }
    return lines;
}

// Steps under headings that number them ("Step 1", "Step 2", ...) and no
// heading naming the steps as a whole: the headings must count from 1 up.
QList<RecipeDraft::Step> numberedSteps(const QList<Node> &candidates)
{
    QList<Node> headings;
    // The smallest element holding the first two: the rest of the run is
    // inside it too (a "Step 4" in the footer is no step of this recipe).
    Node scope;
    for (const Node &candidate : candidates) {
        if (headings.isEmpty() ? stepNumber(candidate.text()) != 1
                               : stepNumber(candidate.text()) != int(headings.size()) + 1)
            continue;
        // A heading nested in the one before it is the same label twice.
        if (!headings.isEmpty() && isInside(candidate, headings.last()))
            continue;
        if (!scope.isNull() && !isInside(candidate, scope))
            break;
        if (headings.size() == 1) {
            scope = headings.first().parent();
            while (!scope.isNull() && !isInside(candidate, scope))
                scope = scope.parent();
        }
        headings.append(candidate);
    }
    QList<RecipeDraft::Step> steps;
    if (headings.size() < 2)
        return steps;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const Node block = stepBlock(headings[i], headings);
        const Node next = i + 1 < headings.size() ? headings[i + 1] : Node();
        for (const QString &line : stepLines(headings[i], block, next))
            steps.append({line, false, {}});
        if (steps.size() >= maxLines)
            break;
    }
    return steps;
}

// "200 g", "1/2 cup", "½ tsp", "2-3 cloves": a line that starts with an amount.
bool startsWithAmount(const QString &line)
{
    static const QRegularExpression amount(QStringLiteral("^[\\d½¼¾⅓⅔⅛]"));
    return amount.match(line).hasMatch();
}

// An amount in a unit of the kitchen ("200 g", "2 Tbsp", "1 EL"): what sets
// an ingredient apart from "3 drawers" or "2 for 1".
bool startsWithMeasure(const QString &line)
{
    static const QRegularExpression measure(QStringLiteral(
        "^[\\d½¼¾⅓⅔⅛][\\d\\s.,/½¼¾⅓⅔⅛–-]*(?:\\s*(?:à|a|to|bis|-)\\s*\\d+)?\\s*(?:g|gr|kg|mg|ml|cl|dl|l|oz|lbs?|cups?|c|tbsps?|tsps?|"
        "tablespoons?|teaspoons?|pounds?|ounces?|pints?|quarts?|el|tl|stk|pck|pinch|cloves?|cans?|bunch|"
        "cuill[eè]res?|cuill|c\\.|cs|cc|pinc[ée]es?|gousses?|łyżki|łyżeczki|szkl|ст|ч\\.|г|кг|мл|л)(?![\\p{L}])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return measure.match(line).hasMatch();
}

// A recipe set under no heading at all: a list whose lines mostly start
// with amounts, then the paragraphs or the numbered list after it, in the
// same box. The list is the ingredients, what follows it the steps.
struct Unheaded {
    Node list;
    QStringList ingredients;
    QStringList steps;
};

Unheaded unheadedRecipe(const HtmlDocument &document, bool needsSteps)
{
    for (const Node &list : document.select(QStringLiteral("//*[self::ul or self::ol][count(li) >= 3]"))) {
        if (isHidden(list))
            continue;
        const QStringList lines = linesOf(list);
        qsizetype amounts = 0;
        qsizetype measures = 0;
        qsizetype length = 0;
        for (const QString &line : lines) {
            amounts += startsWithAmount(line) ? 1 : 0;
            measures += startsWithMeasure(line) ? 1 : 0;
            length += line.size();
        }
        if (lines.size() < 3 || amounts * 3 < qsizetype(lines.size()) * 2 || measures < 2
            || measures * 4 < qsizetype(lines.size()) || length / lines.size() > 80)
            continue;
        QStringList steps;
        for (const Node &next : list.select(QStringLiteral("following-sibling::*[position() <= 30]"))) {
            const QString name = next.name();
            if (headingRank(name) > 0 || endsContent(name) || isHidden(next))
                break;
            if (name == QLatin1String("ol")) {
                if (!steps.isEmpty())
                    break;
                steps = linesOf(next);
                break;
            }
            if (name != QLatin1String("p"))
                continue;
            const QString text = TextNormalizer::clean(next.text());
            // A step is a sentence, not a caption or a bare link.
            if (text.size() >= 20)
                steps += TextNormalizer::splitLines(next.textWithLineBreaksOnly());
        }
        if (!steps.isEmpty() || !needsSteps)
            return {list, lines, steps};
    }
    return {};
}

// The recipe's own title when the page's first <h1> is the site's or a
// section's: the last <h1> (else <h2>) before the ingredients that names
// no part.
QString titleBefore(const Node &ingredients)
{
    for (const char *level : {"h1", "h2"}) {
        const QList<Node> headings = ingredients.select(QStringLiteral("preceding::%1").arg(QLatin1String(level)));
        for (qsizetype i = headings.size() - 1; i >= 0; --i) {
            const QString text = TextNormalizer::clean(headings[i].text());
            if (!text.isEmpty() && GenericRecipeCollector::kindOf(text) == HeadingKind::none)
                return text;
        }
    }
    return {};
}

void fill(RecipeDraft &draft, const Part &part, HeadingKind kind)
{
    for (const Part::Group &group : part.groups) {
        if (kind == HeadingKind::ingredients) {
            draft.ingredientGroups.append({group.title, group.lines});
            continue;
        }
        if (!group.title.isEmpty())
            draft.steps.append({group.title, true, {}});
        for (const QString &line : group.lines)
            draft.steps.append({line, false, {}});
    }
}

enum class Label { none, yield, preparation, cooking, total };

// "Serves: 4", "PREP TIME: 20 Mins", "Temps total 1 h 05", "Prep time = 10
// mins": a label a page writes before a recipe's yield or one of its times.
std::pair<Label, QString> labelled(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:(total(?: time)?|ready in|temps total|gesamtzeit|tempo total|tiempo total|czas całkowity|"
        "totale tijd|общее время)|"
        "(prep(?:aration)?(?: time)?|temps de préparation|préparation|preparación|preparazione|zubereitungszeit|arbeitszeit|vorbereitungszeit|"
        "tempo de preparo|tempo di preparazione|tiempo de preparación|czas przygotowania|bereidingstijd|"
        "voorbereidingstijd|время подготовки)|"
        "(cook(?:ing)?(?: time)?|temps de cuisson|cuisson|kochzeit|backzeit|garzeit|tempo di cottura|"
        "tempo de cozedura|tiempo de cocción|czas gotowania|kooktijd|время приготовления)|"
        "(serves|servings|yields?|makes|portions?|portionen|personnes|personen|porzioni|persone|personas|porciones|"
        "raci[oó]n(?: para)?|raciones|porções|porcje|porcji|adag|порции|порций))"
        "\\s*[:=]?\\s*(\\d.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // The number first: "4 Portionen", "2 - 4 porcje", "6 servings".
    static const QRegularExpression countFirst(QStringLiteral(
        "^\\d+(?:\\s*(?:-|–|to|bis|à|a)\\s*\\d+)?\\s+(?:servings?|portions?|portionen|personnes|personen|"
        "persone|personas|porzioni|porciones|raciones|porções|porcje|porcji|adag|порции|порций|порция)(?![\\p{L}]).*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        if (countFirst.match(text).hasMatch())
            return {Label::yield, text};
        return {Label::none, {}};
    }
    const QString value = match.captured(5).trimmed();
    for (int group = 1; group <= 4; ++group) {
        if (match.capturedLength(group) > 0)
            return {Label(group == 4 ? 1 : group == 1 ? 4 : group), value};
    }
    return {Label::none, {}};
}

bool mayHoldLabel(const Node &element)
{
    static const QStringList names = {QStringLiteral("li"), QStringLiteral("p"), QStringLiteral("dd"),
        QStringLiteral("td"), QStringLiteral("tr"), QStringLiteral("span"), QStringLiteral("b"),
        QStringLiteral("strong"), QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"),
        QStringLiteral("h5"), QStringLiteral("h6")};
    const QString name = element.name();
    if (name == QLatin1String("div"))
        return element.evaluate(QStringLiteral("count(.//*)")).toInt() <= 4;
    return names.contains(name);
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Short elements with a digit, where a page writes a labelled yield or time.
QList<Node> labelCandidates(const HtmlDocument &document)
{
    return shortElementsAboveTexts(document, 60, mayHoldLabel, hasDigit);
}

// The first yield and times the page labels in its text.
void readLabels(const HtmlDocument &document, RecipeDraft &draft)
{
    for (const Node &element : labelCandidates(document)) {
        const auto [label, value] = labelled(TextNormalizer::clean(element.text()));
        switch (label) {
        case Label::none:
            break;
        case Label::yield:
            if (draft.yield.isEmpty())
                draft.yield = value;
            break;
        case Label::preparation:
            if (!draft.preparationTime)
                draft.preparationTime = DurationParser::seconds(value);
            break;
        case Label::cooking:
            if (!draft.cookingTime)
                draft.cookingTime = DurationParser::seconds(value);
            break;
        case Label::total:
            if (!draft.totalTime)
                draft.totalTime = DurationParser::seconds(value);
            break;
        }
    }
}

// A page that names no picture of its own in its head: the first photo
// after its title (not an icon, a spacer or a placeholder of lazy loading).
QString firstPicture(const HtmlDocument &document)
{
    if (document.evaluate(QStringLiteral("count(//meta[@property='og:image' or @name='og:image' "
                                         "or @property='twitter:image' or @name='twitter:image'])"))
        != QLatin1String("0"))
        return {};
    static const QRegularExpression notAPhoto(QStringLiteral("\\.(?:svg|gif)(?:[?#]|$)|^data:"),
        QRegularExpression::CaseInsensitiveOption);
    for (const Node &image : document.select(QStringLiteral("(//h1)[1]/following::img[position() <= 20]"))) {
        QString source = image.attribute("src").trimmed();
        if (source.isEmpty() || source.startsWith(QLatin1String("data:")))
            source = image.attribute("data-src").trimmed();
        const int width = image.attribute("width").toInt();
        if (!source.isEmpty() && !notAPhoto.match(source).hasMatch() && (width == 0 || width >= 150))
            return source;
    }
    return {};
}

// The first <h1>; pages often style it in capitals or lower case, so the
// Open Graph title (without the site's name after it) gives the letters
// when it is the same text.
QString titleOf(const HtmlDocument &document)
{
    QString heading;
    for (const Node &title : document.select(QStringLiteral("//h1"))) {
        heading = TextNormalizer::clean(title.text());
        if (!heading.isEmpty())
            break;
    }
    QString shared = TextNormalizer::clean(
        document.evaluate(QStringLiteral("string(//meta[@property='og:title' or @name='og:title'][1]/@content)")));
    static const QRegularExpression siteName(QStringLiteral("\\s+[|\\-–—·]\\s+[^|\\-–—·]*$"));
    shared.remove(siteName);
    if (!shared.isEmpty() && shared.compare(heading, Qt::CaseInsensitive) == 0)
        return shared;
    return heading;
}

} // namespace

namespace GenericRecipeCollector {

HeadingKind kindOf(const QString &raw)
{
    return classified(raw).kind;
}

RecipeDraft collect(const HtmlDocument &document)
{
    RecipeDraft draft;
    const QList<Node> headings = headingCandidates(document);
    bool haveIngredients = false;
    bool haveSteps = false;
    for (const Node &heading : headings) {
        if (haveIngredients && haveSteps)
            break;
        const Classified heads = classified(heading.text());
        const HeadingKind kind = heads.kind;
        if (heading.name() == QLatin1String("a") && !isTabLink(heading, heads))
            continue;
        if (kind == HeadingKind::none || (kind == HeadingKind::ingredients ? haveIngredients : haveSteps))
            continue;
        if (labelsAValue(heading))
            continue;
        const Part part = partAfter(heading, kind);
        if (part.lineCount == 0)
            continue;
        fill(draft, part, kind);
        (kind == HeadingKind::ingredients ? haveIngredients : haveSteps) = true;
    }
    if (!haveSteps) {
        draft.steps = numberedSteps(headings);
        haveSteps = !draft.steps.isEmpty();
    }
    draft.name = titleOf(document);
    if (!haveIngredients) {
        // With the steps found, a list of measured amounts anywhere is the
        // ingredients; without them, only one followed by its steps.
        const Unheaded unheaded = unheadedRecipe(document, !haveSteps);
        if (!unheaded.list.isNull()) {
            draft.ingredientGroups = {{QString(), unheaded.ingredients}};
            haveIngredients = true;
            if (!haveSteps) {
                for (const QString &line : unheaded.steps)
                    draft.steps.append({line, false, {}});
                haveSteps = true;
                if (const QString title = titleBefore(unheaded.list); !title.isEmpty())
                    draft.name = title;
            }
        }
    }
    if (haveIngredients || haveSteps) {
        readLabels(document, draft);
        if (const QString picture = firstPicture(document); !picture.isEmpty())
            draft.images.append({picture, 0, 0});
    }
    return draft;
}

QString labelledYield(const HtmlDocument &document)
{
    for (const Node &element : labelCandidates(document)) {
        const auto [label, value] = labelled(TextNormalizer::clean(element.text()));
        if (label == Label::yield && !value.isEmpty())
            return value;
    }
    return {};
}

QString nameWithoutSite(const HtmlDocument &document, const QString &name)
{
    static const QRegularExpression siteSeparator(QStringLiteral("\\s[|\\-–—·:]\\s"));
    const QString cleaned = TextNormalizer::clean(name);
    for (const Node &heading : document.select(QStringLiteral("//h1"))) {
        const QString text = TextNormalizer::clean(heading.text());
        if (text.size() < 3 || text.size() >= cleaned.size()
            || !cleaned.startsWith(text, Qt::CaseInsensitive) || cleaned[text.size()] != u' ')
            continue;
        if (siteSeparator.match(cleaned.mid(text.size())).hasMatch())
            return text;
    }
    return name;
}

bool isRecipe(const RecipeDraft &draft)
{
    qsizetype lines = 0;
    qsizetype length = 0;
    for (const auto &group : draft.ingredientGroups) {
        lines += group.lines.size();
        for (const QString &line : group.lines)
            length += line.size();
    }
    // An ingredient is a short line; a list of long ones is prose.
    return lines >= 2 && !draft.steps.isEmpty() && length / lines <= 120;
}

} // namespace GenericRecipeCollector

/*
 * Builds the share page's style element from tables of selectors and declarations. styleBlock
 * writes the root rule with the computed font size, then the general rules, then the dark ones
 * inside a media query, and appendRule formats each. The order of the output matters, because
 * between selectors of equal weight the later rule wins. Sizes in rem follow the root font size,
 * so the user's font scale reaches them through that one declaration, while px sizes stay fixed.
 */
#include "Sharing/SharePageStyle.h"

#include <initializer_list>

namespace {

// One CSS rule. Declarations are stored without their semicolon, which appendRule adds.
struct Rule
{
    const char *selector;
    // An initializer_list only refers to its array, and copying a Rule does not copy the texts'
    // array. That works for these tables because the arrays live as long as the constants; a Rule
    // returned from a function's local would be left pointing at nothing.
    std::initializer_list<const char *> declarations;
};

// The root rule comes first and gets the font size as its last declaration.
const Rule rootRule = {":root",
    {"color-scheme: light dark", "font-family: -apple-system, BlinkMacSystemFont, \"Segoe UI\", sans-serif",
     "line-height: 1.6", "background: #f5f5f7", "color: #1c1c1e"}};

// The selectors have to match the elements and class names that RecipeShareViewModel writes. Order
// counts here: the lettered icon carries both .promo-icon and .promo-icon--fallback, and its
// gradient shows because the fallback rule comes second. As for sizes, a view 400px wide gives a
// page of 376px, of which the side padding leaves 320px for content; from about 905px on, the page
// stays at 850px. With a 16px root, h1 ranges from 32px to 48px.
const Rule rules[] = {
    {"body", {"margin: 0", "padding: 0", "background: inherit", "color: inherit", "min-height: 100vh"}},
    // The padding counts inside the width: otherwise a page 94% of a phone's width plus
    // its padding is wider than the view and scrolls sideways.
    {".page", {"box-sizing: border-box", "max-width: 850px", "width: min(850px, 94vw)", "margin: 0 auto",
               "padding: 48px 28px 64px"}},
    {"header", {"display: flex", "flex-direction: column", "gap: 16px"}},
    {".hero", {"width: 100%", "max-height: 420px", "border-radius: 20px", "object-fit: cover",
               "box-shadow: 0 18px 38px rgba(0, 0, 0, 0.1)"}},
    {".meta-grid", {"display: grid", "grid-template-columns: repeat(auto-fit, minmax(140px, 1fr))", "gap: 12px",
                    "margin: 24px 0"}},
    {".meta-card", {"padding: 16px", "border-radius: 14px", "background: rgba(255, 255, 255, 0.9)",
                    "box-shadow: 0 8px 24px rgba(0, 0, 0, 0.06)", "backdrop-filter: blur(12px)"}},
    {"h1", {"font-size: clamp(2rem, 4vw, 3rem)", "margin: 0"}},
    {"h2", {"font-size: 1.5rem", "margin: 32px 0 16px"}},
    {"ul, ol", {"padding-left: 1.2em"}},
    {".instruction-list", {"display: flex", "flex-direction: column", "gap: 18px", "list-style: none",
                           "padding-left: 0", "margin: 0"}},
    {".instruction-label", {"font-weight: 600", "color: #6c6c70", "display: block", "margin-bottom: 6px"}},
    {".instruction-list p", {"margin: 8px 0 0"}},
    {".instruction-image", {"width: 100%", "border-radius: 16px", "object-fit: cover", "margin-top: 12px",
                            "box-shadow: 0 10px 30px rgba(0, 0, 0, 0.08)"}},
    {".promo-banner", {"display: flex", "flex-direction: column", "gap: 18px", "border-radius: 20px",
                       "padding: 20px 22px", "margin-bottom: 32px", "background: #f2f2f5", "text-decoration: none",
                       "color: inherit", "border: 1px solid rgba(0, 0, 0, 0.04)",
                       "box-shadow: 0 12px 32px rgba(0, 0, 0, 0.08)"}},
    {".promo-banner .promo-head", {"display: grid", "grid-template-columns: 60px 1fr", "column-gap: 16px",
                                   "align-items: stretch"}},
    {".promo-icon", {"width: 100%", "min-height: 60px", "height: 100%", "border-radius: 18px", "border: none",
                     "box-shadow: none", "display: flex", "align-items: center", "justify-content: center",
                     "overflow: hidden", "background-color: transparent", "background-size: cover",
                     "background-repeat: no-repeat", "background-position: center"}},
    {".promo-icon--fallback", {"display: flex", "align-items: center", "justify-content: center", "width: 100%",
                               "min-height: 60px", "height: 100%", "border-radius: 18px", "border: none",
                               "background: linear-gradient(160deg, #fbb040, #f75d3d)", "color: #fff",
                               "font-weight: 700", "font-size: 1.4rem"}},
    {".promo-copy", {"display: flex", "flex-direction: column", "gap: 2px", "flex: 1"}},
    {".promo-title", {"font-size: 1.05rem", "font-weight: 600", "margin: 0"}},
    {".promo-subtitle", {"margin: 0", "color: rgba(28, 28, 30, 0.65)", "font-size: 0.9rem"}},
    {".promo-cta-row", {"display: flex", "justify-content: flex-start"}},
    {".promo-cta", {"font-weight: 600", "color: #fff", "background: linear-gradient(135deg, #ea9034, #f75f3b)",
                    "border-radius: 999px", "padding: 10px 22px", "text-transform: uppercase", "font-size: 0.8rem",
                    "letter-spacing: 0.05em", "box-shadow: 0 8px 18px rgba(247, 95, 59, 0.35)"}},
    {".chip-group", {"display: flex", "flex-wrap: wrap", "gap: 8px", "margin-top: 12px"}},
    {".chip", {"padding: 6px 14px", "border-radius: 999px", "background: rgba(0, 0, 0, 0.05)", "font-size: 0.9rem"}},
    {".expired-banner", {"border-radius: 16px", "padding: 16px 20px", "background: rgba(255, 71, 38, 0.12)",
                         "color: #b72200", "margin-top: 16px"}},
};

// Holds only what changes in dark mode; everything else keeps its general value. The body inherits
// background and colour from :root, so the first rule recolours the whole page. A media query adds
// no weight to a selector, so these rules win only by coming after the general ones, and a
// selector renamed there must be renamed here too. The banner changes only its border's colour and
// keeps the width and style set above.
const Rule darkRules[] = {
    {":root", {"background: #111114", "color: #f5f5f7"}},
    {".meta-card", {"background: rgba(28, 28, 30, 0.85)", "color: inherit"}},
    {".chip", {"background: rgba(255, 255, 255, 0.12)"}},
    {".promo-banner", {"background: rgba(255, 255, 255, 0.06)", "border-color: rgba(255, 255, 255, 0.18)"}},
    {".promo-subtitle", {"color: rgba(245, 245, 247, 0.7)"}},
    {".instruction-image", {"box-shadow: 0 10px 30px rgba(0, 0, 0, 0.4)"}},
    {".instruction-label", {"color: rgba(235, 235, 245, 0.7)"}},
};

// Appends one rule, with its declarations four spaces deeper than the selector. The extra
// declaration is for a value known only at run time; it comes last, so it would win over the same
// property in the table, and an empty one writes no line.
void appendRule(QString &css, const Rule &rule, const QString &indent, const QString &extraDeclaration = {})
{
    const QString inner = indent + QLatin1String("    ");
    css += indent + QLatin1String(rule.selector) + QLatin1String(" {\n");
    for (const char *declaration : rule.declarations)
        css += inner + QLatin1String(declaration) + QLatin1String(";\n");
    if (!extraDeclaration.isEmpty())
        css += inner + extraDeclaration + QLatin1String(";\n");
    css += indent + QLatin1String("}\n");
}

} // namespace

namespace SharePageStyle {

// Expects a size already held to its range, as rootFontSize returns it: 16 is written as "16.0px"
// and 20.8 as "20.8px".
QString styleBlock(double rootFontSize)
{
    const QString indent(8, QLatin1Char(' '));
    // Four deeper than the general rules, because the dark rules are nested in the media query's
    // braces.
    const QString darkIndent(12, QLatin1Char(' '));
    QString css = QStringLiteral("    <style>\n");
    // Machine text: one decimal with a point whatever the user's locale.
    appendRule(css, rootRule, indent,
               QLatin1String("font-size: ") + QString::number(rootFontSize, 'f', 1) + QLatin1String("px"));
    for (const Rule &rule : rules)
        appendRule(css, rule, indent);
    // Has to follow the loop over the general rules; written before them, the dark values would be
    // overridden.
    css += indent + QLatin1String("@media (prefers-color-scheme: dark) {\n");
    for (const Rule &rule : darkRules)
        appendRule(css, rule, darkIndent);
    css += indent + QLatin1String("}\n");
    // No line break at the end: the caller's next text goes on in the same line.
    css += QLatin1String("    </style>");
    return css;
}

} // namespace SharePageStyle

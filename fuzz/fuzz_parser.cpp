// Feeds arbitrary bytes to the page parser and the JSON repair. Run from the
// "fuzz" preset's build folder (the importer's test pages are seeds too):
//   ./fuzz/fuzz_parser -max_total_time=600 -timeout=10 -rss_limit_mb=2048 corpus ../fuzz/seeds/parser ../tests/data/importer/pages

#include "Data/Importer/GenericRecipeCollector.h"
#include "Data/Importer/HRecipeCollector.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/JsonRepair.h"
#include "Data/Importer/MicrodataCollector.h"
#include "Data/Importer/PageClasses.h"
#include "Data/Importer/SiteRuleCollector.h"
#include "Data/Importer/Parser.h"
#include "Data/Importer/SiteRules.h"

#include <QByteArray>
#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

// The bytes are a page; its first line, when it reads like an address,
// picks the page URL, so the site rules and link resolution are reached too.
QUrl pageUrlFor(const QByteArray &data)
{
    const qsizetype end = data.indexOf('\n');
    if (end > 0 && end < 200 && data.startsWith("http"))
        return QUrl(QString::fromLatin1(data.left(end)));
    return QUrl(QStringLiteral("https://fuzz.example/recipe/"));
}

// Known sites' rules, loaded once, with one test host mapped to them.
const SiteRules &rules()
{
    static const SiteRules rules = SiteRules::fromJson(R"({
        "recipeCards": [{"group": "//div[@class='g']", "groupTitle": "h3", "groupItems": "li"},
                        {"marker": "c", "card": "//div[has-class('c')]", "name": ".//h2", "ingredients": ".//li",
                         "steps": ".//p", "stepSections": ".//h4", "yield": ".//*[has-class('y')]",
                         "totalTime": ".//time/@datetime", "image": ".//img/@src | .//img/@data-src"}],
        "hosts": {"fuzz.example": {"name": "//h1", "ingredients": "//ul/li", "steps": "//ol/li",
                  "yield": "//*[@class='y']", "totalTime": "//time/@datetime", "image": "//img/@src"}}})");
    return rules;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const Parser parser(rules());
    (void)parser.parse(data, pageUrlFor(data));
    // The quick pass must give the full parse's recipe whenever it gives one.
    const Parser plain;
    if (const std::optional<RecipeDraft> fast = plain.parseFast(data, pageUrlFor(data))) {
        const Parser::Result full = plain.parseFull(data, pageUrlFor(data));
        const auto *draft = std::get_if<RecipeDraft>(&full);
        if (!draft || !(*draft == *fast))
            __builtin_trap();
    }
    (void)Parser().parse(data, pageUrlFor(data));
    (void)JsonRepair::parse(data);
    // Each reader of the markup alone, also where an earlier source would
    // have left it nothing to do.
    const HtmlDocument document = HtmlDocument::parse(data);
    (void)MicrodataCollector::collect(document);
    (void)HRecipeCollector::collect(document);
    (void)GenericRecipeCollector::collect(document);
    const PageClasses classes = PageClasses::of(document);
    (void)SiteRuleCollector::collectCard(document, rules().recipeCards(), classes);
    (void)SiteRuleCollector::collectCard(document, SiteRules::bundled().recipeCards(), classes);
    return 0;
}

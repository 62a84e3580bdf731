// Feeds arbitrary bytes to the page parser and the JSON repair. Run from the
// "fuzz" preset's build folder:
//   ./fuzz/fuzz_parser -max_total_time=600 -timeout=10 -rss_limit_mb=2048 corpus ../fuzz/seeds/parser

#include "Data/Importer/JsonRepair.h"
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
        "recipeCards": [{"group": "//div[@class='g']", "groupTitle": "h3", "groupItems": "li"}],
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
    // The quick pass over the bytes alone, whatever the full parse makes of them.
    (void)Parser().parseFast(data, pageUrlFor(data));
    (void)Parser().parse(data, pageUrlFor(data));
    (void)JsonRepair::parse(data);
    return 0;
}

// hearthwise-import: reads recipes out of web pages and prints one JSON line
// per page, for looking at pages and for measuring the importer.
//
//   hearthwise-import --html FILE --url URL [--html FILE --url URL ...]
//       offline: the saved page FILE as if loaded from URL; nothing is fetched
//   hearthwise-import --url URL
//       online: the page is loaded (pictures are named, not fetched)
//   --no-site-rules
//       the hosts' own rules are left out (recipe cards and the generic
//       readers stay): how the importer does on a site it was never tuned for
//
// Each line holds the recipe's coded form under "recipe", the chosen picture's
// URL under "imageURL" and the steps' picture URLs under "stepImageURLs" (null
// where a step has none), or the error's text under "error" with the reason
// under "reason".

#include "Coding/JsonWriter.h"
#include "Data/Importer/ApiClientImpl.h"
#include "Data/Importer/PageFile.h"
#include "Data/Importer/RecipeGateway.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char usage[] =
    "usage: hearthwise-import [--no-site-rules] (--html FILE --url URL)... | --url URL\n"
    "  --html FILE --url URL  read the saved page FILE as if loaded from URL; nothing is fetched\n"
    "  --url URL              load the page (pictures are named, not fetched)\n"
    "  --no-site-rules        leave the hosts' own rules out (recipe cards and generic readers stay)\n"
    "  --help                 show this text\n"
    "Prints one JSON line per page: the recipe, or the error and its reason.\n";

struct Page {
    QString htmlPath; // empty: load the URL
    QUrl url;
};

void writeUrlOrNull(JsonWriter &writer, const QUrl &url)
{
    if (url.isEmpty())
        writer.writeNull();
    else
        writer.writeUrl(url);
}

QByteArray lineFor(const RecipeGateway::PageResult &result)
{
    JsonWriter writer;
    writer.beginObject();
    if (const auto *error = std::get_if<ImportError>(&result)) {
        writer.key(QStringLiteral("error")).writeString(error->localizedDescription());
        writer.key(QStringLiteral("reason")).writeString(error->detail());
    } else {
        const auto &mapped = std::get<RecipeMapper::Mapped>(result);
        writer.key(QStringLiteral("recipe"));
        mapped.recipe.encode(writer);
        writer.key(QStringLiteral("imageURL"));
        writeUrlOrNull(writer, mapped.imageUrl);
        writer.key(QStringLiteral("stepImageURLs")).beginArray();
        for (const QUrl &url : mapped.stepImageUrls)
            writeUrlOrNull(writer, url);
        writer.endArray();
    }
    writer.endObject();
    return writer.json();
}

RecipeGateway::PageResult importPage(const RecipeGateway &gateway, ApiClientImpl &client, const Page &page)
{
    if (page.htmlPath.isEmpty()) {
        QFuture<ApiClientImpl::Result> loading = client.loadPage(page.url);
        loading.waitForFinished();
        const ApiClientImpl::Result loaded = loading.result();
        if (const auto *error = std::get_if<ImportError>(&loaded))
            return *error;
        const auto &response = std::get<ApiClientImpl::Response>(loaded);
        return gateway.readPage(response.body, response.url, response.charset);
    }
    std::variant<QByteArray, ImportError> html = PageFile::read(page.htmlPath, client.limits().maxBytes);
    if (const auto *error = std::get_if<ImportError>(&html))
        return *error;
    return gateway.readPage(std::get<QByteArray>(html), page.url);
}

[[nodiscard]] std::optional<QList<Page>> pagesFrom(const QStringList &args)
{
    QList<Page> pages;
    QString pendingHtml;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--html")) {
            pendingHtml = args[i + 1];
        } else if (args[i] == QLatin1String("--url")) {
            pages.append({pendingHtml, QUrl(args[i + 1].trimmed())});
            pendingHtml.clear();
        } else {
            return std::nullopt;
        }
    }
    if (args.size() % 2 != 0 || !pendingHtml.isEmpty() || pages.isEmpty())
        return std::nullopt;
    return pages;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // Asked for, the usage is the answer: on standard output, and a success.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    const bool noSiteRules = arguments.removeAll(QLatin1String("--no-site-rules")) > 0;
    const std::optional<QList<Page>> pages = pagesFrom(arguments);
    if (!pages) {
        std::fputs(usage, stderr);
        return 2;
    }
    ApiClientImpl client;
    const SiteRules cardsOnly = SiteRules::bundled().withoutHosts();
    const RecipeGateway gateway(std::shared_ptr<ApiClientImpl>(&client, [](ApiClientImpl *) {}),
        noSiteRules ? cardsOnly : SiteRules::bundled());
    int failures = 0;
    for (const Page &page : *pages) {
        const RecipeGateway::PageResult result = importPage(gateway, client, page);
        failures += std::holds_alternative<ImportError>(result) ? 1 : 0;
        const QByteArray line = lineFor(result);
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
    }
    return failures == 0 ? 0 : 1;
}

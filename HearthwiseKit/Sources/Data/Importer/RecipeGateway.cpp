#include "Data/Importer/RecipeGateway.h"

#include "Data/Importer/ApiClientImpl.h"
#include "Logging/ProgramLoggers.h"
#include "Utilities/ImageFitting.h"

#include <QImage>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// How many of a page's pictures are tried, best first, before it goes without.
constexpr int pictureAttempts = 3;
// Pictures are kept at most this long on their longer side, as the store keeps them.
constexpr qreal pictureSide = 1024;

// The bytes as the recipe keeps them: larger pictures scaled down, others as
// loaded; nothing when they are no picture.
[[nodiscard]] std::optional<QByteArray> pictureData(const QByteArray &bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    return dataAspectFittedToLargestSide(image, pictureSide).value_or(bytes);
}

ApiClientImpl::Result waitFor(QFuture<ApiClientImpl::Result> future)
{
    future.waitForFinished();
    if (future.resultCount() == 0)
        return ImportError(ImportError::Kind::network, QStringLiteral("the load was cancelled"));
    return future.result();
}

// A QString holds UTF-16; a lone surrogate has no UTF-8 form and would be
// replaced silently, so such text is refused instead.
bool encodesAsUtf8(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

RecipeGateway::Result logged(RecipeGateway::Result result, const QUrl &url)
{
    if (const auto *error = std::get_if<ImportError>(&result)) {
        ProgramLoggers::kit().error("Recipe import failed: " + error->detail().toStdString(),
            Scrivano::Category::network, Scrivano::Metadata{{"url", url.toString(QUrl::RemoveUserInfo).toStdString()}});
    }
    return result;
}

} // namespace

RecipeGateway &RecipeGateway::shared()
{
    // Never destroyed: its loader thread must not be torn down after the
    // application object at exit.
    static RecipeGateway *gateway = new RecipeGateway(std::make_shared<ApiClientImpl>());
    return *gateway;
}

RecipeGateway::RecipeGateway(std::shared_ptr<ApiClientImpl> client, const SiteRules &rules)
    : m_client(std::move(client)), m_parser(rules)
{
    m_pool.setMaxThreadCount(4);
}

RecipeGateway::~RecipeGateway() { m_pool.waitForDone(); }

RecipeGateway::PageResult RecipeGateway::readPage(const QByteArray &html, const QUrl &pageUrl,
                                                  const QByteArray &encoding) const
{
    Parser::Result parsed = m_parser.parse(html, pageUrl, encoding);
    if (auto *error = std::get_if<ImportError>(&parsed))
        return *error;
    return RecipeMapper::map(std::get<RecipeDraft>(parsed), pageUrl);
}

QFuture<RecipeGateway::Result> RecipeGateway::fetchRecipe(const QUrl &url)
{
    return QtConcurrent::run(&m_pool, [this, url]() -> Result {
        ApiClientImpl::Result page = waitFor(m_client->loadPage(url));
        if (auto *error = std::get_if<ImportError>(&page))
            return logged(*error, url);
        const auto &response = std::get<ApiClientImpl::Response>(page);
        PageResult read = readPage(response.body, response.url, response.charset);
        if (auto *error = std::get_if<ImportError>(&read))
            return logged(*error, url);
        return finish(std::get<RecipeMapper::Mapped>(std::move(read)));
    });
}

QFuture<RecipeGateway::Result> RecipeGateway::parseRecipe(const QString &html, const QUrl &remoteUrl)
{
    return QtConcurrent::run(&m_pool, [this, html, remoteUrl]() -> Result {
        if (!encodesAsUtf8(html))
            return logged(ImportError(ImportError::Kind::unreadableText, QStringLiteral("text with a lone surrogate")),
                remoteUrl);
        // The loader's cap holds for a page in hand too; a text longer than the cap in
        // characters is longer in bytes, so it is refused before it is copied.
        const qint64 maxBytes = m_client->limits().maxBytes;
        const QByteArray bytes = html.size() > maxBytes ? QByteArray() : html.toUtf8();
        if (html.size() > maxBytes || bytes.size() > maxBytes)
            return logged(ImportError(ImportError::Kind::tooLarge,
                              QStringLiteral("page in hand of more than %1 bytes").arg(maxBytes)),
                remoteUrl);
        PageResult read = readPage(bytes, remoteUrl, "UTF-8");
        if (auto *error = std::get_if<ImportError>(&read))
            return logged(*error, remoteUrl);
        return finish(std::get<RecipeMapper::Mapped>(std::move(read)));
    });
}

RecipeGateway::Result RecipeGateway::finish(RecipeMapper::Mapped mapped) const
{
    Recipe recipe = std::move(mapped.recipe);
    for (int i = 0; i < mapped.imageCandidates.size() && i < pictureAttempts; ++i) {
        if (std::optional<QByteArray> picture = fetchPicture(mapped.imageCandidates[i])) {
            recipe.thumbnailData = picture;
            break;
        }
    }
    // Step pictures load side by side; each is waited for in turn.
    QList<QFuture<ApiClientImpl::Result>> steps;
    for (const QUrl &url : std::as_const(mapped.stepImageUrls))
        steps.append(url.isEmpty() ? QFuture<ApiClientImpl::Result>() : m_client->loadPicture(url));
    for (qsizetype i = 0; i < steps.size() && i < recipe.instructions.size(); ++i) {
        if (!steps[i].isValid())
            continue;
        ApiClientImpl::Result loaded = waitFor(steps[i]);
        if (const auto *response = std::get_if<ApiClientImpl::Response>(&loaded))
            recipe.instructions[i].imageData = pictureData(response->body);
    }
    return recipe;
}

std::optional<QByteArray> RecipeGateway::fetchPicture(const QUrl &url) const
{
    ApiClientImpl::Result loaded = waitFor(m_client->loadPicture(url));
    const auto *response = std::get_if<ApiClientImpl::Response>(&loaded);
    return response ? pictureData(response->body) : std::nullopt;
}

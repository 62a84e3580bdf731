#include "Sharing/WebPageRenderer.h"

#include "Sharing/WebViewLoader.h"
#include "Web/InMemoryPageHandler.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImage>
#include <QPageSize>
#include <QPdfDocument>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// CSS pixels are three quarters of a point.
constexpr double pointsPerCssPixel = 0.75;
// The first print of a picture only counts pages of this height to learn how tall
// the content is; the second prints it whole on one page.
constexpr int measuringPageCssHeight = 1500;
constexpr double imageScale = 2.0;
// A picture larger than this many pixels is drawn at a smaller scale, so a very long
// recipe cannot ask for gigabytes.
constexpr double maximumImagePixels = 64.0 * 1024 * 1024;

// Lets through the page document and data: URLs, nothing else: the page is ours and
// self-contained, and anything else it names would be a request we did not intend.
class PageOnlyGuard : public QWebEngineUrlRequestInterceptor
{
public:
    explicit PageOnlyGuard(const QUrl &document) : m_document(document) {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        info.block(url != m_document && url.scheme() != QLatin1String("data"));
    }

private:
    QUrl m_document;
};

QPageLayout pageLayout(double cssWidth, double cssHeight)
{
    const QPageSize size(QSizeF(cssWidth * pointsPerCssPixel, cssHeight * pointsPerCssPixel), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF());
}

int pageCount(const QByteArray &pdf)
{
    QBuffer buffer;
    buffer.setData(pdf);
    if (!buffer.open(QIODevice::ReadOnly))
        return 0;
    QPdfDocument document;
    document.load(&buffer);
    return document.status() == QPdfDocument::Status::Ready ? document.pageCount() : 0;
}

bool isTransparentRow(const QImage &image, int y)
{
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    return std::all_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 0; });
}

// Rows at the bottom that repeat the last drawn row are the page's background below
// the content: the single page is as tall as the measuring pages, not the content.
// The drawing may leave a transparent row where the page height ends in a fraction.
int contentHeight(const QImage &image)
{
    int height = image.height();
    while (height > 1 && isTransparentRow(image, height - 1))
        --height;
    const size_t rowBytes = size_t(image.width()) * 4;
    const uchar *last = image.constScanLine(height - 1);
    while (height > 1 && std::memcmp(image.constScanLine(height - 1), last, rowBytes) == 0)
        --height;
    return height;
}

RecipePageRenderer::Output drawWholePage(const QByteArray &pdf, double bottomPaddingCss)
{
    const RecipeExportError failed{RecipeExportError::Kind::renderFailed, QStringLiteral("Failed to generate data")};
    QBuffer buffer;
    buffer.setData(pdf);
    if (!buffer.open(QIODevice::ReadOnly))
        return failed;
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return failed;
    const QSizeF cssSize = document.pagePointSize(0) / pointsPerCssPixel;
    const double scale = std::min(imageScale, std::sqrt(maximumImagePixels / (cssSize.width() * cssSize.height())));
    const QSize pixels(qRound(cssSize.width() * scale), qRound(cssSize.height() * scale));
    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    QImage image = document.render(0, pixels, options).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return failed;
    const int height = std::min(image.height(), contentHeight(image) + qRound(bottomPaddingCss * scale));
    QByteArray png;
    QBuffer out(&png);
    if (!out.open(QIODevice::WriteOnly) || !image.copy(0, 0, image.width(), height).save(&out, "PNG")
        || png.isEmpty())
        return failed;
    return png;
}

} // namespace

WebPageRenderer::WebPageRenderer(QObject *parent)
    : QObject(parent)
{
}

WebPageRenderer::~WebPageRenderer() = default;

void WebPageRenderer::render(const QByteArray &page, bool asImage, Done done)
{
    m_done = std::move(done);
    m_asImage = asImage;

    // A profile without a storage name keeps nothing on disk (off the record).
    m_profile = std::make_unique<QWebEngineProfile>();
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_document = std::make_unique<InMemoryPageHandler>(page);
    m_document->install(*m_profile);
    m_guard = std::make_unique<PageOnlyGuard>(m_document->url());
    m_profile->setUrlRequestInterceptor(m_guard.get());

    m_page = std::make_unique<QWebEnginePage>(m_profile.get());
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    m_loader = std::make_unique<WebViewLoader>();
    m_loader->load(*m_page, m_document->url(), [this](std::optional<QString> failure) { loaded(failure); });
}

void WebPageRenderer::loaded(const std::optional<QString> &failure)
{
    if (!m_done)
        return;
    if (failure) {
        answer(RecipeExportError{RecipeExportError::Kind::loadFailed, *failure});
        return;
    }
    if (m_asImage)
        measureForImage();
    else
        printDocument();
}

void WebPageRenderer::printDocument()
{
    QPointer<WebPageRenderer> self(this);
    m_page->printToPdf(
        [self](const QByteArray &pdf) {
            if (!self)
                return;
            if (pdf.isEmpty())
                self->answer(RecipeExportError{RecipeExportError::Kind::renderFailed,
                                               QStringLiteral("The web view made no PDF of the page")});
            else
                self->answer(pdf);
        },
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void WebPageRenderer::measureForImage()
{
    QPointer<WebPageRenderer> self(this);
    m_page->printToPdf(
        [self](const QByteArray &pdf) {
            if (!self)
                return;
            const int pages = pageCount(pdf);
            if (pages < 1)
                self->answer(RecipeExportError{RecipeExportError::Kind::renderFailed,
                                               QStringLiteral("The web view could not lay out the page")});
            else
                self->printImage(pages);
        },
        pageLayout(imageCssWidth, measuringPageCssHeight));
}

void WebPageRenderer::printImage(int pageCount)
{
    QPointer<WebPageRenderer> self(this);
    m_page->printToPdf(
        [self](const QByteArray &pdf) {
            if (!self)
                return;
            // Drawing a tall page takes a while: off the main thread.
            auto *watcher = new QFutureWatcher<Output>(self);
            connect(watcher, &QFutureWatcher<Output>::finished, self, [self, watcher] {
                watcher->deleteLater();
                self->answer(watcher->result());
            });
            // The page's own bottom padding stays below the content.
            watcher->setFuture(QtConcurrent::run(drawWholePage, pdf, 64.0));
        },
        pageLayout(imageCssWidth, double(measuringPageCssHeight) * pageCount));
}

void WebPageRenderer::answer(Output output)
{
    if (!m_done)
        return;
    Done done = std::move(m_done);
    m_done = nullptr;
    done(std::move(output));
}

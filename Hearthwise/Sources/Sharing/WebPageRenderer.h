#pragma once

#include "Sharing/RecipePageRenderer.h"

#include <QObject>
#include <QPageLayout>

#include <memory>
#include <optional>

class InMemoryPageHandler;
class WebViewLoader;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineUrlRequestInterceptor;

// Renders a page with Qt WebEngine, never shown: an off-the-record profile of its own,
// JavaScript off, and every request refused but the page itself and data: URLs, so
// nothing of a recipe reaches the network or the disk. A PDF comes from the engine's
// printing on A4; a PNG is the whole page, printed as one page as tall as its content
// and drawn at twice the CSS pixel size.
class WebPageRenderer : public QObject, public RecipePageRenderer
{
    Q_OBJECT
public:
    explicit WebPageRenderer(QObject *parent = nullptr);
    ~WebPageRenderer() override;

    void render(const QByteArray &page, bool asImage, Done done) override;

    // The CSS width at which a picture of the page is laid out: a large phone's.
    static constexpr int imageCssWidth = 432;

private:
    void loaded(const std::optional<QString> &failure);
    void printDocument();
    void measureForImage();
    void printImage(int pageCount);
    void answer(Output output);

    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEngineUrlRequestInterceptor> m_guard;
    std::unique_ptr<InMemoryPageHandler> m_document;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<WebViewLoader> m_loader;
    Done m_done;
    bool m_asImage = false;
};

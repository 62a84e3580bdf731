/*
 * Shows an article in the owned web view and turns its HTML into a recipe model. Each
 * outerHTMLChanged leads to parse(), which starts an asynchronous parse through RecipeGateway; the
 * watcher's finished handler then publishes or clears m_recipe.
 */
#include "DiscoverWebPageModel.h"

#include "DiscoverDetailModel.h"

#include "Data/Importer/RecipeGateway.h"

#include <QFutureWatcher>

DiscoverWebPageModel::DiscoverWebPageModel(QObject *parent)
    : QObject(parent)
{
    connect(&m_web, &WebViewModel::outerHTMLChanged, this, [this] {
        parse(m_web.outerHTMLText(), m_web.url());
    });
}

DiscoverWebPageModel::~DiscoverWebPageModel() = default;

void DiscoverWebPageModel::setAddress(const QUrl &address)
{
    if (address == m_address)
        return;
    m_address = address;
    emit addressChanged();
    m_web.setUrlString(address.toString());
    m_web.loadURL();
}

void DiscoverWebPageModel::parse(const QString &html, const QUrl &pageUrl)
{
    // The handler keeps its own number: if pages 1 and 2 are parsing and page 1 finishes last, tag
    // 1 differs from m_parse 2 and its result is dropped.
    const quint64 tag = ++m_parse;
    auto *watcher = new QFutureWatcher<RecipeGateway::Result>(this);
    connect(watcher, &QFutureWatcher<RecipeGateway::Result>::finished, this, [this, watcher, tag] {
        watcher->deleteLater();
        if (tag != m_parse)
            return; // a newer page is on screen
        const RecipeGateway::Result result = watcher->result();
        auto *parsed = new DiscoverDetailModel(this);
        parsed->finishLoad(std::holds_alternative<Recipe>(result) ? std::optional(std::get<Recipe>(result))
                                                                  : std::nullopt);
        DiscoverDetailModel *previous = m_recipe;
        m_recipe = parsed->state() == u"recipe" ? parsed : nullptr;
        if (!m_recipe)
            parsed->deleteLater();
        // Null after null emits nothing. The old model is deleted after the signal, so that
        // listeners have already switched.
        if (previous != m_recipe) {
            emit recipeChanged();
            if (previous)
                previous->deleteLater();
        }
    });
    watcher->setFuture(RecipeGateway::shared().parseRecipe(html, pageUrl));
}

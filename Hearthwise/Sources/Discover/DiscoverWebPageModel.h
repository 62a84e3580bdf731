#pragma once

#include "WebViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DiscoverDetailModel;

// A Discover article shown as a web page: every finished page is parsed for a recipe,
// and while the latest page gives one with steps, a save banner offers it. A parse
// that finishes after a newer page has arrived is dropped, so only the page on screen
// can be saved.
class DiscoverWebPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(WebViewModel *web READ web CONSTANT)
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    // The recipe of the latest page, or null.
    Q_PROPERTY(DiscoverDetailModel *recipe READ recipe NOTIFY recipeChanged)

public:
    explicit DiscoverWebPageModel(QObject *parent = nullptr);
    ~DiscoverWebPageModel() override;

    WebViewModel *web() { return &m_web; }
    QUrl address() const { return m_address; }
    void setAddress(const QUrl &address);
    DiscoverDetailModel *recipe() const { return m_recipe; }

    // One page's HTML arrived: parse it (also used by tests instead of the engine).
    void parse(const QString &html, const QUrl &pageUrl);

signals:
    void addressChanged();
    void recipeChanged();

private:
    WebViewModel m_web;
    QUrl m_address;
    quint64 m_parse = 0;
    QPointer<DiscoverDetailModel> m_recipe;
};

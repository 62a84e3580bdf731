#pragma once

#include "Web/WebPage.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One in-app web page: the address asked for, the page's current address, whether it
// loads, and the whole HTML of each page once it has finished loading. The page runs
// in a private, memory-only profile of its own (the view makes one per page).
class WebViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(WebPage *page READ page CONSTANT)
    Q_PROPERTY(QString urlString READ urlString WRITE setUrlString NOTIFY urlStringChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString outerHTML READ outerHTMLText NOTIFY outerHTMLChanged)

public:
    static constexpr int loadTimeLimitMs = 60 * 1000;

    explicit WebViewModel(QObject *parent = nullptr);

    WebPage *page() { return &m_page; }
    QString urlString() const { return m_urlString; }
    void setUrlString(const QString &text);
    QUrl url() const { return m_page.url(); }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &outerHTML() const { return m_outerHTML; }
    QString outerHTMLText() const { return m_outerHTML.value_or(QString()); }

    // Loads `urlString` when it is an http or https address; anything else does nothing.
    Q_INVOKABLE void loadURL();

signals:
    void urlStringChanged();
    void urlChanged();
    void isLoadingChanged();
    // Every finished page publishes its HTML, also the same text again.
    void outerHTMLChanged();

private:
    void setLoading(bool loading);

    WebPage m_page;
    QString m_urlString;
    bool m_isLoading = false;
    std::optional<QString> m_outerHTML;
    int m_htmlRequest = -1;
    QTimer m_timeLimit;
};

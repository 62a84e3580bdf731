#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWebEngineProfile>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class InMemoryPageHandler;


// Serves the share page to the preview's web view from memory. A page with step photos
// is often larger than the 2 MB a web view takes as an HTML string, so the view loads
// it from the app's own page address instead, and loads again whenever the page
// changes. Nothing is written to disk.
class SharePagePreview : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(QUrl url READ url CONSTANT)

public:
    explicit SharePagePreview(QObject *parent = nullptr);
    ~SharePagePreview() override;

    QQuickWebEngineProfile *profile() const { return m_profile; }
    void setProfile(QQuickWebEngineProfile *profile);
    QUrl url() const;

    // The page the view gets at `url` from now on.
    Q_INVOKABLE void setPage(const QString &html);

signals:
    void profileChanged();

private:
    void install();

    QPointer<QQuickWebEngineProfile> m_profile;
    QByteArray m_page;
    InMemoryPageHandler *m_handler = nullptr;
};

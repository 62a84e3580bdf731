#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWebEnginePage;

// Waits for one load of a web page and turns the engine's report into one answer:
// nothing when the load finished, the failure otherwise. A load replaces any earlier
// one still waiting; reports that come when no load waits are ignored, so an answer
// is given at most once per load.
class WebViewLoader : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<QString> failure)>;

    explicit WebViewLoader(QObject *parent = nullptr);

    // Loads `url` into `page` (which must outlive the load) and answers once.
    void load(QWebEnginePage &page, const QUrl &url, Completion completion);

private:
    void finished(bool ok);

    Completion m_continuation;
    QMetaObject::Connection m_connection;
};

#pragma once

#include <QString>
#include <QVariantMap>

// Receives what a page posted on the scriptable web view's message channel: an object
// (its keys and values), or a text.
class WebViewHandlerDelegate
{
public:
    virtual ~WebViewHandlerDelegate() = default;
    virtual void receiveJSONMessage(const QVariantMap &message) = 0;
    virtual void receiveTextMessage(const QString &message) = 0;
};

#pragma once

#include "WebViewNavigation.h"

#include <QObject>
#include <QString>

// The channels a screen with a scriptable web view would talk through: navigation
// commands to the view, and the page's title, a loading indicator and values from it.
// Each signal hands its value to whoever listens at the moment and keeps none. No
// screen makes one yet.
class WebViewModel1 : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void webViewNavigationPublisher(WebViewNavigation navigation);
    void showWebTitle(const QString &title);
    void showLoader(bool shown);
    void valuePublisher(const QString &value);
};

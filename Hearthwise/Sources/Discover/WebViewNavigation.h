#pragma once

#include <QObject>

// A navigation command for a scriptable web view.
namespace WebViewNavigationNamespace {
Q_NAMESPACE
enum class WebViewNavigation { backward, forward, reload };
Q_ENUM_NS(WebViewNavigation)
} // namespace WebViewNavigationNamespace

using WebViewNavigationNamespace::WebViewNavigation;

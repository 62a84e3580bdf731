#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// "Open in browser": hands a page to the desktop's browser, http and https pages only,
// so a stored link can never make the desktop run or open anything else.
class BrowserLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static bool isOpenable(const QUrl &url);
    // False (and nothing opened) for any other link.
    Q_INVOKABLE bool open(const QUrl &url) const;
};

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// QML's way to the localised texts: `Texts.localized("Misc.Done")` reads the
// "Localizable" table. Shared buttons show what their callers pass; callers look
// their texts up here first.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Texts(QObject *parent = nullptr);

    Q_INVOKABLE QString localized(const QString &key) const;
};

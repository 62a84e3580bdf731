#pragma once

#include "Onboarding/WhatsNew.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The welcome or what's-new sheet's content for QML: the rows of the built-in list
// (the welcome's, or the version's) with their texts looked up, and the screen
// report when the sheet appears.
class WhatsNewViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool welcome READ welcome WRITE setWelcome NOTIFY contentChanged)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY contentChanged)
    // Each {image, title, description}, the texts localised; a key without a text shows itself.
    Q_PROPERTY(QVariantList options READ options NOTIFY contentChanged)
    // The colour of the brand in the title.
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY contentChanged)
    Q_PROPERTY(QString styledTitle READ styledTitle NOTIFY contentChanged)

public:
    explicit WhatsNewViewModel(QObject *parent = nullptr);

    bool welcome() const { return m_welcome; }
    void setWelcome(bool welcome);
    QString version() const { return m_version; }
    void setVersion(const QString &version);
    QVariantList options() const;
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);

    WhatsNew content() const;

    Q_INVOKABLE void appeared();
    // The title line as styled text, the brand in `accent`.
    QString styledTitle() const;

signals:
    void contentChanged();

private:
    bool m_welcome = true;
    QString m_version;
    QColor m_accent;
};

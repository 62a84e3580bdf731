#pragma once

#include "Model/NavigationItem.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The root navigation's layout and destinations: a tab bar for the phone idiom, a
// sidebar for every other one, each listing Featured, All, Favorites, Discover and
// Search. Discover is offered only while the remote switch allows it and the user
// has not hidden it.
class RootNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

    Q_PROPERTY(QString idiom READ idiom CONSTANT)
    Q_PROPERTY(bool discoverVisible READ discoverVisible NOTIFY destinationsChanged)
    Q_PROPERTY(QVariantList destinations READ destinations NOTIFY destinationsChanged)
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)

public:
    enum class Idiom { phone, pad };

    explicit RootNavigation(Idiom idiom, QObject *parent = nullptr);

    // A narrow window reads as a phone, a wider one as a tablet.
    static Idiom idiomForWidth(int logicalWidth);
    [[nodiscard]] static std::optional<Idiom> idiomNamed(const QString &name);

    QString idiom() const;
    bool discoverVisible() const;
    // Each: {"item": raw value, "title": text, "symbol": symbol name}, in order.
    QVariantList destinations() const;
    QString appTitle() const { return QStringLiteral("Savoro+"); }

    void setDiscoverEnabled(bool remoteSwitch);
    void setShowDiscover(bool userSwitch);

    static QString title(NavigationItem item);
    static QString symbol(NavigationItem item);

signals:
    void destinationsChanged();

private:
    Idiom m_idiom;
    bool m_discoverEnabled = true;
    bool m_showDiscover = true;
};

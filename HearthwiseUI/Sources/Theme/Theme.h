#pragma once

#include "Theme/NamedColor.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The look of every screen: the named colours for the current appearance, the
// text styles, spacing and the shapes of inset grouped lists. One per QML engine;
// QML reads it as the singleton `Theme`.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY appearanceChanged)

    Q_PROPERTY(QColor label READ label NOTIFY appearanceChanged)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel NOTIFY appearanceChanged)
    Q_PROPERTY(QColor tertiaryLabel READ tertiaryLabel NOTIFY appearanceChanged)
    Q_PROPERTY(QColor separator READ separator NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemBackground READ systemBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGroupedBackground READ systemGroupedBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor secondarySystemGroupedBackground READ secondarySystemGroupedBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor tertiarySystemGroupedBackground READ tertiarySystemGroupedBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGray READ systemGray NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGray2 READ systemGray2 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGray3 READ systemGray3 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGray4 READ systemGray4 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGray5 READ systemGray5 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGray6 READ systemGray6 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemRed READ systemRed NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemOrange READ systemOrange NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemYellow READ systemYellow NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemGreen READ systemGreen NOTIFY appearanceChanged)
    Q_PROPERTY(QColor systemBlue READ systemBlue NOTIFY appearanceChanged)
    // The accent colour ("AccentColor"), its light variant ("AccentColorLight")
    // and the splash background ("AppSplashBackground") of the asset catalogue.
    Q_PROPERTY(QColor accent READ accent NOTIFY appearanceChanged)
    Q_PROPERTY(QColor accentLight READ accentLight NOTIFY appearanceChanged)
    Q_PROPERTY(QColor splashBackground READ splashBackground NOTIFY appearanceChanged)

    // Text styles, sized as the phone platform's default text sizes.
    Q_PROPERTY(QFont largeTitle READ largeTitle CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont title2 READ title2 CONSTANT)
    Q_PROPERTY(QFont title3 READ title3 CONSTANT)
    Q_PROPERTY(QFont headline READ headline CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont callout READ callout CONSTANT)
    Q_PROPERTY(QFont subheadline READ subheadline CONSTANT)
    Q_PROPERTY(QFont footnote READ footnote CONSTANT)
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    Q_PROPERTY(QFont caption2 READ caption2 CONSTANT)

    // Metrics in points (one point is one device-independent pixel).
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)          // between neighbouring items
    Q_PROPERTY(qreal padding READ padding CONSTANT)          // default padding around content
    Q_PROPERTY(qreal touchTarget READ touchTarget CONSTANT)  // smallest tappable side
    Q_PROPERTY(qreal groupedInset READ groupedInset CONSTANT)
    Q_PROPERTY(qreal groupedCornerRadius READ groupedCornerRadius CONSTANT)

    // Every symbol name that has an icon of its own.
    Q_PROPERTY(QStringList symbolNames READ symbolNames CONSTANT)

public:
    // Not default-constructible on purpose: QML then builds the singleton with
    // create(), which installs the image provider.
    explicit Theme(QObject *parent);

    // The QML singleton; it also installs the symbol image provider on `engine`.
    static Theme *create(QQmlEngine *engine, QJSEngine *);

    bool dark() const { return m_appearance == Appearance::dark; }
    void setDark(bool dark);
    Appearance appearance() const { return m_appearance; }

    QColor color(NamedColor color) const { return NamedColors::value(color, m_appearance); }
    QColor label() const { return color(NamedColor::label); }
    QColor secondaryLabel() const { return color(NamedColor::secondaryLabel); }
    QColor tertiaryLabel() const { return color(NamedColor::tertiaryLabel); }
    QColor separator() const { return color(NamedColor::separator); }
    QColor systemBackground() const { return color(NamedColor::systemBackground); }
    QColor systemGroupedBackground() const { return color(NamedColor::systemGroupedBackground); }
    QColor secondarySystemGroupedBackground() const { return color(NamedColor::secondarySystemGroupedBackground); }
    QColor tertiarySystemGroupedBackground() const { return color(NamedColor::tertiarySystemGroupedBackground); }
    QColor systemGray() const { return color(NamedColor::systemGray); }
    QColor systemGray2() const { return color(NamedColor::systemGray2); }
    QColor systemGray3() const { return color(NamedColor::systemGray3); }
    QColor systemGray4() const { return color(NamedColor::systemGray4); }
    QColor systemGray5() const { return color(NamedColor::systemGray5); }
    QColor systemGray6() const { return color(NamedColor::systemGray6); }
    QColor systemRed() const { return color(NamedColor::systemRed); }
    QColor systemOrange() const { return color(NamedColor::systemOrange); }
    QColor systemYellow() const { return color(NamedColor::systemYellow); }
    QColor systemGreen() const { return color(NamedColor::systemGreen); }
    QColor systemBlue() const { return color(NamedColor::systemBlue); }
    QColor accent() const { return color(NamedColor::accentColor); }
    QColor accentLight() const { return color(NamedColor::accentColorLight); }
    QColor splashBackground() const { return color(NamedColor::appSplashBackground); }

    QFont largeTitle() const;
    QFont title() const;
    QFont title2() const;
    QFont title3() const;
    QFont headline() const;
    QFont body() const;
    QFont callout() const;
    QFont subheadline() const;
    QFont footnote() const;
    QFont caption() const;
    QFont caption2() const;

    qreal spacing() const { return 8; }
    qreal padding() const { return 16; }
    qreal touchTarget() const { return 44; }
    qreal groupedInset() const { return 16; }
    qreal groupedCornerRadius() const { return 10; }
    QStringList symbolNames() const;

    // A colour from a 0xRRGGBB number (bits above 23 ignored) with an opacity.
    Q_INVOKABLE QColor hex(double hex, double alpha = 1.0) const;
    // The asset-catalogue colour of that name; an invalid colour when it has none.
    Q_INVOKABLE QColor assetColor(const QString &name) const;
    // The image asset of that name ("recipe_thumb"); empty when there is none.
    Q_INVOKABLE QUrl asset(const QString &name) const;
    // The image of a symbol name, tinted.
    Q_INVOKABLE QUrl symbol(const QString &name, const QColor &tint) const;
    // SVG path data of a rectangle with only `corners` rounded (corner bits as in
    // CornerRadiusShape).
    Q_INVOKABLE QString cornerPath(qreal width, qreal height, qreal radius, int corners) const;

signals:
    void appearanceChanged();

private:
    Appearance m_appearance = Appearance::light;
};

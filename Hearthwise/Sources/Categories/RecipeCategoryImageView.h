#pragma once

#include "Categories/CategoryIconMetrics.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The drawing rules of one category icon: what to show (a symbol, a numbered
// picture or an emoji) on which tile, and the measures from the offered width.
// CategoryIcon.qml lays it out.
class RecipeCategoryImageView : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantMap selectedImage READ selectedImage WRITE setSelectedImage NOTIFY changed)
    Q_PROPERTY(quint64 selectedColorHex READ selectedColorHex WRITE setSelectedColorHex NOTIFY changed)
    Q_PROPERTY(bool isSmart READ isSmart WRITE setIsSmart NOTIFY changed)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)

    Q_PROPERTY(bool showsEmoji READ showsEmoji NOTIFY changed)
    Q_PROPERTY(QString emoji READ emoji NOTIFY changed)
    // The white picture of a symbol or numbered image; empty for an unknown number.
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY changed)
    Q_PROPERTY(QColor tileColor READ tileColor NOTIFY changed)
    // The pale tint laid over white behind an emoji.
    Q_PROPERTY(QColor emojiTint READ emojiTint NOTIFY changed)
    Q_PROPERTY(QColor categoryColor READ categoryColor NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY changed)
    Q_PROPERTY(qreal contentPadding READ contentPadding NOTIFY changed)
    Q_PROPERTY(qreal emojiPointSize READ emojiPointSize NOTIFY changed)
    Q_PROPERTY(qreal badgeSide READ badgeSide NOTIFY changed)
    Q_PROPERTY(qreal badgePadding READ badgePadding NOTIFY changed)
    Q_PROPERTY(qreal badgeCornerRadius READ badgeCornerRadius NOTIFY changed)
    Q_PROPERTY(qreal ringWidth READ ringWidth NOTIFY changed)

public:
    explicit RecipeCategoryImageView(QObject *parent = nullptr);

    QVariantMap selectedImage() const { return m_image; }
    void setSelectedImage(const QVariantMap &image);
    quint64 selectedColorHex() const { return m_colorHex; }
    void setSelectedColorHex(quint64 colorHex);
    bool isSmart() const { return m_isSmart; }
    void setIsSmart(bool isSmart);
    qreal width() const { return m_width; }
    void setWidth(qreal width);

    bool showsEmoji() const;
    QString emoji() const;
    QUrl imageSource() const;
    QColor categoryColor() const;
    QColor tileColor() const;
    QColor emojiTint() const;
    qreal cornerRadius() const { return metrics().cornerRadius; }
    qreal contentPadding() const;
    qreal emojiPointSize() const { return metrics().emojiPointSize; }
    qreal badgeSide() const { return metrics().badgeSide; }
    qreal badgePadding() const { return metrics().badgePadding; }
    qreal badgeCornerRadius() const { return metrics().badgeCornerRadius; }
    qreal ringWidth() const { return metrics().ringWidth; }

signals:
    void changed();

private:
    CategoryIconMetrics metrics() const { return CategoryIconMetrics::forWidth(m_width, m_isSmart); }

    QVariantMap m_image;
    quint64 m_colorHex = 0;
    bool m_isSmart = false;
    qreal m_width = 0;
};

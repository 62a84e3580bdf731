#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A paragraph whose given ranges are tinted, underlined and tappable. The ranges are
// UTF-16 ranges of the text, the units QString and the text item count in. The
// paragraph is shown by one read-only text item; a tap is mapped to the character under
// it through that item's own layout, so what is hit is what is drawn, and a tap in the
// blank after a range that ends a line still hits the range. Ranges are checked
// against the text whenever either changes: one that does not lie in the text, or
// splits a character, is not tappable.
class TappableText : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // [{location, length}, ...], not overlapping.
    Q_PROPERTY(QVariantList matches READ matches WRITE setMatches NOTIFY matchesChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    // The text item (a TextEdit) that shows `styledText`.
    Q_PROPERTY(QQuickItem *textItem READ textItem WRITE setTextItem NOTIFY textItemChanged)
    // The paragraph as rich text, tappable runs tinted and underlined.
    Q_PROPERTY(QString styledText READ styledText NOTIFY styledTextChanged)

public:
    struct Range
    {
        int location = 0;
        int length = 0;
        int index = 0; // in `matches`
        int end() const { return location + length; }
    };

    explicit TappableText(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QVariantList matches() const { return m_matches; }
    void setMatches(const QVariantList &matches);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    QQuickItem *textItem() const { return m_textItem; }
    void setTextItem(QQuickItem *item);
    QString styledText() const { return m_styledText; }

    // The ranges of `matches` that are usable in `text`, sorted by location.
    static QList<Range> usableRanges(const QString &text, const QVariantList &matches);
    // Plain and tappable runs in order, each run escaped for rich text.
    static QString styled(const QString &text, const QList<Range> &ranges, const QColor &tint);

    // The index in `matches` of the range under the point (text item coordinates), or -1.
    Q_INVOKABLE int spanAt(qreal x, qreal y) const;
    // The box around the range's glyphs, over every line it spans (text item coordinates).
    Q_INVOKABLE QRectF spanRect(int matchIndex) const;

signals:
    void textChanged();
    void matchesChanged();
    void tintChanged();
    void textItemChanged();
    void styledTextChanged();

private:
    void rebuild();
    int positionAt(qreal x, qreal y) const;
    QRectF positionRect(int position) const;

    QString m_text;
    QVariantList m_matches;
    QColor m_tint;
    QPointer<QQuickItem> m_textItem;
    QList<Range> m_ranges;
    QString m_styledText;
};

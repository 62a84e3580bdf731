/*
 * Carries one text in styled, RTF and plain form and packs the last two as clipboard data. The
 * forms are stored as handed in and none is derived from another here, so the caller must keep
 * them in agreement. The placeholder and the item for an activity are both built by provider().
 */
#include "Activity/RichTextActivityItem.h"

#include <QMimeData>

RichTextActivityItem::RichTextActivityItem(AttributedString attributedText, std::optional<QByteArray> rtfData,
                                           QString plainText, QObject *parent)
    : QObject(parent)
    , m_attributedText(std::move(attributedText))
    , m_rtfData(std::move(rtfData))
    , m_plainText(std::move(plainText))
{
}

QString RichTextActivityItem::rtfMimeType()
{
    return QStringLiteral("text/rtf");
}

QString RichTextActivityItem::plainTextMimeType()
{
    return QStringLiteral("text/plain");
}

// Builds new data on each call and hands it to the caller, who may release it to the clipboard
// without affecting this item.
std::unique_ptr<QMimeData> RichTextActivityItem::provider() const
{
    auto data = std::make_unique<QMimeData>();
    if (m_rtfData)
        data->setData(rtfMimeType(), *m_rtfData);
    // Qt hands "text/plain" to other programs as UTF-8.
    data->setText(m_plainText);
    return data;
}

std::unique_ptr<QMimeData> RichTextActivityItem::placeholderItem() const
{
    return provider();
}

std::unique_ptr<QMimeData> RichTextActivityItem::itemForActivityType(const QString &) const
{
    return provider();
}

QString RichTextActivityItem::dataTypeIdentifier(const QString &) const
{
    // Uses the same test as provider(), so the RTF type is named only when RTF data is included.
    return m_rtfData ? QStringLiteral("public.rtf") : QStringLiteral("public.plain-text");
}

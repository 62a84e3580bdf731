#pragma once

#include "Utilities/AttributedString.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QMimeData;

// A share-sheet item for a text that also has a rich form: the RTF bytes (when there are
// any) for programs that take styled text, and the plain text for all others. Made with
// its three values and never changed. The share sheet asks it what to hand over; its
// answer is the clipboard's and the drag's data, RTF first, then the plain text.
class RichTextActivityItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ with its text, its RTF bytes and its plain form.")

    Q_PROPERTY(QString plainText READ plainText CONSTANT)

public:
    RichTextActivityItem(AttributedString attributedText, std::optional<QByteArray> rtfData, QString plainText,
                         QObject *parent = nullptr);

    // The styled text it was made from: kept, not handed over.
    const AttributedString &attributedText() const { return m_attributedText; }
    const std::optional<QByteArray> &rtfData() const { return m_rtfData; }
    const QString &plainText() const { return m_plainText; }

    // What the sheet shows before an activity is chosen, and what an activity gets: a new
    // provider each time.
    [[nodiscard]] std::unique_ptr<QMimeData> placeholderItem() const;
    [[nodiscard]] std::unique_ptr<QMimeData> itemForActivityType(const QString &activityType) const;
    // "public.rtf" with RTF bytes, "public.plain-text" without, for every activity.
    QString dataTypeIdentifier(const QString &activityType) const;

    // The media types the provider's representations go by.
    static QString rtfMimeType();
    static QString plainTextMimeType();

private:
    std::unique_ptr<QMimeData> provider() const;

    const AttributedString m_attributedText;
    const std::optional<QByteArray> m_rtfData;
    const QString m_plainText;
};

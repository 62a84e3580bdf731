/*
 * Turns raw input into an ExtensionContext, either from plain texts or from a JSON description.
 * Plain texts all land in one input item, while JSON can describe several items, load errors and
 * delays. Every attachment is built with ItemProvider::ready, so it delivers its item later, from
 * the event loop.
 */
#include "ExtensionContextReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

ItemProvider attachmentForText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) {
        QStringList types{ItemProvider::urlType};
        // The file type replaces the URL type here; hasItemConformingTo still answers yes for
        // urlType.
        if (url.isLocalFile())
            types = {ItemProvider::fileUrlType};
        return ItemProvider::ready(types, url);
    }
    return ItemProvider::ready({ItemProvider::textType}, text);
}

// The keys are tried in order, so url wins over text and text over data. Null or any other
// non-object gives an invalid QVariant.
QVariant itemOf(const QJsonValue &value)
{
    const QJsonObject item = value.toObject();
    if (item.contains(u"url"))
        return QUrl(item.value(u"url").toString());
    if (item.contains(u"text"))
        return item.value(u"text").toString();
    if (item.contains(u"data"))
        return QByteArray::fromBase64(item.value(u"data").toString().toLatin1());
    return {};
}

} // namespace

// An empty list still gives one input item, with no attachments.
std::unique_ptr<ExtensionContext> ExtensionContextReader::fromTexts(const QStringList &texts)
{
    InputItem item;
    for (const QString &text : texts)
        item.attachments.append(attachmentForText(text));
    return std::make_unique<ExtensionContext>(QList<InputItem>{item});
}

QStringList ExtensionContextReader::uriList(const QByteArray &text)
{
    QStringList uris;
    for (const QByteArray &line : text.split('\n')) {
        // Trimming also drops the carriage return of CRLF line ends: "a\r\n#b\r\n" yields just
        // "a".
        const QString uri = QString::fromUtf8(line).trimmed();
        if (!uri.isEmpty() && !uri.startsWith(u'#'))
            uris << uri;
    }
    return uris;
}

std::unique_ptr<ExtensionContext> ExtensionContextReader::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return nullptr;
    QList<InputItem> items;
    for (const QJsonValue &value : document.object().value(u"inputItems").toArray()) {
        const QJsonObject object = value.toObject();
        InputItem item;
        // A missing or non-string kind counts as an extension item.
        item.isExtensionItem = object.value(u"kind").toString(QStringLiteral("extensionItem")) == u"extensionItem";
        for (const QJsonValue &attachment : object.value(u"attachments").toArray()) {
            const QJsonObject a = attachment.toObject();
            QStringList types;
            for (const QJsonValue &type : a.value(u"typeIdentifiers").toArray())
                types << type.toString();
            std::optional<QString> loadError;
            // The presence of the key decides, so an error that is not a string still makes the
            // load report one.
            if (a.contains(u"error"))
                loadError = a.value(u"error").toString();
            item.attachments.append(
                ItemProvider::ready(types, itemOf(a.value(u"item")), loadError, a.value(u"delayMs").toInt()));
        }
        items.append(item);
    }
    return std::make_unique<ExtensionContext>(items);
}

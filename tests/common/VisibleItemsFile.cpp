/*
 * Filters a JSON array of items by object name and collects one string for each match, in array
 * order.
 */
#include "VisibleItemsFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace VisibleItemsFile {

QStringList texts(const QString &path, const QString &objectName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    // Malformed JSON or a document that is not an array gives an empty array, so the result is
    // empty, as for an unreadable file.
    for (const QJsonValue &item : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = item.toObject();
        if (entry.value(u"objectName").toString() != objectName)
            continue;
        const QString name = entry.value(u"name").toString();
        found << (name.isEmpty() ? entry.value(u"text").toString() : name);
    }
    return found;
}

} // namespace VisibleItemsFile

/*
 * Keeps the whole list of placed widgets in one JSON file, under the "widgets" key of its root
 * object. No call remembers anything, so adding a widget means loading the list, appending to it
 * and saving it all.
 */
#include "WidgetInstanceStore.h"

#include "Logging/ProgramLoggers.h"
#include "Widgets/WidgetCenter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace Widgets {

namespace {

// As WidgetCenter reads it: a larger file is not ours to read into memory.
constexpr qint64 maximumFileSize = 1024 * 1024;

} // namespace

QString WidgetInstanceStore::path()
{
    return WidgetCenter::configurationsPath();
}

QList<WidgetInstance> WidgetInstanceStore::load()
{
    QFile file(path());
    // A file of exactly 1,048,576 bytes is still read; one byte more gives an empty list.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumFileSize)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    QList<WidgetInstance> instances;
    // Text that is not JSON gives a null document, whose empty object makes this loop run zero
    // times.
    for (const QJsonValue &value : document.object().value(QStringLiteral("widgets")).toArray()) {
        if (std::optional<WidgetInstance> instance = WidgetInstance::fromJson(value.toObject()))
            instances.append(*instance);
    }
    return instances;
}

bool WidgetInstanceStore::save(const QList<WidgetInstance> &instances)
{
    QJsonArray widgets;
    for (const WidgetInstance &instance : instances)
        widgets.append(instance.toJson());
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QSaveFile file(path());
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("widgets"), widgets}}).toJson();
    // The order matters: commit() replaces the old file only after every byte was accepted, and a
    // failure before it leaves that file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
        ProgramLoggers::widget().error("Cannot save the placed widgets: " + file.errorString().toStdString(),
            Scrivano::Category::general, Scrivano::Metadata{{"path", path().toStdString()}});
        return false;
    }
    return true;
}

int WidgetInstanceStore::count()
{
    return int(load().size());
}

} // namespace Widgets

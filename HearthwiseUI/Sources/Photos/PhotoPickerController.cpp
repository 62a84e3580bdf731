/*
 * Runs one photo decode at a time on a worker thread and reports back through signals on the
 * controller's own thread. The loading flag guards the whole run: it is set before the decode
 * starts and cleared before the result is announced.
 */
#include "Photos/PhotoPickerController.h"

#include "Logging/ProgramLoggers.h"
#include "Photos/PhotoDecoder.h"

#include <QFutureWatcher>
#include <QtConcurrent>

PhotoPickerController::PhotoPickerController(QObject *parent)
    : QObject(parent)
{
}

void PhotoPickerController::pick(const QUrl &file)
{
    // A pick during a decode is dropped without a signal; the running decode still sends its own
    // finished.
    if (m_loading)
        return;
    if (!file.isLocalFile()) {
        ProgramLoggers::kit().error("Picked photo is not a local file: " + file.toDisplayString().toStdString(),
                                    Scrivano::Category::ui);
        emit finished();
        return;
    }
    setLoading(true);
    const QString path = file.toLocalFile();
    // The watcher is a child of this controller: destroying the controller
    // destroys it, and the finished decode then reaches no one.
    auto *watcher = new QFutureWatcher<PhotoDecoder::Result>(this);
    connect(watcher, &QFutureWatcher<PhotoDecoder::Result>::finished, this, [this, watcher, path] {
        const PhotoDecoder::Result result = watcher->result();
        // Deleted later, not here, because this code runs inside the watcher's own signal. The
        // result has been copied out by then.
        watcher->deleteLater();
        // Cleared before the signals below, so a handler may start another pick.
        setLoading(false);
        if (result.image.isNull()) {
            ProgramLoggers::kit().error("Picked photo not decoded: " + result.error.toStdString(), Scrivano::Category::ui,
                                        Scrivano::Logger::Metadata{{"path", path.toStdString()}});
        } else {
            emit selectedImageEdited(result.image);
        }
        emit finished();
    });
    // Set after the connection is made, so that even a very quick decode is noticed. The worker
    // gets its own copy of the path and touches nothing of the controller.
    watcher->setFuture(QtConcurrent::run([path] { return PhotoDecoder::decode(path); }));
}

void PhotoPickerController::cancel()
{
    // During a decode a cancel has no effect: finished comes from the decode, and is not sent
    // twice.
    if (!m_loading)
        emit finished();
}

void PhotoPickerController::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit isLoadingChanged();
}

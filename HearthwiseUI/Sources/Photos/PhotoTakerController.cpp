/*
 * Passes a request for one photo to a camera backend shared by the whole process and turns its
 * callback into signals. The callback's work is queued to the controller's thread, so the signals
 * come after take() has returned, even when a backend answers at once.
 */
#include "PhotoTakerController.h"

#include <QPointer>

namespace {

// Built on first use and empty until setBackend fills it.
std::shared_ptr<CameraBackend> &installedBackend()
{
    static std::shared_ptr<CameraBackend> backend;
    return backend;
}

} // namespace

PhotoTakerController::PhotoTakerController(QObject *parent)
    : QObject(parent)
{
}

void PhotoTakerController::setBackend(std::shared_ptr<CameraBackend> backend)
{
    installedBackend() = std::move(backend);
}

bool PhotoTakerController::isAvailable() const
{
    const auto &backend = installedBackend();
    return backend && backend->isAvailable();
}

void PhotoTakerController::take()
{
    if (m_taking)
        return;
    // A copy of the shared pointer, not a reference: it keeps the backend alive through this call
    // even if another is installed meanwhile.
    const std::shared_ptr<CameraBackend> backend = installedBackend();
    if (!backend || !backend->isAvailable()) {
        emit finished();
        return;
    }
    setTaking(true);
    QPointer<PhotoTakerController> self(this);
    backend->capture([self](const QImage &image) {
        // A picker closed meanwhile drops the photo.
        if (!self)
            return;
        QMetaObject::invokeMethod(self, [self, image] {
            // Checked again, as the controller may go away between the callback and this queued
            // call.
            if (!self)
                return;
            // Reset first, so a handler of the signals below may take another photo.
            self->setTaking(false);
            if (!image.isNull())
                emit self->selectedImageEdited(image);
            emit self->finished();
        }, Qt::QueuedConnection);
    });
}

void PhotoTakerController::setTaking(bool taking)
{
    if (m_taking == taking)
        return;
    m_taking = taking;
    emit isTakingChanged();
}

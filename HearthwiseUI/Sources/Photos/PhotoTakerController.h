#pragma once

#include "CameraBackend.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The camera picker's work: asks the installed camera for one photo and hands it over
// on the main thread, first through `selectedImageEdited`, then `finished` closes the
// picker. Without a camera it is unavailable and taking a photo only finishes: nothing
// is handed over that was not taken.
class PhotoTakerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    Q_PROPERTY(bool isTaking READ isTaking NOTIFY isTakingChanged)

public:
    explicit PhotoTakerController(QObject *parent = nullptr);

    // The program's camera, shared by every picker; none by default.
    static void setBackend(std::shared_ptr<CameraBackend> backend);

    bool isAvailable() const;
    bool isTaking() const { return m_taking; }

    Q_INVOKABLE void take();

signals:
    void selectedImageEdited(const QImage &image);
    void finished();
    void isTakingChanged();

private:
    void setTaking(bool taking);

    bool m_taking = false;
};

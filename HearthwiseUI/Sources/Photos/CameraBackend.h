#pragma once

#include <QImage>

#include <functional>
#include <memory>

// Where a photo taken with the camera comes from. This build links no capture library,
// so the program installs no backend and the camera is simply unavailable; a backend
// (or a test's fake) that can take a photo is installed with PhotoTakerController.
class CameraBackend
{
public:
    virtual ~CameraBackend() = default;
    virtual bool isAvailable() const = 0;
    // Takes one photo; hands over the image, or a null image when none was taken.
    virtual void capture(std::function<void(const QImage &)> done) = 0;
};

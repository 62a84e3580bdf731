#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The photo picker's work after the user chose a file: decoding runs on a
// worker thread; the image is handed over on the main thread, first through
// `selectedImageEdited`, then `finished` closes the picker. A cancel, a file
// that is not an image or does not decode only finishes; the failure is logged
// and nothing else is said. A controller destroyed while a photo decodes drops
// the result.
class PhotoPickerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit PhotoPickerController(QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }

    Q_INVOKABLE void pick(const QUrl &file);
    Q_INVOKABLE void cancel();

signals:
    void selectedImageEdited(const QImage &image);
    void finished();
    void isLoadingChanged();

private:
    void setLoading(bool loading);

    bool m_loading = false;
};

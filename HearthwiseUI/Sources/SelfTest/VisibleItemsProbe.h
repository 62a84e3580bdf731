#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QQuickItem;
class QQuickWindow;

// For tests that run a program (the app, the widget host) as a process of its own: after the window has drawn a new
// frame, writes what is on screen to a JSON file, an array of the named items that are
// visible inside the window, each with its texts ("text", "name", "title"):
//     [{"objectName": "recipeTile-…", "name": "Tomato Soup"}, …]
// Written as a whole file, at most every 200 ms, only when a frame was drawn.
class VisibleItemsProbe : public QObject
{
    Q_OBJECT

public:
    VisibleItemsProbe(QQuickWindow *window, QString path, QObject *parent = nullptr);

    // The file's content for the window as it is now.
    static QByteArray describe(QQuickWindow *window);
    // Writes it once; false (and a line on stderr) when the file cannot be written.
    static bool writeOnce(QQuickWindow *window, const QString &path);

private:
    void write();

    QPointer<QQuickWindow> m_window;
    QString m_path;
    QTimer m_coalesce;
};

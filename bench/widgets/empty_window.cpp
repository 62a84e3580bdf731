// The widget render benchmark's baseline: a plain Qt Quick program that draws an empty
// window of the given size and saves its picture the way any program would, with
// QImage::save. It links nothing of Savoro, so that its start costs no more than a
// program of its own would.
//
//   bench_widget_empty_window WIDTH HEIGHT FILE.png
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    QQmlApplicationEngine engine;
    engine.loadData(QStringLiteral("import QtQuick\nWindow { width: %1; height: %2; color: \"white\"; visible: true }")
                        .arg(arguments.at(1).toInt())
                        .arg(arguments.at(2).toInt())
                        .toUtf8());
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    return window && window->grabWindow().save(arguments.at(3), "PNG") ? 0 : 1;
}

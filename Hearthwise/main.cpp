// The main app's composition root.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QTimer>
#include <QUrl>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Savoro"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("dev.tolmerin"));

    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Hearthwise/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (selfTest) {
        // Loading the QML is the test: quit once the event loop has turned a few times.
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
    }
    return app.exec();
}

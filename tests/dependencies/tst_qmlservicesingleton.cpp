/*
 * Registers a C++ object as a QML singleton and checks that a QML binding reads from that same
 * object, which must outlive the engine.
 */
#include "Dependencies/QmlServiceSingleton.h"

#include <QQmlComponent>
#include <QTest>

namespace {

class Greeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString greeting READ greeting CONSTANT)
public:
    QString greeting() const { return QStringLiteral("Bon appétit"); }
};

struct GreeterForeign : QmlServiceSingleton<Greeter>
{
};

} // namespace

class QmlServiceSingletonTest : public QObject
{
    Q_OBJECT

private slots:
    void qmlReachesTheProgramsService();
};

void QmlServiceSingletonTest::qmlReachesTheProgramsService()
{
    Greeter service;
    // Set before any QML runs: the engine calls create() when Greeter is first used, and that has
    // to hand out this object.
    GreeterForeign::setInstance(&service);
    qmlRegisterSingletonType<Greeter>("Savoro.Test", 1, 0, "Greeter", &GreeterForeign::create);
    {
        // The inner block destroys the engine while service is still in scope. service is on the
        // stack, so an engine that took ownership would delete an object not made with new.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Savoro.Test\nQtObject { property string text: Greeter.greeting }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), QStringLiteral("Bon appétit"));
    }
    // The engine is gone and the service lives on: the program owns it.
    QCOMPARE(service.greeting(), QStringLiteral("Bon appétit"));
    QCOMPARE(GreeterForeign::instance(), &service);
}

QTEST_GUILESS_MAIN(QmlServiceSingletonTest)
#include "tst_qmlservicesingleton.moc"

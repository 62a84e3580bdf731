/*
 * Tests how services are stored by type, resolved on first use and watched for changes, and what
 * happens when one is not registered. The resolver is one object for the whole process, so the
 * tests that resolve install their own storage first. The last case needs a process that dies, so
 * main() doubles as the child program when it gets --resolve-unregistered.
 */
#include "Dependencies/InjectedObject.h"
#include "Logging/FileManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct Clock
{
    int now = 0;
};

struct NeverRegistered
{
};

class Counter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
public:
    int count() const { return m_count; }
    QString label() const { return QString::number(m_count); }
    void increment()
    {
        ++m_count;
        // Two signals leave here for one increment; the redraw count of 2 in the forwarding test
        // rests on that.
        emit countChanged(m_count);
        emit labelChanged();
    }

signals:
    void countChanged(int count);
    void labelChanged();

private:
    int m_count = 0;
};

} // namespace

class DependenciesTest : public QObject
{
    Q_OBJECT

private slots:
    void storageKeysByType();
    void injectedResolvesOnFirstUseAndKeeps();
    void injectedObjectForwardsChanges();
    void missingRegistrationStopsWithCriticalLine();
};

void DependenciesTest::storageKeysByType()
{
    DependencyStorage storage;
    QVERIFY(!storage.safe<Clock>());
    const auto first = storage.store(std::make_shared<Clock>(Clock{1}));
    QCOMPARE(storage.safe<Clock>(), first);
    // Storing the same type again replaces the entry; first stays alive through the local pointer,
    // so the two can be compared.
    const auto second = storage.store(std::make_shared<Clock>(Clock{2}));
    QCOMPARE(storage.safe<Clock>()->now, 2);
    QVERIFY(second != first);
    QVERIFY(!storage.safe<Counter>());
}

void DependenciesTest::injectedResolvesOnFirstUseAndKeeps()
{
    MainDependenciesResolver &resolver = MainDependenciesResolver::instance();
    // Made before anything is registered: nothing is resolved until it is read.
    Injected<Clock> clock;
    auto storage = std::make_shared<DependencyStorage>();
    storage->store(std::make_shared<Clock>(Clock{7}));
    resolver.setResolver(storage);
    QCOMPARE(clock->now, 7);

    auto replacement = std::make_shared<DependencyStorage>();
    replacement->store(std::make_shared<Clock>(Clock{8}));
    // clock has already resolved, so it is expected to stay at 7, while a fresh Injected<Clock>
    // reads 8 from the new storage.
    resolver.setResolver(replacement);
    QCOMPARE(clock->now, 7);
    QCOMPARE(Injected<Clock>()->now, 8);
}

void DependenciesTest::injectedObjectForwardsChanges()
{
    auto storage = std::make_shared<DependencyStorage>();
    const auto counter = storage->store(std::make_shared<Counter>());
    MainDependenciesResolver::instance().setResolver(storage);

    // Declared outside the block so that a callback arriving after the holder's end would still be
    // counted, in a live variable.
    int redraws = 0;
    {
        QObject holder;
        InjectedObject<Counter> observed(&holder, [&] { ++redraws; });
        QCOMPARE(observed->count(), 0);
        counter->increment();
        QCOMPARE(redraws, 2); // one per changed property
    }
    counter->increment();
    QCOMPARE(redraws, 2); // the holder is gone
}

void DependenciesTest::missingRegistrationStopsWithCriticalLine()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--resolve-unregistered")});
    QVERIFY(child.waitForFinished(30000));
    // Reaching the return in main() would give NormalExit, so the child must have ended abnormally
    // before that.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The text holds the type's qualified name, so renaming NeverRegistered or moving it out of
    // the unnamed namespace changes the expected line.
    const QString line = QStringLiteral("Cannot resolve dependency of type (anonymous namespace)::NeverRegistered");
    QVERIFY2(QString::fromUtf8(child.readAllStandardError()).contains(line), "the line reaches the error output");

    QString logged;
    for (const QString &name : QDir(FileManager::logsDirectory()).entryList({QStringLiteral("*.log")})) {
        QFile file(QDir(FileManager::logsDirectory()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        logged += QString::fromUtf8(file.readAll());
    }
    QVERIFY2(logged.contains(line) && logged.contains(QStringLiteral("Critical")), qPrintable(logged));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--resolve-unregistered"))) {
        // An empty storage is installed so that the lookup fails for want of the type, not for
        // want of a storage.
        MainDependenciesResolver::instance().setResolver(std::make_shared<DependencyStorage>());
        Injected<NeverRegistered> missing;
        missing.get();
        return 0;
    }
    DependenciesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dependencies.moc"

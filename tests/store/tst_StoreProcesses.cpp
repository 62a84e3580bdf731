// Several programs on one store file: real child processes of this test program.

#include "StoreWrites.h"

#include "Coding/UuidText.h"
#include "Logging/FileManager.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>

#include <cstdio>

using namespace StoreFixture;
using namespace StoreWrites;

namespace {

// Opens the store and returns once it is loaded, or returns null after 10 seconds.
std::unique_ptr<CoreDataService> sharedStore(AppTarget target)
{
    auto service = std::make_unique<CoreDataService>(target);
    // The spy is connected before the setup starts, so the signal is not missed if it comes early.
    QSignalSpy loaded(service.get(), &CoreDataService::persistentContainerDidChange);
    service->setupNewPersistentContainer(false, false);
    if (!loaded.wait(10000))
        return nullptr;
    return service;
}

// Output to a pipe is buffered in the process, and a killed process loses that buffer. The flush
// hands the line to the system at once, so the parent can read whatever was reported before the
// kill.
void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Recipe burstRecipe(const QString &name)
{
    Recipe r = recipe(name);
    r.summary = QStringLiteral("A recipe saved in a burst");
    r.ingredientSectionList = {section({QStringLiteral("Flour"), QStringLiteral("Water"), QStringLiteral("Salt")})};
    r.instructions = {Recipe::Instruction(false, std::nullopt, QStringLiteral("Mix")),
        Recipe::Instruction(false, std::nullopt, QStringLiteral("Bake"))};
    return r;
}

// Child: adds one category and prints its identifier.
int addCategory(const QString &name)
{
    // Exit code 2 means that the store didn't open, 3 that the write was not saved. The id is
    // printed only after a successful save, so the parent can rely on it.
    auto service = sharedStore(AppTarget::shareExtension);
    if (!service)
        return 2;
    const RecipeCategory added = category(name);
    if (service->replaceCategory(added, 99) != CoreDataService::WriteOutcome::saved)
        return 3;
    say(UuidText::toText(added.id).toUtf8());
    return 0;
}

// Child: saves `total` recipes; prints "committed <id>" for each save reported as
// saved and "failed <id>" for each reported as failed, then "done".
int saveRecipes(int total, const QString &prefix)
{
    auto service = sharedStore(AppTarget::shareExtension);
    if (!service)
        return 2;
    int finished = 0;
    // The saves are requested in a row without waiting for one another, which makes the burst.
    // Their outcomes are counted by the callbacks.
    for (int i = 0; i < total; ++i) {
        const Recipe r = burstRecipe(prefix + QString::number(i));
        // The id is copied into the callback because r ends with this pass of the loop, possibly
        // before the outcome arrives.
        service->saveRecipe(r, true, [&finished, id = r.id](CoreDataService::WriteOutcome outcome) {
            ++finished;
            QByteArray line(outcome == CoreDataService::WriteOutcome::saved ? "committed " : "failed ");
            line += UuidText::toText(id).toUtf8();
            say(line);
        });
    }
    // Waiting runs the event loop so that outcomes can be delivered. If some are still missing
    // after two minutes, the child exits with 4 and doesn't print "done".
    if (!QTest::qWaitFor([&] { return finished == total; }, 120000))
        return 4;
    say("done");
    return 0;
}

// Arguments 0 and 1 are the program and --child, so the command is at 2 and its values follow.
// value() gives an empty string for a missing argument, so a call without a command ends with 1.
int child(const QStringList &arguments)
{
    if (arguments.value(2) == QLatin1String("add-category"))
        return addCategory(arguments.value(3));
    if (arguments.value(2) == QLatin1String("save"))
        return saveRecipes(arguments.value(3).toInt(), arguments.value(4));
    return 1;
}

// Returns what follows the prefix: "committed X" gives X. The empty piece after the last line
// break doesn't match and drops out.
QStringList linesStartingWith(const QByteArray &output, const QByteArray &prefix)
{
    QStringList ids;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(prefix))
            ids << QString::fromUtf8(line.mid(prefix.size()));
    }
    return ids;
}

// Counts the stored rows for the given ids, so the result equals the length of the list when each
// id is stored once. The ids must be valid UUID text, as the parsed value is used without a check.
qint64 storedRecipes(CoreDataService &service, const QStringList &ids)
{
    qint64 found = 0;
    for (const QString &id : ids) {
        SqliteStatement statement =
            service.readContext()->database().prepare(QStringLiteral("SELECT count(*) FROM RecipeEntity WHERE id = ?"));
        statement.bind(1, StoreValues::uuidBytes(*UuidText::fromText(id)));
        if (statement.step() == SqliteStatement::Step::Row)
            found += statement.int64(0);
    }
    return found;
}

} // namespace

// Runs this same executable again as the other programs. Parent and child share nothing but the
// store on disk; the child answers through lines on standard output and its exit code.
class tst_StoreProcesses : public QObject
{
    Q_OBJECT

private:
    // The process has no parent object, so the caller must take ownership. Errors are forwarded to
    // the test's own output, which leaves standard output for the lines that are parsed.
    static QProcess *start(const QStringList &arguments)
    {
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList childArguments{QStringLiteral("--child")};
        childArguments += arguments;
        process->start(QCoreApplication::applicationFilePath(), childArguments);
        return process;
    }

private slots:
    // QTest calls this after each test function, whether it passed or failed.
    void cleanup()
    {
        // Each test starts from an empty store.
        auto service = sharedStore(AppTarget::app);
        QVERIFY(service);
        QVERIFY(write(*service, [](SqliteDatabase &db) {
            return db.exec(QStringLiteral("DELETE FROM RecipeEntity; DELETE FROM CategoryEntity"));
        }));
    }

    // A category that another program added after this one read its list is not
    // deleted by this program's whole-list write; the one it removed is.
    void aCategoryAddedElsewhereSurvivesAWholeListWrite()
    {
        auto service = sharedStore(AppTarget::app);
        QVERIFY(service);
        const RecipeCategory kept = category(QStringLiteral("Kept"));
        const RecipeCategory removed = category(QStringLiteral("Removed"));
        QCOMPARE(service->replaceCategoryList({kept, removed}), Outcome::saved);
        // This snapshot is taken before the other program adds its category, so it lists Kept and
        // Removed but not the new one.
        const auto read = await<QList<RecipeCategory>>([&](auto done) { service->loadAllCategoryList(done); });
        QVERIFY(read);

        std::unique_ptr<QProcess> other(start({QStringLiteral("add-category"), QStringLiteral("From elsewhere")}));
        // Waiting for the child puts its category in the store before the second write starts.
        QVERIFY(other->waitForFinished(30000));
        QCOMPARE(other->exitCode(), 0);
        const auto addedId = UuidText::fromText(QString::fromUtf8(other->readAllStandardOutput().trimmed()));
        QVERIFY(addedId);

        // The second argument tells the write what this program had seen. Removed is in that list
        // but not in the new one, so it is deleted. "From elsewhere" is in neither, so its absence
        // can't be meant as a deletion.
        QCOMPARE(service->replaceCategoryList({kept}, *read), Outcome::saved);
        const auto after = await<QList<RecipeCategory>>([&](auto done) { service->loadAllCategoryList(done); });
        QVERIFY(after);
        QStringList names;
        for (const RecipeCategory &category : *after) {
            if (!category.isStatic())
                names << category.name;
        }
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(names, (QStringList{QStringLiteral("Kept"), QStringLiteral("From elsewhere")}));
    }

    // A writer killed in the middle of a burst leaves a sound store holding every save
    // it reported as committed.
    void aKilledWriterLosesNothingItReported()
    {
        // 3000 saves are far more than the 200 waited for below, so the kill should fall while the
        // burst is still running.
        std::unique_ptr<QProcess> writer(start({QStringLiteral("save"), QStringLiteral("3000"), QStringLiteral("Burst ")}));
        QByteArray output;
        QVERIFY(QTest::qWaitFor([&] {
            writer->waitForReadyRead(100);
            output += writer->readAllStandardOutput();
            // Also stops when the child has ended, so a child that failed early doesn't cost the
            // full minute.
            return output.count("committed ") >= 200 || writer->state() == QProcess::NotRunning;
        }, 60000));
        writer->kill(); // SIGKILL: no chance to finish anything
        QVERIFY(writer->waitForFinished(10000));
        // Lines printed before the kill may still be in the pipe. They were reported as saved too,
        // so they must be checked with the others.
        output += writer->readAllStandardOutput();
        QVERIFY(!output.contains("done")); // it really died mid-burst
        const QStringList committed = linesStartingWith(output, "committed ");
        QVERIFY(committed.size() >= 200);

        auto service = sharedStore(AppTarget::app);
        QVERIFY(service);
        SqliteStatement check = service->readContext()->database().prepare(QStringLiteral("PRAGMA integrity_check"));
        QCOMPARE(check.step(), SqliteStatement::Step::Row);
        QCOMPARE(check.text(0), QStringLiteral("ok"));
        // Ends the read before the connection is used for the counts.
        check.reset();
        // The check goes one way: a save may have reached the store without its line being
        // printed, and such a recipe is not looked for.
        QCOMPARE(storedRecipes(*service, committed), committed.size());
    }

    void twoWritersAtOnceLoseNothing()
    {
        std::unique_ptr<QProcess> first(start({QStringLiteral("save"), QStringLiteral("500"), QStringLiteral("First ")}));
        // Both children are started before either is waited for, so that their writes compete.
        std::unique_ptr<QProcess> second(start({QStringLiteral("save"), QStringLiteral("500"), QStringLiteral("Second ")}));
        QVERIFY(first->waitForFinished(120000));
        QVERIFY(second->waitForFinished(120000));
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(second->exitCode(), 0);
        QByteArray output = first->readAllStandardOutput();
        output += second->readAllStandardOutput();
        const QStringList failed = linesStartingWith(output, "failed ");
        const QStringList committed = linesStartingWith(output, "committed ");
        // Each child answers for 500 saves, so 1000 lines in total mean that no outcome went
        // missing.
        QCOMPARE(committed.size() + failed.size(), 1000);

        auto service = sharedStore(AppTarget::app);
        QVERIFY(service);
        QCOMPARE(storedRecipes(*service, committed), committed.size());
        QCOMPARE(failed, QStringList());
        // Together with the check by id, the total shows that no save was stored twice.
        QCOMPARE(rows(*service, QStringLiteral("RecipeEntity")), 1000);
        // The log is named after the day, as in yyyy-MM-dd.log. It is searched because a lock
        // conflict that was overcome wouldn't show in the counts. With no such file the check is
        // skipped.
        QFile log(FileManager::logsDirectory() + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate)
            + QStringLiteral(".log"));
        if (log.open(QIODevice::ReadOnly))
            QVERIFY(!log.readAll().contains("database is locked"));
    }
};

// Written by hand because the --child branch has to come before QTest reads the arguments. The
// application object is made first, as both branches need its event loop.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (application.arguments().value(1) == QLatin1String("--child"))
        return child(application.arguments());
    tst_StoreProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StoreProcesses.moc"

/*
 * Runs the file-backed key-value store against real files and checks what is on disk afterwards,
 * not just what the store answers. A slot ending in `_data` fills a table, and Qt Test then runs
 * the slot of the same name once for each row. The usual path is to write through one store object
 * and read through another on the same path, so that the answer has to come from the file. Most
 * slots share one temporary folder and keep apart by file name; the last ones use the default
 * paths of the group, cloud and standard stores.
 */
#include "Settings/KeyValueFileStore.h"
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

class KeyValueStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesSurviveTheFile_data();
    void valuesSurviveTheFile();
    void typedGetters_data();
    void typedGetters();
    void unsupportedValueIsRefused();
    void sameValueWritesNothing();
    void corruptFileIsKeptAsideAndReadAsEmpty();
    void oversizeFileIsKeptAsideUnread();
    void failedWriteKeepsThePreviousFile();
    void twoProcessesLoseNoKey_data();
    void twoProcessesLoseNoKey();
    void perUserFilesStayOutOfTheGroupsParent_data();
    void perUserFilesStayOutOfTheGroupsParent();
    void standardDefaultsAtTheOldPlaceAreKept();

private:
    QString freshPath(const char *name) const { return QDir(m_dir.path()).filePath(QLatin1String(name)); }
    // Deleted with its contents when the test object goes. It lives through the whole run, so a
    // file left by one slot or row is still there for the next.
    QTemporaryDir m_dir;
};

// `expected` differs from `value` in the rows where the store turns the given type into one of its
// own.
void KeyValueStoreTest::valuesSurviveTheFile_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    // A leap day with 250 ms, so a form that keeps whole seconds would not compare equal.
    const QDateTime date(QDate(2024, 2, 29), QTime(13, 45, 12, 250), QTimeZone::utc());
    QTest::newRow("boolean") << QVariant(true) << QVariant(true);
    // This is -(2^53 + 1), which a double cannot hold: passed through one it would come back as
    // -9007199254740992.
    QTest::newRow("integer") << QVariant(qint64(-9007199254740993)) << QVariant(qint64(-9007199254740993));
    QTest::newRow("int becomes integer") << QVariant(42) << QVariant(qint64(42));
    // A plain JSON 2 does not tell an integer from a double, so the file has to record the type
    // beside the number.
    QTest::newRow("whole double stays double") << QVariant(2.0) << QVariant(2.0);
    QTest::newRow("double") << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("text") << QVariant(QStringLiteral("Crème brûlée \"50%\""))
                          << QVariant(QStringLiteral("Crème brûlée \"50%\""));
    QTest::newRow("date") << QVariant(date) << QVariant(date);
    QTest::newRow("date before 2001") << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 0), QTimeZone::utc()))
                                      << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 0), QTimeZone::utc()));
    // The explicit length 4 keeps the leading zero byte, at which the literal would otherwise end.
    // The byte 0xff is not valid UTF-8, so these bytes cannot go into JSON as they are.
    QTest::newRow("data") << QVariant(QByteArray("\x00\xff{}", 4)) << QVariant(QByteArray("\x00\xff{}", 4));
    // A QStringList comes back as a QVariantList of strings.
    QTest::newRow("text list") << QVariant(QStringList{"a", "b"}) << QVariant(QVariantList{"a", "b"});
    // The widening from int to qint64 reaches into nested values too: `n` goes in as int 1 and is
    // expected as qint64 1.
    QTest::newRow("map") << QVariant(QVariantMap{{"n", 1}, {"t", "x"}})
                         << QVariant(QVariantMap{{"n", qint64(1)}, {"t", "x"}});
}

void KeyValueStoreTest::valuesSurviveTheFile()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    // The row's tag is the file name, so each row starts without a file.
    const QString path = freshPath(QTest::currentDataTag());
    {
        KeyValueFileStore writer(path);
        QVERIFY(writer.setValue(QStringLiteral("key"), value));
        // The writer has to answer in the converted form at once, before anything is read back:
        // the text list is already a QVariantList here.
        QCOMPARE(writer.object(QStringLiteral("key")), expected);
    }
    KeyValueFileStore reader(path);
    const QVariant read = reader.object(QStringLiteral("key"));
    // QVariant compares numbers across types, so a 2.0 read back as the integer 2 would pass the
    // comparison of values. The type is therefore checked on its own.
    QCOMPARE(read.metaType(), expected.metaType());
    QCOMPARE(read, expected);
}

void KeyValueStoreTest::typedGetters_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("asBool");
    QTest::addColumn<QVariant>("asInteger");
    QTest::addColumn<QVariant>("asDouble");
    QTest::addColumn<QVariant>("asString");
    // An invalid QVariant in a result column means that the getter gives no value; in the `stored`
    // column it means that nothing is stored.
    const QVariant none;
    QTest::newRow("absent") << none << none << none << none << none;
    QTest::newRow("boolean") << QVariant(true) << QVariant(true) << QVariant(qint64(1)) << QVariant(1.0) << none;
    QTest::newRow("integer") << QVariant(qint64(3)) << QVariant(true) << QVariant(qint64(3)) << QVariant(3.0) << none;
    QTest::newRow("whole double") << QVariant(4.0) << QVariant(true) << QVariant(qint64(4)) << QVariant(4.0) << none;
    // 2.5 counts as true because it is not zero, but it has no integer value: it must not be cut
    // down to 2.
    QTest::newRow("fraction is no integer") << QVariant(2.5) << QVariant(true) << none << QVariant(2.5) << none;
    // Text is not parsed, so "12" gives neither a number nor a Boolean.
    QTest::newRow("numeric text is text only") << QVariant(QStringLiteral("12")) << none << none << none
                                               << QVariant(QStringLiteral("12"));
    QTest::newRow("data is none of them") << QVariant(QByteArray("1")) << none << none << none << none;
}

void KeyValueStoreTest::typedGetters()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, asBool);
    QFETCH(QVariant, asInteger);
    QFETCH(QVariant, asDouble);
    QFETCH(QVariant, asString);
    // The rows share this file and key, each one replacing what the row before it stored.
    KeyValueFileStore store(freshPath("getters.json"));
    const QString key = QStringLiteral("key");
    // In the "absent" row this stores an invalid QVariant, which has to succeed and leave the key
    // without a value.
    QVERIFY(store.setValue(key, stored));
    // Turns an empty optional into an invalid QVariant, so getters with different result types can
    // be compared with columns of one type.
    const auto toVariant = [](const auto &optional) { return optional ? QVariant::fromValue(*optional) : QVariant(); };
    QCOMPARE(toVariant(store.boolean(key)), asBool);
    QCOMPARE(toVariant(store.integer(key)), asInteger);
    QCOMPARE(toVariant(store.doubleValue(key)), asDouble);
    QCOMPARE(toVariant(store.string(key)), asString);
}

void KeyValueStoreTest::unsupportedValueIsRefused()
{
    KeyValueFileStore store(freshPath("unsupported.json"));
    QVERIFY(store.setValue(QStringLiteral("kept"), 1));
    // A refused value must neither replace nor remove the old one: the key keeps the 1 from the
    // line above, read back as qint64.
    QVERIFY(!store.setValue(QStringLiteral("kept"), QVariant::fromValue(QUrl(QStringLiteral("https://example.org")))));
    QCOMPARE(store.object(QStringLiteral("kept")), QVariant(qint64(1)));
}

// Every write replaces the file by a new one (a new inode); a write that changes
// nothing must leave it alone, also when another program changed the key meanwhile.
void KeyValueStoreTest::sameValueWritesNothing()
{
    const QString path = freshPath("same.json");
    // Gives 0 when the file cannot be examined. The check on `first` rules that out, since two
    // failed calls would otherwise look like an unchanged file.
    const auto inode = [&path] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    KeyValueFileStore store(path);
    QVERIFY(store.setValue(QStringLiteral("key"), QStringLiteral("one")));
    const ino_t first = inode();
    QVERIFY(first != 0);
    QVERIFY(store.setValue(QStringLiteral("key"), QStringLiteral("one")));
    // Removing a key that is not there changes nothing either, so it must not replace the file.
    store.removeObject(QStringLiteral("absent"));
    QCOMPARE(inode(), first);

    // `store` wrote "one" last, but the file now says "two". Writing "one" again has to be judged
    // against the file: compared with what `store` itself last wrote, it would be skipped and
    // "two" would stay.
    KeyValueFileStore other(path);
    QVERIFY(other.setValue(QStringLiteral("key"), QStringLiteral("two")));
    const ino_t second = inode();
    QVERIFY(store.setValue(QStringLiteral("key"), QStringLiteral("one")));
    // Compared with `second` and not with `first`, because the file system may give the number of
    // a deleted file to a new one.
    QVERIFY(inode() != second);
    QCOMPARE(KeyValueFileStore(path).object(QStringLiteral("key")), QVariant(QStringLiteral("one")));
}

void KeyValueStoreTest::corruptFileIsKeptAsideAndReadAsEmpty()
{
    const QString path = freshPath("corrupt.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A complete entry followed by damage: the entry for `key` must not be rescued from a file
    // that does not parse as a whole.
    file.write("{\"key\": {\"int\": 1}, truncated");
    // Closing flushes the buffer, so the store finds the full text on disk.
    file.close();

    KeyValueFileStore store(path);
    QVERIFY(!store.object(QStringLiteral("key")).isValid());
    // The copy's name carries a suffix that varies, hence the pattern. Exactly one copy must exist
    // after the first read.
    const QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("corrupt.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(QDir(m_dir.path()).filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().endsWith("truncated"));

    // The same store object must go on working after the damaged file is set aside, and write to
    // the original path again.
    QVERIFY(store.setValue(QStringLiteral("fresh"), true));
    QCOMPARE(KeyValueFileStore(path).object(QStringLiteral("fresh")), QVariant(true));
}

void KeyValueStoreTest::oversizeFileIsKeptAsideUnread()
{
    const QString path = freshPath("oversize.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Valid in form, so only its size can set it aside.
    file.write("{\"key\": {\"string\": \"");
    // The text alone is 5 * 1024 * 1024 = 5,242,880 bytes, so the case holds only while the
    // store's size limit is below the length of this file.
    file.write(QByteArray(5 * 1024 * 1024, 'x'));
    file.write("\"}}");
    file.close();

    KeyValueFileStore store(path);
    QVERIFY(!store.object(QStringLiteral("key")).isValid());
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("oversize.json.corrupt-*")}).size(), 1);
}

namespace {

// A folder with almost no room left: a small tmpfs where this process may mount one,
// otherwise a file size limit, which fails writes the same way.
class FullFolder
{
public:
    explicit FullFolder(const QString &path) : m_path(path)
    {
        // The folder has to exist before the mount, which needs a mount point; it also serves as
        // the plain folder when mounting fails.
        QDir().mkpath(path);
        const QByteArray where = QFile::encodeName(path);
        // Mounting needs a privilege that an ordinary user lacks. Failure is therefore an expected
        // result, and `m_mounted` records which of the two ways is in use.
        m_mounted = ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") == 0;
    }
    ~FullFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
        else
            ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
    }
    // Takes what room is left, so the next write that needs more fails.
    void fill()
    {
        if (!m_mounted) {
            // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the
            // signal ignored, the write fails with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &m_savedLimit);
            // Only the soft limit is lowered. The hard limit stays as it was, because a process
            // without privileges could not raise it again.
            rlimit small = m_savedLimit;
            // 4096 bytes leave room for the small file written first, but not for the text of 8000
            // characters that follows.
            small.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &small);
            return;
        }
        QFile filler(m_path + QStringLiteral("/filler"));
        // Unbuffered, so the result of each write comes from the file system and not from a buffer
        // in memory.
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray page(4096, 'f');
            // Ends at the first short or failed write, as both give something other than 4096. A
            // folder of 16 KiB holds at most four such pages.
            while (filler.write(page) == page.size()) {
            }
        }
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
    rlimit m_savedLimit {};
};

} // namespace

void KeyValueStoreTest::failedWriteKeepsThePreviousFile()
{
    // Declared first and so destroyed last, after the stores and files that work inside the
    // folder.
    FullFolder folder(freshPath("full"));
    const QString path = freshPath("full/KeyValueStore.json");
    {
        KeyValueFileStore store(path);
        QVERIFY(store.setValue(QStringLiteral("kept"), QStringLiteral("before")));
    }
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytesBefore = before.readAll();
    before.close();

    // Room is taken away only now, since the first write has to succeed to give a file worth
    // protecting.
    folder.fill();
    {
        KeyValueFileStore store(path);
        // Smaller than a write buffer, so a writer that checks only its own writes
        // learns of the full disk only when the buffer is flushed.
        // The refused write is reported, and what could not be written still answers
        // in this process.
        QVERIFY(!store.setValue(QStringLiteral("grown"), QString(8000, u'g')));
        QCOMPARE(store.string(QStringLiteral("grown"))->size(), 8000);
    }

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytesBefore);
    QCOMPARE(KeyValueFileStore(path).string(QStringLiteral("kept")), std::optional<QString>(QStringLiteral("before")));
    // No half-written copy is left beside it.
    QStringList left = QDir(freshPath("full")).entryList(QDir::Files | QDir::Hidden);
    // The filler exists only where the tmpfs was mounted; otherwise this removes nothing from the
    // list.
    left.removeAll(QStringLiteral("filler"));
    // The lock file may stay beside the store. Hidden files are listed as well, so a temporary
    // copy whose name starts with a dot would fail the comparison.
    left.removeAll(QStringLiteral("KeyValueStore.json.lock"));
    QCOMPARE(left, QStringList{QStringLiteral("KeyValueStore.json")});
}

void KeyValueStoreTest::twoProcessesLoseNoKey_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("app group suite") << QStringLiteral("shared");
    QTest::newRow("cloud store") << QStringLiteral("cloud");
}

// Has this process and a child write 300 keys each to the same store at the same time, then looks
// for a lost key in three places: the change signals, the long-lived store object and the file.
void KeyValueStoreTest::twoProcessesLoseNoKey()
{
    QFETCH(QString, kind);
    // The cast gives both arms of the conditional the same base type, so `store` refers to the
    // real object in either case.
    KeyValueStore &store = kind == QLatin1String("cloud")
                               ? static_cast<KeyValueStore &>(UbiquitousKeyValueStore::defaultStore())
                               : UserDefaults::shared();
    const int count = 300;
    // The prefixes keep the two sets of keys apart. No key is written by both sides, so a missing
    // one means that one process overwrote the other's file.
    const QString mine = kind + QStringLiteral(".parent.");
    const QString theirs = kind + QStringLiteral(".child.");
    QSet<QString> seenExternally;
    connect(&store, &KeyValueStore::changedExternally, this, [&](const QStringList &keys) {
        for (const QString &key : keys)
            seenExternally.insert(key);
    });

    QProcess child;
    // Only the error output is forwarded; standard output stays readable here for the "ready"
    // line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(KEYVALUEWRITER), {kind, theirs, QString::number(count)});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(30000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    store.synchronize();
    // Sent right before the parent's own loop, so that the two runs of writes overlap.
    child.write("go\n");
    for (int i = 0; i < count; ++i)
        store.setInteger(mine + QString::number(i), i);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);

    QSet<QString> expectedExternal;
    for (int i = 0; i < count; ++i)
        expectedExternal.insert(theirs + QString::number(i));
    // Polls with the event loop running, for signals that could not arrive while the parent was
    // blocked waiting for the child. The sets must be equal, so one of the parent's own keys
    // reported as external fails this too.
    QTRY_COMPARE_WITH_TIMEOUT(seenExternally, expectedExternal, 10000);

    // A new store object on the same file shows what was written, whatever `store` holds in
    // memory.
    KeyValueFileStore fresh(kind == QLatin1String("cloud")
                                ? UbiquitousKeyValueStore::defaultFilePath()
                                : UserDefaults::filePathForSuite(QStringLiteral("group.dev.tolmerin.share")));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(store.integer(theirs + QString::number(i)), std::optional<qint64>(i));
        QCOMPARE(fresh.integer(mine + QString::number(i)), std::optional<qint64>(i));
        QCOMPARE(fresh.integer(theirs + QString::number(i)), std::optional<qint64>(i));
    }
}

void KeyValueStoreTest::perUserFilesStayOutOfTheGroupsParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("folderVariable");
    QTest::newRow("standard defaults") << QStringLiteral("standard") << QStringLiteral("XDG_CONFIG_HOME");
    QTest::newRow("cloud store") << QStringLiteral("cloud") << QStringLiteral("XDG_DATA_HOME");
}

void KeyValueStoreTest::perUserFilesStayOutOfTheGroupsParent()
{
    QFETCH(QString, kind);
    QFETCH(QString, folderVariable);
    const QByteArray savedGroup = qgetenv("SAVORO_GROUP_DIR");
    QTemporaryDir parent;
    // Points the group folder at `x` inside an empty folder without creating it, so anything put
    // beside the group folder will show up in `parent`.
    qputenv("SAVORO_GROUP_DIR", QFile::encodeName(parent.filePath(QStringLiteral("x"))));
    // The path has to be worked out while the variable points at the temporary folder; it is put
    // back straight afterwards.
    const QString path = kind == QLatin1String("cloud") ? UbiquitousKeyValueStore::defaultFilePath()
                                                        : UserDefaults::standardFilePath();
    qputenv("SAVORO_GROUP_DIR", savedGroup);

    // Needs the XDG variable to be set for the run: unset, it would leave a prefix that starts at
    // the root folder.
    QVERIFY2(path.startsWith(qEnvironmentVariable(folderVariable.toLatin1().constData()) + QStringLiteral("/Savoro/")),
             qPrintable(path));
    KeyValueFileStore(path).setBool(QStringLiteral("written"), true);
    // Looked at after a real write, and with hidden files included, so a lock file or temporary
    // copy in the wrong folder is found as well.
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void KeyValueStoreTest::standardDefaultsAtTheOldPlaceAreKept()
{
    const QString legacy = UserDefaults::legacyStandardFilePath();
    // Nothing at the new place yet (an earlier case wrote there).
    QFile::remove(UserDefaults::standardFilePath());
    // No other slot here calls UserDefaults::standard(), so its first use below finds the old file
    // in place and none at the new path.
    KeyValueFileStore(legacy).setBool(QStringLiteral("HearthwiseApp.isFirstStart"), false);

    // The stored value is false, and the optional tells it apart from a missing key.
    QCOMPARE(UserDefaults::standard().boolean(QStringLiteral("HearthwiseApp.isFirstStart")), std::optional<bool>(false));
    // The old file must be gone, so the values are moved and not copied.
    QVERIFY(!QFileInfo::exists(legacy));
    QVERIFY(QFileInfo::exists(UserDefaults::standardFilePath()));
}

QTEST_GUILESS_MAIN(KeyValueStoreTest)
#include "tst_keyvaluestore.moc"

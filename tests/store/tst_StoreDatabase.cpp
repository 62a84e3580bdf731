/*
 * Checks the SQLite layer under the store from the bottom up: connection, statement, transaction,
 * schema migration and the folding of text for searches. Calls such as open, exec, run, migrate
 * and commit return an optional error, so a negated result in a check means success. A test that
 * needs a database opens its own, in memory or as a new file, so no rows pass from one test to
 * another. Where two connections or a reopened file are needed, the test keeps the path and opens
 * it again.
 */
#include "Data/CoreData/FoldedText.h"
#include "Data/CoreData/SourceUrlLookup.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/SqliteTransaction.h"
#include "Data/CoreData/StoreSchema.h"
#include "Data/CoreData/StoreValues.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_StoreDatabase : public QObject
{
    Q_OBJECT

private:
    // Removes the directory with its contents when the test object goes, including the -wal and
    // -shm files SQLite puts beside a store.
    QTemporaryDir m_dir;
    int m_counter = 0;

    // The counter goes up before use, giving store-1.sqlite, store-2.sqlite and so on, so a path
    // is not handed out twice. A caller that opens the same file again must keep the returned
    // path.
    QString freshPath() { return m_dir.filePath(QStringLiteral("store-%1.sqlite").arg(++m_counter)); }

    static QString pragmaText(SqliteDatabase &db, const QString &pragma)
    {
        SqliteStatement statement = db.prepare(QStringLiteral("PRAGMA ") + pragma);
        return statement.step() == SqliteStatement::Step::Row ? statement.text(0) : QString();
    }

private slots:
    // A file is used because an in-memory database can't be in WAL mode. WAL is remembered in the
    // file, but foreign_keys and busy_timeout belong to the connection, so open() has to set them
    // each time.
    void opensWithTheStoreConnectionRules()
    {
        SqliteDatabase db;
        QVERIFY(!db.open(freshPath()));
        QCOMPARE(pragmaText(db, QStringLiteral("journal_mode")), QStringLiteral("wal"));
        QCOMPARE(pragmaText(db, QStringLiteral("foreign_keys")), QStringLiteral("1"));
        QCOMPARE(pragmaText(db, QStringLiteral("busy_timeout")), QString::number(SqliteDatabase::busyTimeoutMilliseconds));
    }

    void bindsAndReadsTypedValues_data()
    {
        QTest::addColumn<QVariant>("value");
        // This is -(2^53 + 1), which a double can't represent. Passed through a floating-point
        // value it would come back as -9007199254740992.
        QTest::newRow("integer") << QVariant(qint64(-9007199254740993LL));
        QTest::newRow("real") << QVariant(0.1);
        QTest::newRow("text with quotes and NUL-free unicode") << QVariant(QStringLiteral("O'Brien \"crème\" 100% _x_ \\"));
        // An empty string that isn't null must come back as a present, empty value and not as SQL
        // NULL. The empty blob below checks the same for bytes.
        QTest::newRow("empty text") << QVariant(QString(""));
        // The explicit length of 4 keeps both zero bytes. Without it the array would end at the
        // first one and hold just "a".
        QTest::newRow("blob with zero bytes") << QVariant(QByteArray("a\0b\0", 4));
        QTest::newRow("empty blob") << QVariant(QByteArray(""));
    }

    void bindsAndReadsTypedValues()
    {
        QFETCH(QVariant, value);
        SqliteDatabase db;
        QVERIFY(!db.open(QStringLiteral(":memory:")));
        // The plain ? becomes parameter 1 and ?1 refers to it again, so one bind feeds both
        // columns. The second column then tells which storage type SQLite really received.
        SqliteStatement statement = db.prepare(QStringLiteral("SELECT ?, typeof(?1)"));
        // The variant's type chooses the bind overload and the matching reader. Parameters are
        // counted from 1 and columns from 0. Byte arrays take the default branch.
        switch (value.typeId()) {
        case QMetaType::LongLong:
            statement.bind(1, value.toLongLong());
            QCOMPARE(statement.step(), SqliteStatement::Step::Row);
            QCOMPARE(statement.int64(0), value.toLongLong());
            QCOMPARE(statement.text(1), QStringLiteral("integer"));
            break;
        case QMetaType::Double:
            statement.bind(1, value.toDouble());
            QCOMPARE(statement.step(), SqliteStatement::Step::Row);
            QCOMPARE(statement.real(0), value.toDouble());
            QCOMPARE(statement.text(1), QStringLiteral("real"));
            break;
        case QMetaType::QString:
            statement.bind(1, value.toString());
            QCOMPARE(statement.step(), SqliteStatement::Step::Row);
            QCOMPARE(statement.optionalText(0), std::optional<QString>(value.toString()));
            QCOMPARE(statement.text(1), QStringLiteral("text"));
            break;
        default:
            statement.bind(1, value.toByteArray());
            QCOMPARE(statement.step(), SqliteStatement::Step::Row);
            QCOMPARE(statement.optionalBlob(0), std::optional<QByteArray>(value.toByteArray()));
            QCOMPARE(statement.text(1), QStringLiteral("blob"));
        }
    }

    void nullBindsReadAsAbsent()
    {
        SqliteDatabase db;
        QVERIFY(!db.open(QStringLiteral(":memory:")));
        SqliteStatement statement = db.prepare(QStringLiteral("SELECT ?, ?"));
        statement.bindNull(1);
        // A default-constructed QByteArray is null and is stored as NULL, while QByteArray("") in
        // the table above is stored as an empty blob.
        statement.bind(2, QByteArray());
        QCOMPARE(statement.step(), SqliteStatement::Step::Row);
        QCOMPARE(statement.optionalText(0), std::nullopt);
        QCOMPARE(statement.optionalBlob(1), std::nullopt);
    }

    void errorsCarryTheExtendedCode()
    {
        SqliteDatabase db;
        QVERIFY(!db.open(QStringLiteral(":memory:")));
        QVERIFY(!db.exec(QStringLiteral("CREATE TABLE parent(pk INTEGER PRIMARY KEY);"
                                        "CREATE TABLE child(parent INTEGER REFERENCES parent(pk))")));
        // The parent table is empty, so 42 refers to nothing. The insert fails only because open()
        // switched foreign keys on; SQLite commonly leaves them off by default.
        SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO child(parent) VALUES (42)"));
        const auto error = insert.run();
        QVERIFY(error);
        QCOMPARE(error->code, 19);          // SQLITE_CONSTRAINT
        // The low byte of an extended code is the primary code: 787 = 3 * 256 + 19.
        QCOMPARE(error->extendedCode, 787); // SQLITE_CONSTRAINT_FOREIGNKEY
        QVERIFY(error->context.contains(QLatin1String("INSERT INTO child")));

        // prepare() returns a statement even for text that can't be parsed. The failure stays in
        // that statement, where isValid(), step() and error() report it.
        SqliteStatement broken = db.prepare(QStringLiteral("SELEC nothing"));
        QVERIFY(!broken.isValid());
        QCOMPARE(broken.step(), SqliteStatement::Step::Error);
        QCOMPARE(broken.error().code, 1);
    }

    // The first block leaves its scope without commit(), so the destructor must roll back. The
    // second can begin only if that has ended the first transaction, as SQLite doesn't nest BEGIN.
    void transactionRollsBackUnlessCommitted()
    {
        SqliteDatabase db;
        QVERIFY(!db.open(freshPath()));
        QVERIFY(!db.exec(QStringLiteral("CREATE TABLE t(v INTEGER)")));
        {
            SqliteTransaction transaction(db);
            QVERIFY(!transaction.beginError());
            QVERIFY(!db.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        }
        {
            SqliteTransaction transaction(db);
            QVERIFY(!db.exec(QStringLiteral("INSERT INTO t VALUES (2)")));
            QVERIFY(!transaction.commit());
        }
        // group_concat gives one row whatever the table holds, so one comparison checks values and
        // number together. A surviving first insert would show up as an additional 1.
        SqliteStatement select = db.prepare(QStringLiteral("SELECT group_concat(v) FROM t"));
        QCOMPARE(select.step(), SqliteStatement::Step::Row);
        QCOMPARE(select.text(0), QStringLiteral("2"));
    }

    void immediateTransactionWaitsForTheWriterThenReportsBusy()
    {
        const QString path = freshPath();
        SqliteDatabase first;
        SqliteDatabase second;
        QVERIFY(!first.open(path));
        QVERIFY(!second.open(path));
        // Beginning is enough to take the write lock; nothing has been written yet. Declared after
        // the connections, the transactions are destroyed before them.
        SqliteTransaction holding(first);
        QVERIFY(!holding.beginError());
        // Shortens the wait for the lock to 50 ms on this connection, so the test doesn't sit
        // through the normal timeout.
        QVERIFY(!second.exec(QStringLiteral("PRAGMA busy_timeout = 50")));
        SqliteTransaction waiting(second);
        QVERIFY(waiting.beginError());
        QCOMPARE(waiting.beginError()->code, 5); // SQLITE_BUSY
        // Committing a transaction that never began must report an error, or a caller that skipped
        // beginError() would take its work as saved.
        QVERIFY(waiting.commit());
    }

    void dataVersionMovesWhenAnotherConnectionCommits()
    {
        const QString path = freshPath();
        SqliteDatabase reader;
        SqliteDatabase writer;
        QVERIFY(!reader.open(path));
        QVERIFY(!writer.open(path));
        QVERIFY(!writer.exec(QStringLiteral("CREATE TABLE t(v)")));
        // Read after the table was created, so the later change can come only from the insert. The
        // second read shows that asking for the version doesn't move it.
        const qint64 before = reader.dataVersion();
        QCOMPARE(reader.dataVersion(), before);
        QVERIFY(!writer.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        QVERIFY(reader.dataVersion() != before);
    }

    void migratesAFreshFileToTheCurrentVersion()
    {
        SqliteDatabase db;
        QVERIFY(!db.open(freshPath()));
        QVERIFY(!StoreSchema::migrate(db));
        QCOMPARE(db.userVersion(), std::optional<qint64>(StoreSchema::currentVersion()));
        // A second open of a current file changes nothing.
        QVERIFY(!StoreSchema::migrate(db));
        // Counts just the tables whose names end in Entity, so other tables and the indexes don't
        // affect the 6.
        SqliteStatement tables = db.prepare(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE '%Entity'"));
        QCOMPARE(tables.step(), SqliteStatement::Step::Row);
        QCOMPARE(tables.int64(0), 6);
    }

    void refusesAFileFromANewerVersion()
    {
        const QString path = freshPath();
        {
            // The inner scope closes this connection before the file is opened again, as a later
            // start of the program would find it.
            SqliteDatabase db;
            QVERIFY(!db.open(path));
            QVERIFY(!db.exec(QStringLiteral("CREATE TABLE future(v); PRAGMA user_version = %1")
                                 .arg(StoreSchema::currentVersion() + 1)));
        }
        SqliteDatabase db;
        QVERIFY(!db.open(path));
        const auto error = StoreSchema::migrate(db);
        QVERIFY(error);
        QCOMPARE(error->code, StoreSchema::newerVersionErrorCode);
        // A refused file must stay as it was: the version is not lowered, and "future" is still
        // the one entry in the schema. A table or index created before the refusal would appear in
        // the list.
        QCOMPARE(db.userVersion(), std::optional<qint64>(StoreSchema::currentVersion() + 1));
        SqliteStatement tables = db.prepare(QStringLiteral("SELECT group_concat(name) FROM sqlite_master"));
        QCOMPARE(tables.step(), SqliteStatement::Step::Row);
        QCOMPARE(tables.text(0), QStringLiteral("future"));
    }

    // A store as the version before the address index left it: the migration adds the
    // index, the look-up of a page's address searches it, and it still finds exactly the
    // address it is given, on the oldest recipe saved from it.
    void anOlderStoreGetsTheSourceAddressIndex()
    {
        const QString path = freshPath();
        // The first and third recipes share the soup address, so the look-up has two candidates
        // and must choose the one inserted earlier.
        const QUuid first = QUuid::createUuid(), second = QUuid::createUuid(), again = QUuid::createUuid();
        {
            SqliteDatabase db;
            QVERIFY(!db.open(path));
            QVERIFY(!StoreSchema::migrate(db));
            // Turns a current store back into one of version 4 by removing the index and resetting
            // the number, so that the next migrate() has that step to do.
            QVERIFY(!db.exec(QStringLiteral("DROP INDEX RecipeEntity_url; PRAGMA user_version = 4")));
            SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO RecipeEntity(id, url) VALUES (?, ?)"));
            for (const auto &[id, url] : {std::pair{first, "https://example.org/soup"},
                     std::pair{second, "https://example.org/stew"}, std::pair{again, "https://example.org/soup"}}) {
                insert.bindAll({StoreValues::uuidBytes(id), QString::fromLatin1(url)});
                QVERIFY(!insert.run());
                // SQLite refuses new binds on a statement that has been run until it is reset.
                insert.reset();
            }
        }
        SqliteDatabase db;
        QVERIFY(!db.open(path));
        QVERIFY(!StoreSchema::migrate(db));
        QCOMPARE(db.userVersion(), std::optional<qint64>(StoreSchema::currentVersion()));

        // Column 3 of a query plan row is its readable detail. Explaining the look-up's own SQL
        // ties the check to the statement that is really used, so a change there that loses the
        // index fails here.
        SqliteStatement plan = db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + SourceUrlLookup::sql());
        QCOMPARE(plan.step(), SqliteStatement::Step::Row);
        QVERIFY2(plan.text(3).contains(QLatin1String("USING INDEX RecipeEntity_url")), qPrintable(plan.text(3)));

        QCOMPARE(SourceUrlLookup::find(db, QUrl(QStringLiteral("https://example.org/soup"))), std::optional(first));
        QCOMPARE(SourceUrlLookup::find(db, QUrl(QStringLiteral("https://example.org/stew"))), std::optional(second));
        // The comparison is exact: a trailing slash makes a different address, and nothing is
        // found.
        QCOMPARE(SourceUrlLookup::find(db, QUrl(QStringLiteral("https://example.org/soup/"))), std::optional<QUuid>());
        QCOMPARE(SourceUrlLookup::find(db, QUrl(QStringLiteral("https://example.org/pie"))), std::optional<QUuid>());
    }

    void refusesAFileThatIsNoStore()
    {
        const QString path = freshPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        SqliteDatabase db;
        const auto openError = db.open(path);
        // SQLite may not read the header until the first real access, so the failure can come from
        // open() or from the migration. Either is accepted, provided the code is the same.
        const auto error = openError ? openError : StoreSchema::migrate(db);
        QVERIFY(error);
        QCOMPARE(error->code, 26); // SQLITE_NOTADB
    }

    void foldsCaseAndDiacritics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents") << QStringLiteral("Crème Brûlée") << QStringLiteral("creme brulee");
        QTest::newRow("capitals") << QStringLiteral("SALT") << QStringLiteral("salt");
        // Here the accent is a separate combining character after the e. It must fold to the same
        // text as the single character è, or names typed on different systems wouldn't find each
        // other.
        QTest::newRow("decomposed input") << QStringLiteral("Cre\u0300me") << QStringLiteral("creme");
        // The ligature becomes the letters f and i, and ½ becomes 1, the fraction slash U+2044 and
        // 2. That slash is not the ASCII one.
        QTest::newRow("compatibility forms") << QStringLiteral("ﬁne ½") << QStringLiteral("fine 1⁄2");
        QTest::newRow("symbols stay") << QStringLiteral("100% _a_ 'b' \"c\" \\") << QStringLiteral("100% _a_ 'b' \"c\" \\");
        // Й decomposes into И and a breve, so removing marks turns it into и, just as é becomes e.
        QTest::newRow("cyrillic") << QStringLiteral("Йогурт") << QStringLiteral("иогурт");
        QTest::newRow("emoji stays") << QStringLiteral("🥕 Carrot") << QStringLiteral("🥕 carrot");
    }

    void foldsCaseAndDiacritics()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FoldedText::fold(text), folded);
    }

    // Both writes are plain SQL that names only the name column, so nameFolded has to be
    // maintained by the store itself. The update matters as much as the insert: without it a
    // renamed recipe would still be found under "creme".
    void foldedColumnsAreKeptOnWrite()
    {
        SqliteDatabase db;
        QVERIFY(!db.open(freshPath()));
        QVERIFY(!StoreSchema::migrate(db));
        SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO RecipeEntity(name) VALUES (?)"));
        insert.bind(1, QStringLiteral("Crème"));
        QVERIFY(!insert.run());
        QVERIFY(!db.exec(QStringLiteral("UPDATE RecipeEntity SET name = 'ÉCLAIR'")));
        SqliteStatement select = db.prepare(QStringLiteral("SELECT nameFolded FROM RecipeEntity"));
        QCOMPARE(select.step(), SqliteStatement::Step::Row);
        QCOMPARE(select.text(0), QStringLiteral("eclair"));
    }
};

QTEST_GUILESS_MAIN(tst_StoreDatabase)
#include "tst_StoreDatabase.moc"

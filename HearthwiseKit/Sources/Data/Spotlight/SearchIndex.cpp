/*
 * Keeps searchable items in an SQLite file, with a plain table for reading them back and an FTS5
 * table for finding them. A row in one table belongs to the row with the same rowid in the other,
 * so both are written and deleted together. Changes go through update, which replaces items and
 * stores the history token in one transaction; the token therefore matches the items it was saved
 * with. Searching turns the typed text into a match expression and joins back to the plain table
 * for the identifiers. Failures are returned as values, and open must succeed before the other
 * calls.
 */
#include "SearchIndex.h"

#include "Data/CoreData/SqliteTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The rowid is declared as a column because the text table refers to it: SQLite keeps a declared
// INTEGER PRIMARY KEY through a VACUUM, while an undeclared rowid may be renumbered.
const char *const schema[] = {
    R"(CREATE TABLE IF NOT EXISTS SearchableItem (
        rowid INTEGER PRIMARY KEY,
        uniqueIdentifier TEXT NOT NULL UNIQUE,
        domainIdentifier TEXT,
        contentType TEXT,
        identifier TEXT,
        relatedUniqueIdentifier TEXT,
        displayName TEXT,
        subject TEXT,
        contentDescription TEXT,
        thumbnailData BLOB,
        keywords TEXT,
        textContent TEXT))",
    // Diacritics folded, so "creme" finds "Crème".
    "CREATE VIRTUAL TABLE IF NOT EXISTS SearchableItemText USING fts5("
    "displayName, subject, contentDescription, keywords, textContent, tokenize = 'unicode61 remove_diacritics 2')",
    "CREATE TABLE IF NOT EXISTS IndexState (key TEXT PRIMARY KEY NOT NULL, value BLOB)",
};

const QString tokenKey = QStringLiteral("historyToken");

// item() compares the stored text with "image" and reads anything else as text, so the two must
// change together.
QString contentTypeText(SearchableItemAttributeSet::ContentType type)
{
    return type == SearchableItemAttributeSet::ContentType::image ? QStringLiteral("image") : QStringLiteral("text");
}

} // namespace

std::optional<SqliteError> SearchIndex::open(const QString &path, SqliteDatabase::Mode mode)
{
    // The tables are made just for a missing file in the creating mode; an existing file is opened
    // as it is, without running the schema.
    if (mode == SqliteDatabase::Mode::ReadWriteCreate && !QFileInfo::exists(path)) {
        if (auto error = create(path))
            return error;
    }
    return m_database.open(path, mode);
}

std::optional<SqliteError> SearchIndex::create(const QString &path)
{
    // Made under a name of its own and then moved in place, so that a reader in another
    // program never finds a file without its tables.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The process id keeps two programs that create the index at the same moment from writing to
    // one draft. A leftover draft of that name is removed first.
    const QString draft = path + QStringLiteral(".new-") + QString::number(QCoreApplication::applicationPid());
    QFile::remove(draft);
    {
        // The inner block ends the connection's life before the file is renamed.
        SqliteDatabase database;
        if (auto error = database.open(draft))
            return error;
        for (const char *statement : schema) {
            if (auto error = database.exec(QString::fromUtf8(statement)))
                return error;
        }
        // Out of write-ahead mode, so that the one file holds everything when it moves.
        if (auto error = database.exec(QStringLiteral("PRAGMA journal_mode = DELETE")))
            return error;
    }
    // Another program may have made it meanwhile; then theirs is used.
    if (!QFile::rename(draft, path))
        QFile::remove(draft);
    return std::nullopt;
}

// The text row goes first, because its rowid is looked up through the item row; the other way
// round the subquery would find nothing and the text would stay searchable. An unknown identifier
// deletes no rows and is no error. The two deletes are not wrapped in a transaction here; update
// supplies it.
std::optional<SqliteError> SearchIndex::remove(const QString &uniqueIdentifier)
{
    SqliteStatement text = m_database.prepare(QStringLiteral(
        "DELETE FROM SearchableItemText WHERE rowid = (SELECT rowid FROM SearchableItem WHERE uniqueIdentifier = ?)"));
    text.bind(1, uniqueIdentifier);
    if (auto error = text.run())
        return error;
    SqliteStatement item = m_database.prepare(QStringLiteral("DELETE FROM SearchableItem WHERE uniqueIdentifier = ?"));
    item.bind(1, uniqueIdentifier);
    return item.run();
}

// Expects that no row has this identifier yet, as the column is UNIQUE; update calls remove first
// for that reason.
std::optional<SqliteError> SearchIndex::insert(const SearchableItem &item)
{
    const SearchableItemAttributeSet &set = item.attributeSet;
    SqliteStatement row = m_database.prepare(QStringLiteral(
        "INSERT INTO SearchableItem(uniqueIdentifier, domainIdentifier, contentType, identifier, "
        "relatedUniqueIdentifier, displayName, subject, contentDescription, thumbnailData, keywords, textContent) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Keywords are stored twice: as a JSON array here, so item() gets the same list back even if a
    // keyword holds spaces or line breaks, and joined by line breaks in the text table, where just
    // their words matter.
    const QByteArray keywords = QJsonDocument(QJsonArray::fromStringList(set.keywords)).toJson(QJsonDocument::Compact);
    row.bindAll({item.uniqueIdentifier, item.domainIdentifier, contentTypeText(set.contentType), set.identifier,
        set.relatedUniqueIdentifier, set.displayName, set.subject,
        set.contentDescription ? SqlValue(*set.contentDescription) : SqlValue(nullptr),
        set.thumbnailData ? SqlValue(*set.thumbnailData) : SqlValue(nullptr), QString::fromUtf8(keywords),
        item.textContent});
    if (auto error = row.run())
        return error;
    SqliteStatement text = m_database.prepare(QStringLiteral(
        "INSERT INTO SearchableItemText(rowid, displayName, subject, contentDescription, keywords, textContent) "
        "VALUES (?, ?, ?, ?, ?, ?)"));
    // The row id is that of the item inserted just above, so no other insert may come between the
    // two statements.
    text.bindAll({m_database.lastInsertRowId(), set.displayName, set.subject, set.contentDescription.value_or(QString()),
        set.keywords.join(u'\n'), item.textContent});
    return text.run();
}

// Removals run before insertions, so an identifier found in both lists ends up present, and of two
// items with the same identifier the later one stays. An error on the way returns before commit()
// is reached.
std::optional<SqliteError> SearchIndex::update(const QList<SearchableItem> &items, const QStringList &removed,
    const std::optional<HistoryToken> &token)
{
    SqliteTransaction transaction(m_database);
    if (transaction.beginError())
        return transaction.beginError();
    for (const QString &identifier : removed) {
        if (auto error = remove(identifier))
            return error;
    }
    for (const SearchableItem &item : items) {
        if (auto error = remove(item.uniqueIdentifier))
            return error;
        if (auto error = insert(item))
            return error;
    }
    // Without a token the stored one is deleted, so that token() does not report a state that no
    // longer belongs to the items. That statement has a single placeholder, hence the conditional
    // second bind.
    SqliteStatement state = m_database.prepare(token
            ? QStringLiteral("INSERT OR REPLACE INTO IndexState(key, value) VALUES (?, ?)")
            : QStringLiteral("DELETE FROM IndexState WHERE key = ?"));
    state.bind(1, tokenKey);
    if (token)
        state.bind(2, token->encoded());
    if (auto error = state.run())
        return error;
    return transaction.commit();
}

std::optional<SqliteError> SearchIndex::deleteAllSearchableItems()
{
    SqliteTransaction transaction(m_database);
    if (transaction.beginError())
        return transaction.beginError();
    // The token goes along with the items; afterwards token() returns an empty optional, as for a
    // new index.
    for (const char *sql : {"DELETE FROM SearchableItemText", "DELETE FROM SearchableItem", "DELETE FROM IndexState"}) {
        if (auto error = m_database.exec(QString::fromUtf8(sql)))
            return error;
    }
    return transaction.commit();
}

std::variant<std::optional<HistoryToken>, SqliteError> SearchIndex::token()
{
    SqliteStatement statement = m_database.prepare(QStringLiteral("SELECT value FROM IndexState WHERE key = ?"));
    statement.bind(1, tokenKey);
    switch (statement.step()) {
    case SqliteStatement::Step::Row:
        return HistoryToken::decoded(statement.blob(0));
    case SqliteStatement::Step::Done:
        // No stored token is a normal result, kept apart from the error returned below.
        return std::optional<HistoryToken>();
    case SqliteStatement::Step::Error:
        break;
    }
    return statement.error();
}

std::variant<std::optional<SearchableItem>, SqliteError> SearchIndex::item(const QString &uniqueIdentifier)
{
    // The column numbers used below follow the order of this list, so a column added in the middle
    // shifts those after it.
    SqliteStatement statement = m_database.prepare(QStringLiteral(
        "SELECT domainIdentifier, contentType, identifier, relatedUniqueIdentifier, displayName, subject, "
        "contentDescription, thumbnailData, keywords, textContent FROM SearchableItem WHERE uniqueIdentifier = ?"));
    statement.bind(1, uniqueIdentifier);
    switch (statement.step()) {
    case SqliteStatement::Step::Done:
        return std::optional<SearchableItem>();
    case SqliteStatement::Step::Error:
        return statement.error();
    case SqliteStatement::Step::Row:
        break;
    }
    SearchableItem item;
    item.uniqueIdentifier = uniqueIdentifier;
    item.domainIdentifier = statement.text(0);
    item.attributeSet.contentType = statement.text(1) == QLatin1String("image")
        ? SearchableItemAttributeSet::ContentType::image
        : SearchableItemAttributeSet::ContentType::text;
    item.attributeSet.identifier = statement.text(2);
    item.attributeSet.relatedUniqueIdentifier = statement.text(3);
    item.attributeSet.displayName = statement.text(4);
    item.attributeSet.subject = statement.text(5);
    item.attributeSet.contentDescription = statement.optionalText(6);
    item.attributeSet.thumbnailData = statement.optionalBlob(7);
    for (const QJsonValue &keyword : QJsonDocument::fromJson(statement.text(8).toUtf8()).array())
        item.attributeSet.keywords << keyword.toString();
    item.textContent = statement.text(9);
    return std::optional<SearchableItem>(item);
}

// Makes a quoted prefix term of each word, and FTS5 requires all terms to match: creme bru becomes
// "creme"* "bru"*. The quotes turn operators such as OR or NOT and punctuation into plain text; a
// quote inside a word is doubled, as FTS5 strings demand.
QString SearchIndex::matchExpression(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList terms;
    for (QString word : text.split(space, Qt::SkipEmptyParts))
        terms << u'"' + word.replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"*");
    return terms.join(u' ');
}

std::variant<QStringList, SqliteError> SearchIndex::search(const QString &text, int limit)
{
    const QString expression = matchExpression(text);
    // Empty or blank text has no terms and finds nothing, without running a query.
    if (expression.isEmpty())
        return QStringList();
    // FTS5 gives better matches a lower rank, so ascending order puts the best first, and the
    // rowid settles ties. SQLite takes a negative limit as no limit.
    SqliteStatement statement = m_database.prepare(QStringLiteral(
        "SELECT i.uniqueIdentifier FROM SearchableItemText AS t JOIN SearchableItem AS i ON i.rowid = t.rowid "
        "WHERE SearchableItemText MATCH ? ORDER BY t.rank, i.rowid LIMIT ?"));
    statement.bind(1, expression);
    statement.bind(2, qint64(limit));
    QStringList identifiers;
    // An error while reading discards the identifiers gathered so far.
    if (auto error = statement.forEachRow([&](const SqliteStatement &row) { identifiers << row.text(0); }))
        return *error;
    return identifiers;
}

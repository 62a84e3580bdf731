// Every shipped language must hold a text for every key of the catalogue, and
// each text must take exactly the arguments its accessor passes. A key added to
// the catalogue without texts, a typo in a table, or a translation that drops
// or mistypes a placeholder fails here instead of showing a key or a stray "%".
#include "Localization/LocalizedTables.h"
#include "Localization/L10n.h"
#include "Localization/StringTable.h"
#include "Localization/TextFormatter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using L10n::StringTable;
using L10n::TextFormatter;

namespace {

using Kinds = QList<TextFormatter::Kind>;
using Catalogue = QMap<QString, QMap<QString, Kinds>>; // table -> key -> argument kinds

// Reads a line-based format: "[Table]" opens a table, "#" starts a comment line, and other lines
// hold a key followed by its argument kinds in order. "Some.Key text integer" under
// "[Localizable]" is stored there as Text, Integer. An unreadable file ends the process, since an
// empty catalogue would leave nothing to check.
Catalogue readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    Catalogue catalogue;
    QString table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Drops both brackets: "[InfoPlist]" has 11 characters, and 9 are taken from position
            // 1.
            table = line.mid(1, line.size() - 2);
            continue;
        }
        QStringList words = line.split(QRegularExpression(u"\\s+"_qs));
        const QString key = words.takeFirst();
        Kinds kinds;
        // Only the word "text" means Text; any other word counts as Integer.
        for (const QString &word : words)
            kinds.append(word == u"text" ? TextFormatter::Kind::Text : TextFormatter::Kind::Integer);
        // The table's entry is created by its first key, so a heading with no keys below it leaves
        // no trace.
        catalogue[table].insert(key, kinds);
    }
    return catalogue;
}

// What is wrong with the placeholders of `text` for a key taking `kinds`.
QString placeholderProblem(const QString &text, const Kinds &kinds)
{
    const QList<TextFormatter::Conversion> conversions = TextFormatter::conversions(text);
    // A set, because a translation may use the same argument twice, which must count once.
    QSet<int> used;
    for (const auto &conversion : conversions) {
        // The index starts at zero, so 2 with two kinds reports "takes argument 3 of 2". This must
        // come before at(), which requires a valid index.
        if (conversion.argument >= kinds.size())
            return QStringLiteral("takes argument %1 of %2").arg(conversion.argument + 1).arg(kinds.size());
        if (conversion.kind != kinds.at(conversion.argument))
            return QStringLiteral("argument %1 has the wrong kind").arg(conversion.argument + 1);
        used.insert(conversion.argument);
    }
    // Each index has passed the range check, so equal sizes mean that no argument was left out.
    if (used.size() != kinds.size())
        return QStringLiteral("uses %1 of its %2 arguments").arg(used.size()).arg(kinds.size());
    // Once the escaped pairs are removed, each remaining "%" must belong to a conversion. One
    // placeholder beside a bare "%" gives 2 against 1.
    if (QString(text).remove(u"%%"_qs).count(u'%') != conversions.size())
        return QStringLiteral("holds a \"%\" that is no placeholder (write \"%%\")");
    return {};
}

const QString catalogueFile = QStringLiteral(SAVORO_L10N_CATALOGUE);
// The leading ":/" names Qt's resource system, so the tables are read from those built into the
// program.
const QString tablesFolder = QStringLiteral(":/HearthwiseKit/Localization");

} // namespace

class L10nTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // Needed beside the table test, which makes rows only for languages it finds: a lost language
    // would merely mean fewer rows there.
    void shipsEnglishAndRussian();
    void everyKeyHasAText_data();
    void everyKeyHasAText();
};

void L10nTablesTest::shipsEnglishAndRussian()
{
    const QStringList languages = L10n::bundle().localizations();
    QVERIFY2(languages.contains(u"en"_qs), qPrintable(languages.join(u", ")));
    QVERIFY2(languages.contains(u"ru"_qs), qPrintable(languages.join(u", ")));
}

void L10nTablesTest::everyKeyHasAText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");

    const Catalogue catalogue = readCatalogue(catalogueFile);
    // Stops early if either table was not read, as its rows would otherwise be missing without
    // notice.
    QVERIFY(catalogue.contains(u"Localizable"_qs) && catalogue.contains(u"InfoPlist"_qs));
    for (const QString &language : L10n::bundle().localizations()) {
        for (const QString &table : catalogue.keys())
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(table)) << language << table;
    }
}

void L10nTablesTest::everyKeyHasAText()
{
    QFETCH(QString, language);
    QFETCH(QString, table);

    const QMap<QString, Kinds> keys = readCatalogue(catalogueFile).value(table);
    const StringTable texts = StringTable::load(QStringLiteral("%1/%2/%3.txt").arg(tablesFolder, language, table));
    // Problems are collected, starting with those found while loading, so one run reports them
    // together.
    QStringList failures = texts.problems();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // The conditions run from absent to empty to badly formed, so a key adds at most one entry
        // here.
        if (!texts.contains(it.key()))
            failures.append(it.key() + u": no text"_qs);
        else if (texts.value(it.key()).trimmed().isEmpty())
            failures.append(it.key() + u": empty text"_qs);
        else if (const QString problem = placeholderProblem(texts.value(it.key()), it.value());
                 !problem.isEmpty())
            failures.append(it.key() + u": "_qs + problem);
    }
    // The opposite direction finds texts whose key was removed or mistyped.
    for (const QString &key : texts.keys()) {
        if (!keys.contains(key))
            failures.append(key + u": not in the catalogue"_qs);
    }
    failures.sort();
    QVERIFY2(failures.isEmpty(), qPrintable(u"\n"_qs + failures.join(u'\n')));
}

QTEST_GUILESS_MAIN(L10nTablesTest)
#include "tst_L10nTables.moc"

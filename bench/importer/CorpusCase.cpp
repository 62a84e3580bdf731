/*
 * Turns a corpus folder into test cases. The header row of the manifest gives the column
 * positions, and each later row is joined with an .html and a .json file named after its id. A row
 * becomes a case only when the page exists and the JSON file opens. The folder search accepts a
 * directory only if it holds the manifest that loading reads first.
 */
#include "CorpusCase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

QList<CorpusCase> CorpusCase::load(const QString &corpusDir)
{
    QList<CorpusCase> cases;
    QFile manifest(corpusDir + QStringLiteral("/MANIFEST.tsv"));
    if (!manifest.open(QIODevice::ReadOnly))
        return cases;
    const QList<QByteArray> rows = manifest.readAll().split('\n');
    const QList<QByteArray> header = rows.value(0).split('\t');
    const int idColumn = header.indexOf("case_id");
    const int urlColumn = header.indexOf("url");
    const int stratumColumn = header.indexOf("stratum");
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> fields = rows[i].split('\t');
        // Also drops the empty piece that split leaves after a final newline. With the columns at
        // 0, 1 and 2 a row needs three fields.
        if (fields.size() <= qMax(idColumn, qMax(urlColumn, stratumColumn)))
            continue;
        CorpusCase entry;
        entry.id = QString::fromUtf8(fields[idColumn]);
        entry.url = QUrl(QString::fromUtf8(fields[urlColumn]));
        entry.hasSchemaRecipe = fields[stratumColumn] != "no-schema-recipe";
        entry.htmlPath = corpusDir + u'/' + entry.id + QStringLiteral(".html");
        QFile expected(corpusDir + u'/' + entry.id + QStringLiteral(".json"));
        if (!QFile::exists(entry.htmlPath) || !expected.open(QIODevice::ReadOnly))
            continue;
        entry.expected = QJsonDocument::fromJson(expected.readAll()).object();
        cases.append(entry);
    }
    return cases;
}

QString CorpusCase::find(const QString &startDir)
{
    QDir dir(startDir);
    // Tries at most six levels, `startDir` included.
    for (int up = 0; up < 6; ++up) {
        const QString candidate = dir.absoluteFilePath(QStringLiteral("../shared/corpus/recipe-pages"));
        if (QFile::exists(candidate + QStringLiteral("/MANIFEST.tsv")))
            return QDir::cleanPath(candidate);
        if (!dir.cdUp())
            break;
    }
    return {};
}

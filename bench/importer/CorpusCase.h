#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

// One saved page of the measuring corpus: the page, the address it was saved
// from, and the fields expected of it.
struct CorpusCase {
    QString id;
    QUrl url;
    QString htmlPath;
    QJsonObject expected;
    bool hasSchemaRecipe = false;

    // Reads MANIFEST.tsv of `corpusDir`; cases whose files are missing are skipped.
    static QList<CorpusCase> load(const QString &corpusDir);
    // The corpus in the shared folder beside the repository, looked for from
    // `startDir` upwards; empty when it is not there.
    static QString find(const QString &startDir);
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class SqliteDatabase;

// The baseline of the benchmark: the same rows read with SQL written by hand for each
// case, into plain structures, with no query description, conversion rules or queue.
namespace HandWrittenReads {

struct RecipeRow
{
    qint64 pk = 0;
    QByteArray id;
    double created = 0, modified = 0, opened = 0;
    QString name, url, summary, yield;
    qint64 preparationTime = 0, cookingTime = 0, openCount = 0;
    bool isFavorite = false;
    QList<QString> sectionTitles;
    QList<QString> ingredients;
    QList<QString> steps;
    QList<QString> categoryNames;
};

struct CategoryRow
{
    QByteArray id;
    QString name, imageInfo;
    QByteArray smartPredicate;
    qint64 colorHex = 0, count = 0;
};

// Every recipe with its sections, ingredients, steps and category names.
QList<RecipeRow> fullLoad(SqliteDatabase &database);
// Every stored category in order, the smart ones counted, then the two static counts.
QList<CategoryRow> categoryList(SqliteDatabase &database);
// The recipes with an ingredient that contains `term` (folded), with their children.
QList<RecipeRow> search(SqliteDatabase &database, const QString &term);
// The recipes that have, for every one of the folded terms, an ingredient containing it.
QList<RecipeRow> withAllIngredients(SqliteDatabase &database, const QStringList &foldedTerms);

} // namespace HandWrittenReads

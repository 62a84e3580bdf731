#include "SearchTextIndex.h"

#include <iterator>

namespace SearchTextIndex {

namespace {

// The texts are folded before they reach the tables, so the tokenizer must not fold
// again. The triggers name the folded columns of the new rows: generated columns are
// computed by the time an AFTER trigger runs. Removing the rows of deleted children
// matters: a later ingredient may get the key of a removed one.
const char *const schema[] = {
    "CREATE VIRTUAL TABLE RecipeNameSearch USING fts5(folded, tokenize = 'trigram case_sensitive 1')",
    "CREATE VIRTUAL TABLE IngredientTextSearch USING fts5(folded, tokenize = 'trigram case_sensitive 1')",
    "INSERT INTO RecipeNameSearch(rowid, folded) SELECT pk, nameFolded FROM RecipeEntity",
    "INSERT INTO IngredientTextSearch(rowid, folded) SELECT pk, textFolded FROM IngredientEntity",
    "CREATE TRIGGER RecipeNameSearch_inserted AFTER INSERT ON RecipeEntity BEGIN "
    "INSERT INTO RecipeNameSearch(rowid, folded) VALUES (NEW.pk, NEW.nameFolded); END",
    "CREATE TRIGGER RecipeNameSearch_renamed AFTER UPDATE OF name ON RecipeEntity "
    "WHEN OLD.nameFolded IS NOT NEW.nameFolded BEGIN "
    "DELETE FROM RecipeNameSearch WHERE rowid = OLD.pk; "
    "INSERT INTO RecipeNameSearch(rowid, folded) VALUES (NEW.pk, NEW.nameFolded); END",
    "CREATE TRIGGER RecipeNameSearch_deleted AFTER DELETE ON RecipeEntity BEGIN "
    "DELETE FROM RecipeNameSearch WHERE rowid = OLD.pk; END",
    "CREATE TRIGGER IngredientTextSearch_inserted AFTER INSERT ON IngredientEntity BEGIN "
    "INSERT INTO IngredientTextSearch(rowid, folded) VALUES (NEW.pk, NEW.textFolded); END",
    "CREATE TRIGGER IngredientTextSearch_changed AFTER UPDATE OF text ON IngredientEntity "
    "WHEN OLD.textFolded IS NOT NEW.textFolded BEGIN "
    "DELETE FROM IngredientTextSearch WHERE rowid = OLD.pk; "
    "INSERT INTO IngredientTextSearch(rowid, folded) VALUES (NEW.pk, NEW.textFolded); END",
    "CREATE TRIGGER IngredientTextSearch_deleted AFTER DELETE ON IngredientEntity BEGIN "
    "DELETE FROM IngredientTextSearch WHERE rowid = OLD.pk; END",
};

} // namespace

const char *const *statements()
{
    return schema;
}

std::size_t statementCount()
{
    return std::size(schema);
}

bool canLookUp(const QString &foldedNeedle)
{
    // The tokenizer counts characters as code points; a lone surrogate has none of its
    // own in UTF-8, and a NUL would end the phrase. Both stay with the scan.
    qsizetype characters = 0;
    for (qsizetype i = 0; i < foldedNeedle.size(); ++i) {
        const QChar c = foldedNeedle.at(i);
        if (c.isNull())
            return false;
        if (c.isHighSurrogate() && i + 1 < foldedNeedle.size() && foldedNeedle.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
        ++characters;
    }
    return characters >= 3;
}

QString phrase(const QString &foldedNeedle)
{
    QString quoted = foldedNeedle;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString recipeNameCondition()
{
    return QStringLiteral("e.pk IN (SELECT rowid FROM RecipeNameSearch WHERE RecipeNameSearch MATCH ?)");
}

QString ingredientTextCondition()
{
    return QStringLiteral(
        "e.pk IN (SELECT s.recipe FROM IngredientTextSearch AS x JOIN IngredientEntity AS i ON i.pk = x.rowid "
        "JOIN IngredientSectionEntity AS s ON s.pk = i.section WHERE x.folded MATCH ?)");
}

} // namespace SearchTextIndex

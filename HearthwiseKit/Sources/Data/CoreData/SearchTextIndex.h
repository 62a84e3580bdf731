#pragma once

#include <QString>

// The store's full-text index of the folded texts that name-or-ingredient search
// reads: one trigram table for recipe names (rowid = recipe key) and one for
// ingredient lines (rowid = ingredient key). Triggers keep both in step inside
// the transaction that changes the recipe, so the index never lags a commit.
// A trigram phrase matches exactly the texts that contain it, so an indexed
// condition selects the same recipes as instr() over the folded column.
namespace SearchTextIndex {

// The statements that create the tables and triggers and index the stored texts.
const char *const *statements();
std::size_t statementCount();

// True when a folded needle can be looked up in the index: at least three
// characters (a trigram), and none the phrase syntax cannot carry.
bool canLookUp(const QString &foldedNeedle);

// The bound value of a MATCH: the needle as one quoted phrase.
QString phrase(const QString &foldedNeedle);

// Conditions over the recipe alias "e", each with one parameter for phrase().
QString recipeNameCondition();
QString ingredientTextCondition();

} // namespace SearchTextIndex

#pragma once

#include "Model/QueryPredicate.h"
#include "TokenSearch/SearchToken.h"

#include <QList>
#include <QString>

// The two store queries of one search: the text and the tokens of the search field
// turned into conditions. The texts stay values of the predicates, never query text.
namespace SearchQuery {

// The text without the spaces and tabs at its ends (line breaks stay); it only
// decides whether there is a text condition.
QString trimmed(const QString &text);

// The recipes whose name or any ingredient line contains the text as typed (ignoring
// case and diacritics), filed in a category of each category token's exact name.
// Without any condition: none.
QueryPredicate recipePredicate(const QString &text, const QList<SearchToken> &tokens);

// The categories to offer as tokens: their name contains the text, and no token
// has that exact name. None for a text of only spaces and tabs.
QueryPredicate suggestionPredicate(const QString &text, const QList<SearchToken> &tokens);

} // namespace SearchQuery

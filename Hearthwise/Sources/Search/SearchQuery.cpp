/*
 * Builds the store predicates for the search screen from the typed text and the tokens, keeping no
 * state. Trimming only decides whether there is any text to search for; the predicates receive the
 * text as typed, outer spaces included.
 */
#include "Search/SearchQuery.h"

namespace SearchQuery {

namespace {

bool isTrimmed(QChar c)
{
    // Only spaces and tabs count as blank, so a line break is text.
    return c == u' ' || c == u'\t';
}

} // namespace

QString trimmed(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text.at(start)))
        ++start;
    while (end > start && isTrimmed(text.at(end - 1)))
        --end;
    // For a space and a tab both ends meet at 2, giving an empty string.
    return text.mid(start, end - start);
}

QueryPredicate recipePredicate(const QString &text, const QList<SearchToken> &tokens)
{
    QList<QueryPredicate> conditions;
    if (!trimmed(text).isEmpty())
        conditions.append(QueryPredicate::Compound{QueryPredicate::CompoundType::or_,
            {QueryPredicate::NameContains{text}, QueryPredicate::IngredientTextContains{text}}});
    for (const SearchToken &token : tokens) {
        // Ingredient tokens are part of the field's vocabulary but select nothing.
        if (token.kind == SearchToken::Kind::category)
            conditions.append(QueryPredicate::CategoryNamed{token.text});
    }
    // Blank text with only ingredient tokens ends here and finds no recipes.
    if (conditions.isEmpty())
        return QueryPredicate::constant(false);
    return QueryPredicate::compound(QueryPredicate::CompoundType::and_, conditions);
}

QueryPredicate suggestionPredicate(const QString &text, const QList<SearchToken> &tokens)
{
    if (trimmed(text).isEmpty())
        return QueryPredicate::constant(false);
    // Takes tokens of every kind, so an ingredient token also hides a category of the same name.
    QStringList used;
    for (const SearchToken &token : tokens)
        used.append(token.text);
    return QueryPredicate::compound(QueryPredicate::CompoundType::and_,
        {QueryPredicate::NameContains{text},
            QueryPredicate::compound(QueryPredicate::CompoundType::not_, {QueryPredicate::NameIn{used}})});
}

} // namespace SearchQuery

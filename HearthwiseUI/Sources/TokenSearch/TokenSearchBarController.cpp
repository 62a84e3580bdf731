/*
 * Synchronises a search field with an owner that holds the real text and tokens. Owner values
 * arrive through the setters and are pushed into the field; user edits change the field first and
 * are then reported by signals, leaving the stored owner values alone until the owner writes them
 * back. Three token lists make this work: the owner's, the one last applied, and the one the field
 * shows.
 */
#include "TokenSearch/TokenSearchBarController.h"

namespace {

QVariantList toVariants(const QList<SearchToken> &tokens)
{
    QVariantList result;
    for (const SearchToken &token : tokens)
        result.append(token.toVariantMap());
    return result;
}

} // namespace

TokenSearchBarController::TokenSearchBarController(QObject *parent)
    : QObject(parent)
{
}

void TokenSearchBarController::setSearchText(const QString &text)
{
    const bool changed = text != m_searchText;
    m_searchText = text;
    // A field that never had a text counts as different, so the first update
    // writes the owner's text (the empty text included).
    if (!m_fieldHasText || m_fieldText != text)
        setFieldText(text);
    if (changed)
        emit searchTextChanged();
}

QVariantList TokenSearchBarController::tokens() const
{
    return toVariants(m_bound);
}

void TokenSearchBarController::setTokens(const QVariantList &tokens)
{
    QList<SearchToken> list;
    for (const QVariant &value : tokens) {
        // Entries that cannot be decoded are dropped: of three entries with one unknown kind, two
        // tokens remain.
        if (const std::optional<SearchToken> token = SearchToken::fromVariant(value))
            list.append(*token);
    }
    setTokenList(list);
}

void TokenSearchBarController::setTokenList(const QList<SearchToken> &tokens)
{
    const bool changed = tokens != m_bound;
    // Assigned even when equal, since equal tokens may still spell their text with different code
    // points.
    m_bound = tokens;
    if (changed)
        emit tokensChanged();
    if (m_applied == m_bound)
        return;
    m_applied = m_bound;
    applyTokenList();
}

void TokenSearchBarController::applyTokenList()
{
    // Positions must rise from 0: each step leaves the field at least one token longer than its
    // position, so an append lands in the right place and the field never ends up too short.
    for (qsizetype i = 0; i < m_applied.size(); ++i)
        placeToken(i, m_applied.at(i));
    const qsizetype extra = m_field.tokens().size() - m_applied.size();
    // With A, B shown and only B wanted, inserting gives B, A, B, and the last two are removed
    // here.
    if (extra > 0)
        m_field.remove(m_applied.size(), extra);
    // setTokenList has just made these lists the same, so this report serves cancel, which empties
    // only the applied one.
    if (m_bound != m_applied)
        writeTokens(m_applied);
}

void TokenSearchBarController::placeToken(qsizetype position, const SearchToken &wanted)
{
    const QList<SearchToken> &field = m_field.tokens();
    if (field.size() <= position) {
        m_field.append(wanted);
        return;
    }
    if (field.at(position) == wanted)
        return;
    // The differing token moves right; the trim after the last position takes
    // off whatever was pushed past the end.
    m_field.insert(position, wanted);
}

void TokenSearchBarController::beginEditing()
{
    setShowsCancelButton(true);
}

void TokenSearchBarController::endEditing()
{
    setShowsCancelButton(false);
}

void TokenSearchBarController::editText(const QString &text)
{
    // Stored before reporting, so when the owner writes the same text back, setSearchText finds
    // the field up to date and does not signal it again.
    setFieldText(text);
    readBack(text);
}

void TokenSearchBarController::removeFieldToken(int position)
{
    // Checked here because the model only asserts its range.
    if (position < 0 || position >= m_field.tokens().size())
        return;
    m_field.remove(position);
    readBack(m_fieldText);
}

void TokenSearchBarController::search()
{
    emit resignFocus();
    setShowsCancelButton(false);
}

void TokenSearchBarController::cancel()
{
    emit resignFocus();
    setShowsCancelButton(false);
    setFieldText(QString());
    if (!m_searchText.isEmpty())
        emit searchTextEdited(QString());
    // With nothing to place, applying trims every token from the field and reports an empty list
    // if the owner still holds tokens.
    m_applied.clear();
    applyTokenList();
}

void TokenSearchBarController::readBack(const QString &text)
{
    if (m_navigationBar || m_searchText != text)
        emit searchTextEdited(text);
    if (m_bound != m_field.tokens())
        writeTokens(m_field.tokens());
}

void TokenSearchBarController::writeTokens(const QList<SearchToken> &tokens)
{
    emit tokensEdited(toVariants(tokens));
}

void TokenSearchBarController::setFieldText(const QString &text)
{
    // Set even when the text is equal, so an initial empty text also counts as written.
    m_fieldHasText = true;
    if (text == m_fieldText)
        return;
    m_fieldText = text;
    emit fieldTextChanged();
}

void TokenSearchBarController::setShowsCancelButton(bool shows)
{
    if (shows == m_showsCancelButton)
        return;
    m_showsCancelButton = shows;
    emit showsCancelButtonChanged();
}

#pragma once

#include "TokenSearch/SearchFieldTokens.h"
#include "TokenSearch/SearchToken.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Keeps a search field's text and tokens in step with its owner's. The owner
// holds both: bind `searchText` and `tokens` (a list of {text, kind}) and write
// them back in `onSearchTextEdited` and `onTokensEdited`.
//
// Owner to field: only a real change of the owner's list (against the list last
// applied) is applied, position by position: a differing token is pushed right
// by inserting the wanted one before it, and what was pushed past the end is
// trimmed, so tokens that stay keep their place. Field to owner: every edit of
// the field reports its text and tokens when they differ from the owner's.
//
// In the navigation-bar form every edit reports the text, also when it is
// equal or empty, and the tokens when they differ.
class TokenSearchBarController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QVariantList tokens READ tokens WRITE setTokens NOTIFY tokensChanged)
    Q_PROPERTY(bool navigationBar MEMBER m_navigationBar NOTIFY navigationBarChanged)
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY fieldTextChanged)
    Q_PROPERTY(SearchFieldTokens *fieldTokens READ fieldTokens CONSTANT)
    Q_PROPERTY(bool showsCancelButton READ showsCancelButton NOTIFY showsCancelButtonChanged)

public:
    explicit TokenSearchBarController(QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QVariantList tokens() const;
    void setTokens(const QVariantList &tokens);
    // The owner's token list as C++ values (the same as `tokens`).
    QList<SearchToken> tokenList() const { return m_bound; }
    void setTokenList(const QList<SearchToken> &tokens);

    QString fieldText() const { return m_fieldText; }
    SearchFieldTokens *fieldTokens() { return &m_field; }
    bool showsCancelButton() const { return m_showsCancelButton; }

    // What the field reports.
    Q_INVOKABLE void beginEditing();
    Q_INVOKABLE void endEditing();
    Q_INVOKABLE void editText(const QString &text);
    // The user deleted the field's token at `position` (its close mark, or
    // backspace at the start of the text).
    Q_INVOKABLE void removeFieldToken(int position);
    Q_INVOKABLE void search();
    Q_INVOKABLE void cancel();

signals:
    void searchTextChanged();
    void tokensChanged();
    void navigationBarChanged();
    void fieldTextChanged();
    void showsCancelButtonChanged();
    void searchTextEdited(const QString &text);
    void tokensEdited(const QVariantList &tokens);
    // The field should give up the keyboard focus.
    void resignFocus();

private:
    void applyTokenList();
    void placeToken(qsizetype position, const SearchToken &wanted);
    void readBack(const QString &text);
    void writeTokens(const QList<SearchToken> &tokens);
    void setFieldText(const QString &text);
    void setShowsCancelButton(bool shows);

    QString m_searchText;
    QList<SearchToken> m_bound;
    QList<SearchToken> m_applied;
    SearchFieldTokens m_field;
    QString m_fieldText;
    bool m_fieldHasText = false;
    bool m_showsCancelButton = false;
    bool m_navigationBar = false;
};

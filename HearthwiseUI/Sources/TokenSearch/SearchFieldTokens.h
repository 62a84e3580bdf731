#pragma once

#include "TokenSearch/SearchToken.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The tokens shown in the search field, in their order; the field's delegates
// show each token's symbol and text. Changed token by token, so a token that
// stays keeps its delegate.
class SearchFieldTokens : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The token search bar makes its field's tokens")

public:
    enum Role { TextRole = Qt::UserRole + 1, KindRole, SystemImageRole };

    explicit SearchFieldTokens(QObject *parent = nullptr);

    const QList<SearchToken> &tokens() const { return m_tokens; }
    void insert(qsizetype position, const SearchToken &token);
    void append(const SearchToken &token) { insert(m_tokens.size(), token); }
    void remove(qsizetype position, qsizetype count = 1);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<SearchToken> m_tokens;
};

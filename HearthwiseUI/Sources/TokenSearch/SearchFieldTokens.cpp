/*
 * Exposes an ordered token list to QML as a flat, read-only list model. The list changes only
 * through insertion and removal, each announced to the views around the actual change, so
 * delegates of other rows survive.
 */
#include "TokenSearch/SearchFieldTokens.h"

SearchFieldTokens::SearchFieldTokens(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SearchFieldTokens::insert(qsizetype position, const SearchToken &token)
{
    Q_ASSERT(position >= 0 && position <= m_tokens.size());
    beginInsertRows({}, int(position), int(position));
    m_tokens.insert(position, token);
    endInsertRows();
}

void SearchFieldTokens::remove(qsizetype position, qsizetype count)
{
    // An empty removal must stop here, as its last row would come before its first.
    if (count <= 0)
        return;
    Q_ASSERT(position >= 0 && position + count <= m_tokens.size());
    // The last row is inclusive: position 2 with count 3 announces rows 2 to 4.
    beginRemoveRows({}, int(position), int(position + count - 1));
    m_tokens.remove(position, count);
    endRemoveRows();
}

int SearchFieldTokens::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tokens.size());
}

QVariant SearchFieldTokens::data(const QModelIndex &index, int role) const
{
    // Rejects invalid or out-of-range indexes before the list is accessed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SearchToken &token = m_tokens.at(index.row());
    switch (role) {
    case TextRole:
        return token.text;
    case KindRole:
        return token.kindRawValue();
    case SystemImageRole:
        return token.systemImage();
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchFieldTokens::roleNames() const
{
    return {{TextRole, "text"}, {KindRole, "kind"}, {SystemImageRole, "systemImage"}};
}

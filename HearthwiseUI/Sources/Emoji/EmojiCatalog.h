#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The emoji offered by the emoji grid, one row per group of the Unicode emoji
// list ("Smileys & Emotion", "Food & Drink", ...) in the list's order. The list
// is data kept with the module (Sources/Emoji/emoji-list.txt).
class EmojiCatalog : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { NameRole = Qt::UserRole + 1, EmojiRole };

    struct Group
    {
        QString name;
        QStringList subgroups;
        QStringList emoji;
    };

    explicit EmojiCatalog(QObject *parent = nullptr);

    // Reads the list's text form: "group\tNAME", "subgroup\tNAME" and lines of
    // space-separated emoji; '#' starts a comment line.
    static QList<Group> parse(const QString &text);
    // The groups of the list kept with the module, read once per process.
    static const QList<Group> &groups();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

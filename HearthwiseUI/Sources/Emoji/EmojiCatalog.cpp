/*
 * Parses the emoji list from the module's resources into groups and serves them as a flat,
 * read-only model. The parsed list is shared by all instances and built on first use, so the model
 * has no loading state and emits no resets.
 */
#include "Emoji/EmojiCatalog.h"

#include "Logging/ProgramLoggers.h"

#include <QFile>

EmojiCatalog::EmojiCatalog(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<EmojiCatalog::Group> EmojiCatalog::parse(const QString &text)
{
    QList<Group> result;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("group\t"))) {
            // Takes everything after the first tab, so a name keeps its spaces and any later tabs.
            result.append(Group{line.section(QLatin1Char('\t'), 1), {}, {}});
        } else if (result.isEmpty()) {
            continue; // emoji or a subgroup before any group: not part of the list's shape
        } else if (line.startsWith(QLatin1String("subgroup\t"))) {
            // Only the subgroup's name is kept. The emoji lines after it go into the group's
            // single list, with no link back to the subgroup.
            result.last().subgroups << line.section(QLatin1Char('\t'), 1);
        } else {
            result.last().emoji << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    return result;
}

const QList<EmojiCatalog::Group> &EmojiCatalog::groups()
{
    // A static local is initialised once, even with several threads calling. An unreadable file
    // therefore leaves the list empty for the rest of the process, and is logged once.
    static const QList<Group> list = [] {
        QFile file(QStringLiteral(":/HearthwiseUI/Sources/Emoji/emoji-list.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            ProgramLoggers::kit().error("Emoji list not readable: " + file.errorString().toStdString(), Scrivano::Category::ui);
            return QList<Group>{};
        }
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return list;
}

int EmojiCatalog::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(groups().size());
}

QVariant EmojiCatalog::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, those of another model and rows past the end, which keeps the
    // at() below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Group &group = groups().at(index.row());
    switch (role) {
    case NameRole:
        return group.name;
    case EmojiRole:
        return group.emoji;
    default:
        return {};
    }
}

QHash<int, QByteArray> EmojiCatalog::roleNames() const
{
    return {{NameRole, "name"}, {EmojiRole, "emoji"}};
}

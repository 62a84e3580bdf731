/*
 * Turns recipe sections into list rows and serves them to QML by role. setSections() builds the
 * complete new list and leaves the comparison with the old rows to replaceRows().
 */
#include "Recipe/IngredientsViewModel.h"

#include "Coding/UuidText.h"

void IngredientsViewModel::setSections(const QList<Recipe::IngredientSection> &sections)
{
    QList<SectionViewModel> next;
    for (const Recipe::IngredientSection &section : sections)
        next.append({section.id, section.title, section.list});
    replaceRows(next);
}

QVariant IngredientsViewModel::data(const QModelIndex &index, int role) const
{
    const SectionViewModel *row = rowAt(index);
    // An index without a row gives an invalid QVariant, as does an unknown role.
    if (!row)
        return {};
    const SectionViewModel &section = *row;
    switch (role) {
    case SectionIdRole:
        return UuidText::toText(section.id);
    case TitleRole:
        // A section without a title reads as an empty string, so QML gets a string either way.
        return section.title.value_or(QString());
    case LinesRole: {
        QStringList lines;
        for (const auto &ingredient : section.ingredientList)
            lines.append(QStringLiteral("- ") + ingredient.text);
        return lines;
    }
    }
    return {};
}

QHash<int, QByteArray> IngredientsViewModel::roleNames() const
{
    return {{SectionIdRole, "sectionId"}, {TitleRole, "title"}, {LinesRole, "lines"}};
}

/*
 * Stores the chosen categories handed over by QML and joins their names into one line. Names keep
 * the order of the list, without sorting or removing repeats, and an empty selection gives an
 * empty text.
 */
#include "Categories/RecipeCategoryPicker.h"

#include "Categories/CategoryValues.h"

#include <QLocale>

RecipeCategoryPicker::RecipeCategoryPicker(QObject *parent) : QObject(parent) {}

void RecipeCategoryPicker::setSelectedValue(const QVariant &value)
{
    const QList<RecipeCategory> selected = CategoryValues::unwrapList(value);
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

QString RecipeCategoryPicker::summary(const QList<RecipeCategory> &selected, const QLocale &locale)
{
    QStringList names;
    names.reserve(selected.size());
    for (const RecipeCategory &category : selected)
        names.append(category.name);
    return locale.createSeparatedList(names);
}

/*
 * Keeps a recipe's ingredients as flat rows for editing and rebuilds the sections from them for
 * saving. Loading flattens the sections but remembers their ids, titles and whether they were
 * empty; from then on each row's section id alone decides where it belongs. Adding and moving rows
 * assign that id, and saving groups neighbouring rows that share it, so row order and section ids
 * must stay in step.
 */
#include "IngredientRowsModel.h"

#include "Coding/UuidText.h"

#include <algorithm>

IngredientRowsModel::IngredientRowsModel(QObject *parent)
    : EditorRowList([](const EditorIngredientRow &row) { return row.ingredient.id; }, parent)
{
}

QVariant IngredientRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case RowIdRole:
        return UuidText::toText(row.ingredient.id);
    case Qt::DisplayRole:
    case TextRole:
        return row.text;
    case IsNewRole:
        return row.isNew;
    case SectionTitleRole:
        return sectionTitleAt(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> IngredientRowsModel::roleNames() const
{
    return {{RowIdRole, "rowId"}, {TextRole, "lineText"}, {IsNewRole, "isNew"}, {SectionTitleRole, "sectionTitle"}};
}

void IngredientRowsModel::load(const QList<Recipe::IngredientSection> &sections)
{
    QList<Row> rows;
    m_sections.clear();
    for (const Recipe::IngredientSection &section : sections) {
        m_sections.append({section.id, section.title, section.list.isEmpty()});
        for (const auto &ingredient : section.list)
            rows.append({ingredient, ingredient.text, false, section.id});
    }
    replaceAll(rows);
}

// Accepts a position one past the last row, as when appending. The row before decides first, then
// the row now at that position, and only an empty list falls back to the remembered sections.
QUuid IngredientRowsModel::sectionForNewRowAt(int row) const
{
    if (row > 0)
        return m_rows.at(row - 1).sectionId;
    if (row < m_rows.size())
        return m_rows.at(row).sectionId;
    // The first row of a list without rows: the first section that holds no rows now.
    if (!m_sections.isEmpty())
        return m_sections.constLast().id;
    return m_defaultSection;
}

void IngredientRowsModel::appendNew()
{
    const int position = int(m_rows.size());
    append({Recipe::IngredientSection::Ingredient(QString()), QString(), true, sectionForNewRowAt(position)});
}

bool IngredientRowsModel::move(const QList<int> &sources, int destination)
{
    // Positions shift during the move, so the moved rows are remembered by ingredient id and found
    // again afterwards.
    QList<QUuid> moved;
    for (int source : sources) {
        if (source >= 0 && source < m_rows.size())
            moved.append(m_rows.at(source).ingredient.id);
    }
    if (!moveRows(sources, destination))
        return false;
    // A moved row joins the section it now lies in.
    for (int row = 0; row < m_rows.size(); ++row) {
        // Rows are visited from the top, so a moved block passes its new section downwards: when A
        // and B land below C, A takes C's section and B then takes it from A.
        if (moved.contains(m_rows.at(row).ingredient.id)) {
            const int neighbour = row > 0 ? row - 1 : row + 1;
            if (neighbour < m_rows.size() && !moved.contains(m_rows.at(neighbour).ingredient.id))
                m_rows[row].sectionId = m_rows.at(neighbour).sectionId;
            else if (row > 0)
                m_rows[row].sectionId = m_rows.at(row - 1).sectionId;
        }
    }
    // Rows that did not move can also become, or stop being, the first of their section, so the
    // titles of the whole list are announced.
    titlesChanged();
    return true;
}

QList<Recipe::IngredientSection> IngredientRowsModel::sections() const
{
    QList<Recipe::IngredientSection> result;
    QList<QUuid> used;
    for (const Row &row : m_rows) {
        // A new section starts wherever the section id changes. Rows in sections 1, 1, 2, 1 give
        // three sections; the third has a fresh id, different on each call, but still the title of
        // section 1.
        if (used.isEmpty() || used.constLast() != row.sectionId) {
            Recipe::IngredientSection section;
            // A section split in two by a move keeps its id on its first part only.
            section.id = used.contains(row.sectionId) ? QUuid::createUuid() : row.sectionId;
            const auto loaded = std::find_if(m_sections.cbegin(), m_sections.cend(),
                                             [&row](const Section &s) { return s.id == row.sectionId; });
            section.title = loaded != m_sections.cend() ? loaded->title : std::nullopt;
            // The row's own id is recorded, not the fresh one, because the next row is compared
            // with it to continue the run.
            used.append(row.sectionId);
            result.append(section);
        }
        Recipe::IngredientSection::Ingredient ingredient = row.ingredient;
        if (row.text != ingredient.text) {
            // The user rewrote the line: its parts no longer describe it.
            ingredient.name.reset();
            ingredient.amount.reset();
            ingredient.measureUnit.reset();
            ingredient.text = row.text;
        }
        result.last().list.append(ingredient);
    }
    // Sections that were loaded without ingredients stay, after the section they followed.
    for (int i = 0; i < m_sections.size(); ++i) {
        if (!m_sections.at(i).loadedEmpty)
            continue;
        // The nearest earlier section still in the result sets the place; with none left, the
        // empty section goes first. Empty sections already inserted count too: after A with rows,
        // empty B goes to 1 and empty C follows it at 2.
        qsizetype at = 0;
        for (int before = i - 1; before >= 0; --before) {
            const QUuid previous = m_sections.at(before).id;
            const auto found = std::find_if(result.cbegin(), result.cend(),
                                            [&previous](const auto &s) { return s.id == previous; });
            if (found != result.cend()) {
                at = std::distance(result.cbegin(), found) + 1;
                break;
            }
        }
        Recipe::IngredientSection empty;
        empty.id = m_sections.at(i).id;
        empty.title = m_sections.at(i).title;
        result.insert(at, empty);
    }
    if (result.isEmpty()) {
        // A recipe always has one section, even without ingredients.
        Recipe::IngredientSection section;
        // The same default id is used for new rows when no section was loaded, so the section
        // keeps its id whether or not it has rows.
        section.id = m_defaultSection;
        result.append(section);
    }
    return result;
}

void IngredientRowsModel::setText(int row, const QString &text)
{
    if (!isRow(row) || m_rows.at(row).text == text)
        return;
    m_rows[row].text = text;
    changed(row, {TextRole});
}

void IngredientRowsModel::tookFocus(int row)
{
    if (!isRow(row) || !m_rows.at(row).isNew)
        return;
    m_rows[row].isNew = false;
    changed(row, {IsNewRole});
}

// The row must exist. A section split into two runs shows its title above both.
QString IngredientRowsModel::sectionTitleAt(int row) const
{
    const QUuid sectionId = m_rows.at(row).sectionId;
    if (row > 0 && m_rows.at(row - 1).sectionId == sectionId)
        return {};
    for (const Section &section : m_sections) {
        if (section.id == sectionId)
            return section.title.value_or(QString());
    }
    return {};
}

void IngredientRowsModel::titlesChanged()
{
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {SectionTitleRole});
}

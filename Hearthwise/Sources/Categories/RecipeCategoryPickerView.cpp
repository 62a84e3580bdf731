/*
 * Holds the offered and the ticked categories and turns row actions into edits of those two lists.
 * Values from the owner enter through the setters, which drop an equal value and otherwise emit
 * just the matching Changed signal. User actions change the same state and then also emit an
 * Edited signal with the new value. An owner that writes an edited value straight back therefore
 * meets an equal list and the exchange ends there. The check marks are computed from the ticked
 * list on request, so a change to it has to be followed by a refresh of the rows.
 */
#include "Categories/RecipeCategoryPickerView.h"

#include "Categories/CategoryValues.h"
#include "Categories/LogicalTypeTexts.h"
#include "Coding/UuidText.h"
#include "Localization/L10n.h"

namespace {

// Gives the first match at or after from, or -1. Starting past 0 lets applyOptions() leave out the
// rows it has already settled.
qsizetype indexOfId(const QList<RecipeCategory> &list, const QUuid &id, qsizetype from = 0)
{
    for (qsizetype i = from; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

RecipeCategoryPickerView::RecipeCategoryPickerView(QObject *parent)
    : QAbstractListModel(parent), m_screenView(QStringLiteral("Category Selector"), QStringLiteral("View"))
{
    // The count follows the model's own row signals, so code that changes m_options has to go
    // through the begin/end calls. Moves keep the count and need no connection.
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecipeCategoryPickerView::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecipeCategoryPickerView::countChanged);
}

int RecipeCategoryPickerView::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant RecipeCategoryPickerView::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, which keeps the at() below within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecipeCategory &category = m_options.at(index.row());
    switch (role) {
    case CategoryIdRole: return UuidText::toText(category.id);
    case Qt::DisplayRole:
    case NameRole: return category.name;
    case IsSmartRole: return category.smartType.has_value();
    case IsCheckedRole: return isChecked(category);
    case CanDeleteRole: return !category.isStatic();
    case CategoryRole: return CategoryValues::wrap(category);
    default: return {};
    }
}

QHash<int, QByteArray> RecipeCategoryPickerView::roleNames() const
{
    return {{CategoryIdRole, "categoryId"}, {NameRole, "name"},           {IsSmartRole, "isSmart"},
            {IsCheckedRole, "isChecked"},   {CanDeleteRole, "canDelete"}, {CategoryRole, "category"}};
}

void RecipeCategoryPickerView::setOptions(const QList<RecipeCategory> &options)
{
    if (options == m_options)
        return;
    applyOptions(options);
    emit optionsChanged();
}

void RecipeCategoryPickerView::setOptionsValue(const QVariant &value)
{
    setOptions(CategoryValues::unwrapList(value));
}

void RecipeCategoryPickerView::applyOptions(const QList<RecipeCategory> &target)
{
    // Row by row, so rows that stay keep their delegates.
    for (qsizetype i = 0; i < target.size(); ++i) {
        // Rows before i already match the target, so the search starts at i and a hit is never
        // above it. From [A, B, C] to [C, A]: C is found at 2 and moved to 0, giving [C, A, B]; A
        // is already at 1; B is left for the removal at the end. An id that occurs twice in the
        // target gets two rows.
        const qsizetype found = indexOfId(m_options, target.at(i).id, i);
        if (found < 0) {
            beginInsertRows({}, int(i), int(i));
            m_options.insert(i, target.at(i));
            endInsertRows();
            continue;
        }
        if (found != i) {
            // The row moves up here (found > i), so the destination is simply i, without the extra
            // 1 that move() needs for moves down.
            beginMoveRows({}, int(found), int(found), {}, int(i));
            m_options.move(found, i);
            endMoveRows();
        }
        // The same id may come with a new name or other fields. No role list is given, so views
        // reread all roles, the check mark included.
        if (!(m_options.at(i) == target.at(i))) {
            m_options[i] = target.at(i);
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    // Each pass leaves one settled row, so what lies beyond target.size() is rows the target no
    // longer has.
    if (m_options.size() > target.size()) {
        beginRemoveRows({}, int(target.size()), int(m_options.size() - 1));
        m_options.resize(target.size());
        endRemoveRows();
    }
}

void RecipeCategoryPickerView::setSelected(const QList<RecipeCategory> &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // Check marks are not stored per row, so all rows are announced as changed, limited to the one
    // role.
    refreshChecks();
    emit selectedChanged();
}

void RecipeCategoryPickerView::setSelectedValue(const QVariant &value)
{
    setSelected(CategoryValues::unwrapList(value));
}

void RecipeCategoryPickerView::refreshChecks()
{
    // An empty model has no first or last index to report.
    if (!m_options.isEmpty())
        emit dataChanged(index(0), index(int(m_options.size() - 1)), {IsCheckedRole});
}

bool RecipeCategoryPickerView::isChecked(const RecipeCategory &category) const
{
    return m_selected.contains(category);
}

void RecipeCategoryPickerView::setCompoundTypes(const QVariantList &types)
{
    if (types == m_compoundTypes)
        return;
    m_compoundTypes = types;
    emit compoundTypesChanged();
}

void RecipeCategoryPickerView::setCompound(int compound)
{
    if (compound == m_compound)
        return;
    m_compound = compound;
    emit compoundChanged();
}

QString RecipeCategoryPickerView::compoundTitle() const
{
    return LogicalTypeTexts::title(quint64(m_compound));
}

QString RecipeCategoryPickerView::compoundDescription() const
{
    return LogicalTypeTexts::categoryPickerDescription(quint64(m_compound));
}

QVariantList RecipeCategoryPickerView::compoundChoices() const
{
    QVariantList choices;
    for (const QVariant &type : m_compoundTypes) {
        const int raw = type.toInt();
        choices.append(QVariantMap{{QStringLiteral("rawValue"), raw},
                                   {QStringLiteral("title"), LogicalTypeTexts::title(quint64(raw))}});
    }
    return choices;
}

void RecipeCategoryPickerView::setHasAddOption(bool value)
{
    if (value == m_hasAddOption)
        return;
    m_hasAddOption = value;
    emit hasAddOptionChanged();
}

QString RecipeCategoryPickerView::deletionTitle() const
{
    if (!m_pendingDeletion)
        return {};
    // Looked up by id on each call, because rows can move between the request and the answer. If
    // the category has gone, the title is built with an empty name.
    const qsizetype row = indexOfId(m_options, *m_pendingDeletion);
    const QString name = row < 0 ? QString() : m_options.at(row).name;
    return L10n::Localizable::Featured::RecipeCategory::DeleteCategoryConfirm::title(name);
}

QList<RecipeCategory> RecipeCategoryPickerView::toggled(const QList<RecipeCategory> &selected,
                                                       const QList<RecipeCategory> &options,
                                                       const RecipeCategory &category)
{
    QList<RecipeCategory> result = selected;
    const qsizetype ticked = indexOfId(result, category.id);
    if (ticked >= 0) {
        result.removeAt(ticked);
        return result;
    }
    // The position counts all options, not just the ticked ones. With options [A, B, C, D] and [A,
    // D] ticked, B has position 1, which is below 2, and gives [A, B, D]. With only [A] ticked, D
    // has position 3 and is appended.
    const qsizetype position = indexOfId(options, category.id);
    // A category that is not offered leaves the selection as it was.
    if (position < 0)
        return result;
    if (position < result.size())
        result.insert(position, category);
    else
        result.append(category);
    return result;
}

void RecipeCategoryPickerView::tap(int row)
{
    if (row < 0 || row >= m_options.size())
        return;
    const RecipeCategory &category = m_options.at(row);
    // Smart categories pick their recipes by rules; nobody files a recipe in them.
    if (category.smartType.has_value())
        return;
    // toggled() has finished before a signal goes out, so the category reference into m_options is
    // no longer used when a handler might replace that list.
    setSelected(toggled(m_selected, m_options, category));
    emit selectedEdited(selectedValue());
}

void RecipeCategoryPickerView::chooseCompound(int rawValue)
{
    if (rawValue == m_compound)
        return;
    setCompound(rawValue);
    emit compoundEdited(rawValue);
}

bool RecipeCategoryPickerView::canDelete(int row) const
{
    // The range is tested first, so a stale row number from QML yields false instead of reaching
    // at().
    return row >= 0 && row < m_options.size() && !m_options.at(row).isStatic();
}

void RecipeCategoryPickerView::requestDeletion(int row)
{
    if (!canDelete(row))
        return;
    // Keeps the id, not the row, so a reorder while the question is open cannot redirect the
    // deletion. A second request replaces the first.
    m_pendingDeletion = m_options.at(row).id;
    emit deletionChanged();
}

void RecipeCategoryPickerView::confirmDeletion()
{
    if (!m_pendingDeletion)
        return;
    // Cleared before the signal, so handlers already see no pending deletion and a repeated
    // confirmation does nothing.
    const QUuid id = *std::exchange(m_pendingDeletion, std::nullopt);
    emit deletionChanged();
    // The options may have changed since the request; if the category is gone, just the pending
    // state ends.
    const qsizetype row = indexOfId(m_options, id);
    if (row < 0)
        return;
    beginRemoveRows({}, int(row), int(row));
    m_options.removeAt(row);
    endRemoveRows();
    emit optionsChanged();
    emit optionsEdited(optionsValue());
    // A deleted category cannot stay ticked: the owner would file recipes in it.
    QList<RecipeCategory> selected = m_selected;
    // Works on a copy: setSelected() compares with m_selected and would return early, without
    // signals, had that list been changed in place. Nothing is emitted when the category was not
    // ticked.
    if (selected.removeIf([&id](const RecipeCategory &c) { return c.id == id; }) > 0) {
        setSelected(selected);
        emit selectedEdited(selectedValue());
    }
}

void RecipeCategoryPickerView::cancelDeletion()
{
    if (!m_pendingDeletion)
        return;
    m_pendingDeletion.reset();
    emit deletionChanged();
}

void RecipeCategoryPickerView::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_options.size() || to >= m_options.size())
        return;
    // Qt wants the row before which the moved one lands, counted before the move, while
    // QList::move() takes the final index. Moving 1 to 3 passes 4 here; moving 3 to 1 passes 1. Qt
    // refuses a move onto itself, hence the from == to test above.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_options.move(from, to);
    endMoveRows();
    emit optionsChanged();
    emit optionsEdited(optionsValue());
}

void RecipeCategoryPickerView::setNewCategory(const QVariant &category)
{
    m_newCategory = CategoryValues::unwrap(category);
}

void RecipeCategoryPickerView::addSheetClosed()
{
    if (!m_newCategory)
        return;
    // Emptied before the signal, so a second close reports nothing. Without the add option the
    // category is dropped. No row is inserted here; it appears once the owner sets options that
    // contain it.
    const RecipeCategory category = *std::exchange(m_newCategory, std::nullopt);
    if (m_hasAddOption)
        emit categoryAdded(CategoryValues::wrap(category));
}

void RecipeCategoryPickerView::appeared()
{
    m_screenView.contentDidAppear();
}

/*
 * Serves the editor's step rows to QML and applies the edits made to them. load() turns a recipe's
 * steps into rows in one replacement, appendNew() adds a blank one, and the setters change a
 * single row in place. The row setters ignore an index that is no row, and after a change they
 * name just the roles affected, so a view re-reads only those. Photo edits also send an event name
 * to m_eventSink when one is set.
 */
#include "InstructionRowsModel.h"

#include "Coding/UuidText.h"

InstructionRowsModel::InstructionRowsModel(QObject *parent)
    : EditorRowList([](const EditorInstructionRow &row) { return row.instruction.id; }, parent)
{
}

QVariant InstructionRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case RowIdRole:
        return UuidText::toText(row.instruction.id);
    case Qt::DisplayRole:
    case TextRole:
        return row.text;
    case IsSectionRole:
        return row.instruction.isSection;
    case IsNewRole:
        return row.isNew;
    case HasImageRole:
        return row.photo.hasImage();
    case ImageRole:
        return row.photo.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> InstructionRowsModel::roleNames() const
{
    return {{RowIdRole, "rowId"}, {TextRole, "stepText"}, {IsSectionRole, "isSection"}, {IsNewRole, "isNew"},
            {HasImageRole, "hasImage"}, {ImageRole, "image"}};
}

void InstructionRowsModel::load(const QList<Recipe::Instruction> &instructions)
{
    // The text is held twice: setText() changes only the row's copy, so instruction.text stays as
    // it was loaded.
    QList<Row> rows;
    for (const Recipe::Instruction &instruction : instructions)
        rows.append({instruction, instruction.text, EditorPhoto::loaded(instruction.imageData), false});
    replaceAll(rows);
}

void InstructionRowsModel::appendNew()
{
    // The last value sets isNew, which stays true until tookFocus() clears it.
    append({Recipe::Instruction(false, std::nullopt, QString()), QString(), {}, true});
}

void InstructionRowsModel::setText(int row, const QString &text)
{
    // Writing back the text a row already has ends here, so no change is announced for it.
    if (!isRow(row) || m_rows.at(row).text == text)
        return;
    m_rows[row].text = text;
    changed(row, {TextRole});
}

void InstructionRowsModel::tookFocus(int row)
{
    if (!isRow(row) || !m_rows.at(row).isNew)
        return;
    m_rows[row].isNew = false;
    changed(row, {IsNewRole});
}

void InstructionRowsModel::addPhoto(int row, const QImage &image)
{
    // A null image leaves the current photo in place and sends no event.
    if (!isRow(row) || image.isNull())
        return;
    m_rows[row].photo = EditorPhoto::picked(image);
    changed(row, {HasImageRole, ImageRole});
    if (m_eventSink)
        m_eventSink(QStringLiteral("add_instruction_photo"));
}

void InstructionRowsModel::deletePhoto(int row)
{
    if (!isRow(row))
        return;
    if (m_eventSink)
        m_eventSink(QStringLiteral("delete_instruction_photo"));
    m_rows[row].photo = {};
    changed(row, {HasImageRole, ImageRole});
}

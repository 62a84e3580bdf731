#pragma once

#include "EditorPhoto.h"
#include "EditorRowList.h"

#include "Model/Recipe.h"

#include <QImage>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The editor's step rows in display order: each keeps the step it was made from, its
// text, its heading flag and its photo. Steps the user did not touch are saved as
// they were loaded.
struct EditorInstructionRow {
    Recipe::Instruction instruction;
    QString text;
    EditorPhoto photo;
    bool isNew = false;
};

class InstructionRowsModel : public EditorRowList<EditorInstructionRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to the recipe editor")

public:
    enum Role { RowIdRole = Qt::UserRole + 1, TextRole, IsSectionRole, IsNewRole, HasImageRole, ImageRole };

    using Row = EditorInstructionRow;

    explicit InstructionRowsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Receives the rows' own events ("add_instruction_photo", "delete_instruction_photo").
    void setEventSink(std::function<void(const QString &)> sink) { m_eventSink = std::move(sink); }

    void load(const QList<Recipe::Instruction> &instructions);

    void appendNew();
    [[nodiscard]] bool move(const QList<int> &sources, int destination) { return moveRows(sources, destination); }

    Q_INVOKABLE void setText(int row, const QString &text);
    Q_INVOKABLE void tookFocus(int row);
    Q_INVOKABLE int indexOf(const QString &rowId) const { return rowWithId(rowId); }
    // The step's own photo: picked for it, or removed by its minus button.
    Q_INVOKABLE void addPhoto(int row, const QImage &image);
    Q_INVOKABLE void deletePhoto(int row);

private:
    std::function<void(const QString &)> m_eventSink;
};

#pragma once

#include "Model/Recipe.h"
#include "Timers/CookingInterval.h"

#include "Recipe/RowListModel.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The steps of the open recipe, section headings included, one row per instruction in
// recipe order. Each row knows two numbers: `stepNumber`, its position in the whole
// list counting headings (the number timers, notifications and links carry), and
// `stepLabel`, the "Step N" people read, which counts steps only. A reload changes only
// the rows that differ.
struct InstructionRow
{
    Recipe::Instruction instruction;
    // The step photo's file, when it has one that decodes.
    QUrl picture;
    int stepNumber = 0;
    int labelNumber = 0;
    QList<CookingInterval> intervals;
    bool operator==(const InstructionRow &) const = default;
};

class InstructionsViewModel : public RowListModel<InstructionRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The recipe view model makes it")

public:
    enum Role {
        InstructionIdRole = Qt::UserRole + 1,
        IsSectionRole,
        TextRole,
        StepNumberRole,
        LabelNumberRole,
        StepLabelRole,
        PictureRole,
        IntervalsRole,
    };

    using Row = InstructionRow;
    using RowListModel::RowListModel;

    // The running label numbers of the instructions: steps count from 1, a heading takes
    // the number of the last step before it (0 before the first).
    static QList<int> labelNumbers(const QList<Recipe::Instruction> &instructions);

    void setRows(const QList<Row> &rows) { replaceRows(rows); }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

/*
 * Numbers the recipe's instructions and serves the prepared rows to QML by role. labelNumbers()
 * yields one number per instruction, headings included, so its result lines up with the
 * instruction list by index. data() reads the numbers stored in the row and computes none itself,
 * so whoever builds the rows must fill them in.
 */
#include "Recipe/InstructionsViewModel.h"

#include "Coding/UuidText.h"
#include "Localization/L10n.h"

#include <QVariantMap>

QList<int> InstructionsViewModel::labelNumbers(const QList<Recipe::Instruction> &instructions)
{
    QList<int> numbers;
    numbers.reserve(instructions.size());
    int counter = 0;
    for (const Recipe::Instruction &instruction : instructions) {
        // Only steps advance the counter, but each instruction appends it: heading, step, step,
        // heading, step gives 0, 1, 2, 2, 3.
        if (!instruction.isSection)
            ++counter;
        numbers.append(counter);
    }
    return numbers;
}

QVariant InstructionsViewModel::data(const QModelIndex &index, int role) const
{
    const Row *found = rowAt(index);
    if (!found)
        return {};
    const Row &row = *found;
    switch (role) {
    case InstructionIdRole:
        return UuidText::toText(row.instruction.id);
    case IsSectionRole:
        return row.instruction.isSection;
    case TextRole:
        return row.instruction.text;
    case StepNumberRole:
        return row.stepNumber;
    case LabelNumberRole:
        return row.labelNumber;
    case StepLabelRole:
        // A heading has an empty label although its labelNumber repeats that of the step before
        // it.
        return row.instruction.isSection ? QString() : L10n::Localizable::Recipe::step(row.labelNumber);
    case PictureRole:
        return row.picture;
    case IntervalsRole: {
        // Each interval becomes a map, so QML can read its values by these key names.
        QVariantList intervals;
        for (const CookingInterval &interval : row.intervals)
            intervals.append(QVariantMap{{QStringLiteral("location"), interval.range.location},
                                         {QStringLiteral("length"), interval.range.length},
                                         {QStringLiteral("name"), interval.name},
                                         {QStringLiteral("timeInterval"), interval.timeInterval}});
        return intervals;
    }
    }
    return {};
}

QHash<int, QByteArray> InstructionsViewModel::roleNames() const
{
    // QML binds to these names, so renaming one here breaks the delegates that use it.
    return {{InstructionIdRole, "instructionId"}, {IsSectionRole, "isSection"}, {TextRole, "text"},
            {StepNumberRole, "stepNumber"}, {LabelNumberRole, "labelNumber"}, {StepLabelRole, "stepLabel"},
            {PictureRole, "picture"}, {IntervalsRole, "intervals"}};
}

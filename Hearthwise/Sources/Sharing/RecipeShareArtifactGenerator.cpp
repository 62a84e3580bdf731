#include "Sharing/RecipeShareArtifactGenerator.h"

#include "Localization/L10n.h"
#include "Model/Recipe.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <optional>

namespace {

namespace RecipeShare = L10n::Localizable::RecipeShare;

// The step labels count steps only, as on the share page; headings take no number.
template <typename Step, typename Heading>
void forEachInstruction(const Recipe &recipe, Step step, Heading heading)
{
    qint64 number = 0;
    for (const Recipe::Instruction &instruction : recipe.instructions) {
        if (instruction.isSection)
            heading(instruction.text);
        else
            step(RecipeShare::Instruction::stepLabel(++number), instruction.text);
    }
}

QString footer(const RecipeShareRenderOptions &options, bool asMarkdown)
{
    QString text = RecipeShare::Footer::signature();
    if (!options.showAppLink)
        return text;
    const QString link = RecipeShareViewModel::appStoreLink();
    if (asMarkdown)
        text += QLatin1String("\n[") + RecipeShare::Footer::linkTitle() + QLatin1String("](") + link
                + QLatin1String(")");
    else
        text += QLatin1String("\n") + link;
    return text;
}

// How a block of the markdown stands in the text, from its innermost part out: what
// the styled text's rules read of it.
enum class Component { header, paragraph, listItem, other };

struct Block
{
    QList<Component> components;
    int headerLevel = 0;
    QList<AttributedString::Run> runs;
};

std::optional<Block> blockOf(const QTextBlock &textBlock)
{
    Block block;
    block.runs = attributedRuns(textBlock);
    // A block without characters (an empty heading, a rule) holds no run to style.
    if (std::all_of(block.runs.cbegin(), block.runs.cend(), [](const auto &run) { return run.text.isEmpty(); }))
        return std::nullopt;
    const QTextBlockFormat format = textBlock.blockFormat();
    if (format.headingLevel() > 0) {
        block.headerLevel = format.headingLevel();
        block.components = {Component::header};
    } else if (format.hasProperty(QTextFormat::BlockCodeFence) || format.nonBreakableLines()) {
        block.components = {Component::other};
    } else if (textBlock.textList()) {
        block.components = {Component::paragraph, Component::listItem, Component::other};
    } else if (QTextCursor(textBlock).currentTable()) {
        block.components = {Component::other};
    } else {
        block.components = {Component::paragraph};
        if (format.property(QTextFormat::BlockQuoteLevel).toInt() > 0)
            block.components.append(Component::other);
    }
    return block;
}

AttributedString::Font headerFont(int level)
{
    switch (level) {
    case 1: return AttributedString::Font::title;
    case 2: return AttributedString::Font::title2;
    case 3: return AttributedString::Font::title3;
    default: return AttributedString::Font::body;
    }
}

const QString blockBreak = QStringLiteral("  \n");

// Qt's markdown reader turns a hard line break (two spaces at a line's end) into a new
// block, which cannot be told from a new paragraph, and the styled text's rules go by
// blocks. So the breaks are marked with a private character before the parse (the
// line then ends in a soft break, read as a space) and turned back afterwards.
constexpr QChar hardBreakMark(0xE000);

QString markHardBreaks(const QString &markdown)
{
    QStringList lines = markdown.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString &line = lines[i];
        qsizetype spaces = 0;
        while (spaces < line.size() && line.at(line.size() - 1 - spaces) == QLatin1Char(' '))
            ++spaces;
        if (spaces >= 2 && spaces < line.size())
            line = line.left(line.size() - spaces) + hardBreakMark;
    }
    return lines.join(QLatin1Char('\n'));
}

// A marked break before the soft break is a line break; one at a block's end (where
// the trailing spaces meant nothing) goes; in code the spaces come back.
void restoreHardBreaks(AttributedString::Run &run)
{
    if (run.code) {
        run.text.replace(hardBreakMark, QStringLiteral("  "));
        return;
    }
    run.text.replace(QString(hardBreakMark) + QLatin1Char(' '), QStringLiteral("\n"));
    run.text.remove(hardBreakMark);
}

} // namespace

namespace RecipeShareArtifactGenerator {

QString markdown(const Recipe &recipe, const RecipeShareRenderOptions &options)
{
    QStringList blocks;
    if (options.includeTitle)
        blocks.append(QLatin1String("# ") + recipe.name);
    if (options.includeSummary && recipe.summary && !recipe.summary->isEmpty())
        blocks.append(*recipe.summary);
    if (options.includeIngredients && !recipe.ingredientSectionList.isEmpty()) {
        QStringList lines{QLatin1String("## ") + RecipeShare::Section::ingredients()};
        for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
            if (section.title)
                lines.append(QLatin1String("### ") + *section.title);
            // Two trailing spaces: a hard line break in markdown.
            for (const Recipe::IngredientSection::Ingredient &ingredient : section.list)
                lines.append(QStringLiteral("\u2022 ") + ingredient.text + QLatin1String("  "));
        }
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    if (options.includeInstructions && !recipe.instructions.isEmpty()) {
        QStringList parts{QLatin1String("## ") + RecipeShare::Section::instructions()};
        forEachInstruction(
            recipe,
            [&](const QString &label, const QString &text) {
                parts.append(QLatin1String("**") + label + QLatin1String("**  \n") + text);
            },
            [&](const QString &text) { parts.append(QLatin1String("### ") + text); });
        blocks.append(parts.join(QLatin1String("\n\n")));
    }
    if (options.includeAppPromo)
        blocks.append(footer(options, true));
    return blocks.join(QLatin1String("\n\n"));
}

QString plainText(const Recipe &recipe, const RecipeShareRenderOptions &options)
{
    QStringList blocks;
    if (options.includeTitle)
        blocks.append(recipe.name);
    if (options.includeSummary && recipe.summary) {
        const QString summary = recipe.summary->trimmed();
        if (!summary.isEmpty())
            blocks.append(summary);
    }
    if (options.includeIngredients && !recipe.ingredientSectionList.isEmpty()) {
        QStringList lines{RecipeShare::Section::ingredients()};
        for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
            if (section.title)
                lines.append(*section.title);
            for (const Recipe::IngredientSection::Ingredient &ingredient : section.list)
                lines.append(QLatin1String("- ") + ingredient.text);
        }
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    if (options.includeInstructions && !recipe.instructions.isEmpty()) {
        QStringList lines{RecipeShare::Section::instructions()};
        forEachInstruction(
            recipe, [&](const QString &label, const QString &text) { lines.append(label + QLatin1String(": ") + text); },
            [&](const QString &text) { lines.append(text); });
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    if (options.includeAppPromo)
        blocks.append(footer(options, false));
    return blocks.join(QLatin1String("\n\n"));
}

AttributedString attributedText(const QString &markdown)
{
    QTextDocument document;
    // Recipe texts go into the markdown as they are: a "<Bread>" in a name is text to
    // show, not markup that could swallow the rest of the recipe.
    document.setMarkdown(markHardBreaks(markdown),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
    AttributedString text;
    for (QTextBlock textBlock = document.begin(); textBlock.isValid(); textBlock = textBlock.next()) {
        std::optional<Block> block = blockOf(textBlock);
        if (!block)
            continue;
        const bool beginsText = text.runs.isEmpty();
        // Each insertion goes in front of what was inserted before it.
        QString inserted;
        for (const Component component : block->components) {
            switch (component) {
            case Component::header:
                for (AttributedString::Run &run : block->runs) {
                    run.font = headerFont(block->headerLevel);
                    run.bold = run.font != AttributedString::Font::body;
                }
                if (!beginsText)
                    inserted.prepend(blockBreak);
                break;
            case Component::listItem:
                inserted.prepend(QStringLiteral("\u2022 "));
                break;
            case Component::paragraph:
                inserted.prepend(blockBreak);
                break;
            case Component::other:
                break;
            }
        }
        if (!beginsText)
            inserted.prepend(blockBreak);
        if (!inserted.isEmpty()) {
            AttributedString::Run breaks;
            breaks.text = inserted;
            appendRun(text.runs, breaks);
        }
        for (AttributedString::Run &run : block->runs) {
            restoreHardBreaks(run);
            appendRun(text.runs, std::move(run));
        }
    }
    return text;
}

} // namespace RecipeShareArtifactGenerator

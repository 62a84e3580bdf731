/*
 * Holds one set of render options and turns each real change into signals. A value from the owner
 * emits only `changed`, while a change from the screen emits `edited` after it. Setting the value
 * already held emits nothing.
 */
#include "ShareScreens/ShareOptionsEditor.h"

#include <algorithm>

ShareOptionsEditor::ShareOptionsEditor(QObject *parent)
    : QObject(parent)
    , m_options(RecipeShareRenderOptions::default_())
{
}

void ShareOptionsEditor::setOptions(const RecipeShareRenderOptions &options)
{
    if (m_options == options)
        return;
    m_options = options;
    emit changed();
}

void ShareOptionsEditor::edit(bool RecipeShareRenderOptions::*field, bool on)
{
    if (m_options.*field == on)
        return;
    m_options.*field = on;
    emit changed();
    emit edited();
}

double ShareOptionsEditor::steppedUp(double scale)
{
    return std::min(scale + fontScaleStep, largestFontScale);
}

double ShareOptionsEditor::steppedDown(double scale)
{
    return std::max(scale - fontScaleStep, smallestFontScale);
}

// At the upper limit steppedUp() gives 2.0 again, so the comparison ends the call and no signal
// goes out.
void ShareOptionsEditor::editFontScale(double scale)
{
    if (m_options.fontScale == scale)
        return;
    m_options.fontScale = scale;
    emit changed();
    emit edited();
}

void ShareOptionsEditor::increaseFontScale()
{
    editFontScale(steppedUp(m_options.fontScale));
}

void ShareOptionsEditor::decreaseFontScale()
{
    editFontScale(steppedDown(m_options.fontScale));
}

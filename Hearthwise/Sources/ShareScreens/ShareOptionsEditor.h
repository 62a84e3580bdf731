#pragma once

#include "Sharing/RecipeShareRenderOptions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The share options being edited, as the options screen binds them: one property per
// choice, and the font-size steps. Every change the screen makes is reported by
// `edited`, so that the preview renders again and remembers the choice; a value set
// by the owner is not an edit.
class ShareOptionsEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The share preview owns its options.")

    Q_PROPERTY(bool includeTitle READ includeTitle WRITE setIncludeTitle NOTIFY changed)
    Q_PROPERTY(bool includeHero READ includeHero WRITE setIncludeHero NOTIFY changed)
    Q_PROPERTY(bool includeSummary READ includeSummary WRITE setIncludeSummary NOTIFY changed)
    Q_PROPERTY(bool includeIngredients READ includeIngredients WRITE setIncludeIngredients NOTIFY changed)
    Q_PROPERTY(bool includeInstructions READ includeInstructions WRITE setIncludeInstructions NOTIFY changed)
    Q_PROPERTY(bool includeInstructionImages READ includeInstructionImages WRITE setIncludeInstructionImages
                   NOTIFY changed)
    Q_PROPERTY(bool includeAppPromo READ includeAppPromo WRITE setIncludeAppPromo NOTIFY changed)
    Q_PROPERTY(double fontScale READ fontScale NOTIFY changed)

public:
    static constexpr double fontScaleStep = 0.05;
    static constexpr double smallestFontScale = 0.5;
    static constexpr double largestFontScale = 2.0;

    explicit ShareOptionsEditor(QObject *parent = nullptr);

    const RecipeShareRenderOptions &options() const { return m_options; }
    // The owner's value: no edit.
    void setOptions(const RecipeShareRenderOptions &options);

    bool includeTitle() const { return m_options.includeTitle; }
    bool includeHero() const { return m_options.includeHero; }
    bool includeSummary() const { return m_options.includeSummary; }
    bool includeIngredients() const { return m_options.includeIngredients; }
    bool includeInstructions() const { return m_options.includeInstructions; }
    bool includeInstructionImages() const { return m_options.includeInstructionImages; }
    bool includeAppPromo() const { return m_options.includeAppPromo; }
    double fontScale() const { return m_options.fontScale; }
    void setIncludeTitle(bool on) { edit(&RecipeShareRenderOptions::includeTitle, on); }
    void setIncludeHero(bool on) { edit(&RecipeShareRenderOptions::includeHero, on); }
    void setIncludeSummary(bool on) { edit(&RecipeShareRenderOptions::includeSummary, on); }
    void setIncludeIngredients(bool on) { edit(&RecipeShareRenderOptions::includeIngredients, on); }
    void setIncludeInstructions(bool on) { edit(&RecipeShareRenderOptions::includeInstructions, on); }
    void setIncludeInstructionImages(bool on) { edit(&RecipeShareRenderOptions::includeInstructionImages, on); }
    void setIncludeAppPromo(bool on) { edit(&RecipeShareRenderOptions::includeAppPromo, on); }

    // One step of the stepper. Only the result of the step is held to 0.5...2.0, and it
    // is not rounded to the step: a stored 3.0 steps down to 2.95.
    static double steppedUp(double scale);
    static double steppedDown(double scale);
    Q_INVOKABLE void increaseFontScale();
    Q_INVOKABLE void decreaseFontScale();

signals:
    void changed();
    void edited();

private:
    void edit(bool RecipeShareRenderOptions::*field, bool on);
    void editFontScale(double scale);

    RecipeShareRenderOptions m_options;
};

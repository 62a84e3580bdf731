#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <optional>

// What a shared or exported recipe contains, and how large the share page's text is.
// One record drives the share page (and so the PDF and image exports) and the text
// forms. The font scale is kept as chosen; only the share page holds it to its range.
struct RecipeShareRenderOptions
{
    Q_GADGET
    Q_PROPERTY(bool includeTitle MEMBER includeTitle)
    Q_PROPERTY(bool includeHero MEMBER includeHero)
    Q_PROPERTY(bool includeSummary MEMBER includeSummary)
    Q_PROPERTY(bool includeIngredients MEMBER includeIngredients)
    Q_PROPERTY(bool includeInstructions MEMBER includeInstructions)
    Q_PROPERTY(bool includeInstructionImages MEMBER includeInstructionImages)
    Q_PROPERTY(double fontScale MEMBER fontScale)
    Q_PROPERTY(bool includeAppPromo MEMBER includeAppPromo)
    Q_PROPERTY(bool showAppLink MEMBER showAppLink)

public:
    bool includeTitle = true;
    bool includeHero = true;
    bool includeSummary = true;
    bool includeIngredients = true;
    bool includeInstructions = true;
    bool includeInstructionImages = true;
    double fontScale = 1.0;
    bool includeAppPromo = true;
    bool showAppLink = true;

    // Every flag on, the font at its natural size.
    static const RecipeShareRenderOptions &default_();
    // Where the share preview keeps the user's choice in the standard defaults.
    static QString storageKey();

    // One JSON object whose members are the nine field names, in declaration order.
    QByteArray toJson() const;
    // Reads the stored object member by member: a member that is missing or of another
    // type keeps its default and unknown members are ignored, so a choice stored by a
    // build with fewer or more fields is not thrown away whole. No value when the data
    // is no JSON object.
    [[nodiscard]] static std::optional<RecipeShareRenderOptions> fromJson(const QByteArray &data);

    bool operator==(const RecipeShareRenderOptions &) const = default;
};

Q_DECLARE_METATYPE(RecipeShareRenderOptions)

#pragma once

#include <QString>

// The query keys of a deep link into the app, shared by every program that
// writes or reads one. Case-sensitive, compared as whole texts.
struct Deeplink
{
    Deeplink() = delete;

    static inline const QString tab = QStringLiteral("tab");                 // a NavigationItem raw value
    static inline const QString categoryID = QStringLiteral("categoryID");   // a category UUID text
    static inline const QString categoryOpenPoint = QStringLiteral("categoryOpenPoint");
    static inline const QString recipeID = QStringLiteral("recipeID");       // a recipe UUID text
    static inline const QString recipeStep = QStringLiteral("recipeStep");   // a step number, decimal
    static inline const QString recipeOpenPoint = QStringLiteral("recipeOpenPoint");
};

#pragma once

#include "Search/RecipeSearchViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How the search screen reaches the app's one search model: made on first use from
// the registered store and category list and kept for the life of the process, so
// the text, tokens and results outlive any one showing of the screen.
class RecipeSearch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(RecipeSearchViewModel *model READ model CONSTANT)

public:
    explicit RecipeSearch(QObject *parent = nullptr);

    RecipeSearchViewModel *model() const;
    // The screen came on screen: "screen_view" with "Search" and "View".
    Q_INVOKABLE void reportScreen() const;

    // The model QML gets instead of the app's own (tests); set before the QML loads.
    static void setModel(RecipeSearchViewModel *model);
    static RecipeSearch *create(QQmlEngine *engine, QJSEngine *scriptEngine);
};

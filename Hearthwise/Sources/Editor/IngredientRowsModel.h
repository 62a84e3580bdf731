#pragma once

#include "EditorRowList.h"

#include "Model/Recipe.h"

#include <QHash>
#include <QList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The editor's ingredient rows, one flat list in display order. A row keeps the
// ingredient it was made from and the section it belongs to, so that a recipe whose
// ingredients lie in titled sections comes back from the editor with its sections,
// titles and structured ingredients intact; only rows whose text the user changed are
// saved from their text. Sections are runs of neighbouring rows: a moved or added row
// joins the section of the row before it. A section's title shows above its first row.
struct EditorIngredientRow {
    Recipe::IngredientSection::Ingredient ingredient;
    QString text;
    bool isNew = false;
    QUuid sectionId;
};

class IngredientRowsModel : public EditorRowList<EditorIngredientRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to the recipe editor")

public:
    enum Role { RowIdRole = Qt::UserRole + 1, TextRole, IsNewRole, SectionTitleRole };

    using Row = EditorIngredientRow;

    explicit IngredientRowsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of a loaded recipe's sections, none of them new.
    void load(const QList<Recipe::IngredientSection> &sections);

    // A new, empty row at the end, marked new (it takes the focus once).
    void appendNew();
    [[nodiscard]] bool move(const QList<int> &sources, int destination);

    // The sections to save: the loaded sections (ids and titles) as far as rows remain
    // in them, sections that were loaded empty where they stood, and untouched
    // ingredients exactly as loaded.
    QList<Recipe::IngredientSection> sections() const;

    Q_INVOKABLE void setText(int row, const QString &text);
    // The row took the keyboard focus: it is no longer new.
    Q_INVOKABLE void tookFocus(int row);
    // The position of the row with this ingredient id (upper-case UUID text), or -1.
    Q_INVOKABLE int indexOf(const QString &rowId) const { return rowWithId(rowId); }

private:
    struct Section {
        QUuid id;
        std::optional<QString> title;
        bool loadedEmpty = false;
    };
    QString sectionTitleAt(int row) const;
    QUuid sectionForNewRowAt(int row) const;
    void titlesChanged();
    void rowsRemoved() override { titlesChanged(); }

    QList<Section> m_sections; // in loaded order; the default section of a new recipe last
    QUuid m_defaultSection = QUuid::createUuid();
};

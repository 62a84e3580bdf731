#pragma once

#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Model/RecipeCategory.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The category checklist: one row per offered category with its tick, an
// optional compound menu (and, or, not) and an optional add row. It works only
// on what its owner hands it and reports every change as a signal carrying the
// whole new value (QML has no two-way bindings); it never reads or writes the
// store.
//
// Ticks are matched by id, so a copy of a category with an older count still
// unticks; the check mark needs a copy equal in every field. Deleting a row is
// a confirmed action, never offered for static categories, and it also unticks
// the category.
class RecipeCategoryPickerView : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    // Opaque QList<RecipeCategory> values (see CategoryValues).
    Q_PROPERTY(QVariant options READ optionsValue WRITE setOptionsValue NOTIFY optionsChanged)
    Q_PROPERTY(QVariant selected READ selectedValue WRITE setSelectedValue NOTIFY selectedChanged)
    // Raw logical types offered by the compound menu; empty: no compound section.
    Q_PROPERTY(QVariantList compoundTypes READ compoundTypes WRITE setCompoundTypes NOTIFY compoundTypesChanged)
    Q_PROPERTY(bool hasCompoundSection READ hasCompoundSection NOTIFY compoundTypesChanged)
    Q_PROPERTY(int compound READ compound WRITE setCompound NOTIFY compoundChanged)
    Q_PROPERTY(QString compoundTitle READ compoundTitle NOTIFY compoundChanged)
    Q_PROPERTY(QString compoundDescription READ compoundDescription NOTIFY compoundChanged)
    // [{rawValue, title}] in the offered order.
    Q_PROPERTY(QVariantList compoundChoices READ compoundChoices NOTIFY compoundTypesChanged)
    Q_PROPERTY(bool hasAddOption READ hasAddOption WRITE setHasAddOption NOTIFY hasAddOptionChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool deletionPending READ deletionPending NOTIFY deletionChanged)
    Q_PROPERTY(QString deletionTitle READ deletionTitle NOTIFY deletionChanged)

public:
    enum Role { CategoryIdRole = Qt::UserRole + 1, NameRole, IsSmartRole, IsCheckedRole, CanDeleteRole, CategoryRole };
    Q_ENUM(Role)

    explicit RecipeCategoryPickerView(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<RecipeCategory> &options() const { return m_options; }
    void setOptions(const QList<RecipeCategory> &options);
    QVariant optionsValue() const { return QVariant::fromValue(m_options); }
    void setOptionsValue(const QVariant &value);
    const QList<RecipeCategory> &selected() const { return m_selected; }
    void setSelected(const QList<RecipeCategory> &selected);
    QVariant selectedValue() const { return QVariant::fromValue(m_selected); }
    void setSelectedValue(const QVariant &value);
    QVariantList compoundTypes() const { return m_compoundTypes; }
    void setCompoundTypes(const QVariantList &types);
    bool hasCompoundSection() const { return !m_compoundTypes.isEmpty(); }
    int compound() const { return m_compound; }
    void setCompound(int compound);
    QString compoundTitle() const;
    QString compoundDescription() const;
    QVariantList compoundChoices() const;
    bool hasAddOption() const { return m_hasAddOption; }
    void setHasAddOption(bool value);
    bool deletionPending() const { return m_pendingDeletion.has_value(); }
    QString deletionTitle() const;

    // The tick rule: an id already ticked is unticked; otherwise the category is
    // inserted at its position among the options, or appended when there are
    // fewer ticked categories than that.
    static QList<RecipeCategory> toggled(const QList<RecipeCategory> &selected,
                                         const QList<RecipeCategory> &options, const RecipeCategory &category);

    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void chooseCompound(int rawValue);
    Q_INVOKABLE bool canDelete(int row) const;
    // Asks for confirmation; confirmDeletion() then removes the row and unticks it.
    Q_INVOKABLE void requestDeletion(int row);
    Q_INVOKABLE void confirmDeletion();
    Q_INVOKABLE void cancelDeletion();
    Q_INVOKABLE void move(int from, int to);
    // The add sheet's Done hands its category here; it waits until the sheet
    // has gone, then goes to the owner through categoryAdded.
    Q_INVOKABLE void setNewCategory(const QVariant &category);
    Q_INVOKABLE void addSheetClosed();
    Q_INVOKABLE void appeared();

signals:
    void optionsChanged();
    void selectedChanged();
    void compoundTypesChanged();
    void compoundChanged();
    void hasAddOptionChanged();
    void countChanged();
    void deletionChanged();
    // What the owner stores in its bindings.
    void optionsEdited(const QVariant &options);
    void selectedEdited(const QVariant &selected);
    void compoundEdited(int compound);
    void categoryAdded(const QVariant &category);

private:
    void applyOptions(const QList<RecipeCategory> &options);
    void refreshChecks();
    bool isChecked(const RecipeCategory &category) const;

    LoggedAnalyticsModifier m_screenView;
    QList<RecipeCategory> m_options;
    QList<RecipeCategory> m_selected;
    QVariantList m_compoundTypes;
    int m_compound = 1;
    bool m_hasAddOption = false;
    std::optional<QUuid> m_pendingDeletion;
    std::optional<RecipeCategory> m_newCategory;
};

#pragma once

#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Model/RecipeCategory.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The state and rules of the sheet that creates a category or edits one: name
// with its duplicate check, colour, icon (emoji or numbered picture) and, for a
// new or a smart category, its rules. It never touches the store: Done hands the
// finished category to its owner through `accepted`, Cancel reports `cancelled`.
//
// Inputs are set before the sheet shows: `category` (an opaque category from
// CategoryValues, or null to create one) and `currentCategoryList` (the owner's
// categories, for the duplicate test).
class RecipeCategoryEditView : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant category READ categoryValue WRITE setCategoryValue NOTIFY categoryChanged)
    Q_PROPERTY(QVariant currentCategoryList READ currentCategoryListValue WRITE setCurrentCategoryListValue NOTIFY currentCategoryListChanged)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(quint64 selectedColorHex READ selectedColorHex NOTIFY selectedColorHexChanged)
    Q_PROPERTY(QVariantMap selectedImage READ selectedImageMap NOTIFY selectedImageChanged)
    // The ringed cell: the picture's number, 0 for the emoji cell, -1 for none.
    Q_PROPERTY(int ringedImageNumber READ ringedImageNumber NOTIFY selectedImageChanged)
    Q_PROPERTY(bool isEmojiSelected READ isEmojiSelected WRITE setIsEmojiSelected NOTIFY isEmojiSelectedChanged)
    Q_PROPERTY(bool showPredicateEditor READ showPredicateEditor WRITE setShowPredicateEditor NOTIFY showPredicateEditorChanged)
    Q_PROPERTY(bool isNameFieldFocused READ isNameFieldFocused WRITE setIsNameFieldFocused NOTIFY isNameFieldFocusedChanged)
    // The rules as an opaque CategoryPredicate, or null for none.
    Q_PROPERTY(QVariant predicate READ predicateValue WRITE setPredicateValue NOTIFY predicateChanged)
    Q_PROPERTY(bool isSmart READ isSmart NOTIFY predicateChanged)
    Q_PROPERTY(bool showsSmartRow READ showsSmartRow NOTIFY categoryChanged)
    Q_PROPERTY(QString smartRowTitle READ smartRowTitle NOTIFY predicateChanged)
    Q_PROPERTY(QString smartRowMessage READ smartRowMessage NOTIFY predicateChanged)
    Q_PROPERTY(bool isDoneDisabled READ isDoneDisabled NOTIFY doneDisabledChanged)
    Q_PROPERTY(QVariantList colors READ colors CONSTANT)

public:
    explicit RecipeCategoryEditView(QObject *parent = nullptr);

    const std::optional<RecipeCategory> &category() const { return m_category; }
    void setCategory(const std::optional<RecipeCategory> &category);
    QVariant categoryValue() const;
    void setCategoryValue(const QVariant &value);
    const QList<RecipeCategory> &currentCategoryList() const { return m_currentCategoryList; }
    void setCurrentCategoryList(const QList<RecipeCategory> &list);
    QVariant currentCategoryListValue() const { return QVariant::fromValue(m_currentCategoryList); }
    void setCurrentCategoryListValue(const QVariant &value);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    quint64 selectedColorHex() const { return m_selectedColorHex; }
    const RecipeCategory::ImageKind &selectedImage() const { return m_selectedImage; }
    QVariantMap selectedImageMap() const;
    int ringedImageNumber() const;
    bool isEmojiSelected() const { return m_isEmojiSelected; }
    void setIsEmojiSelected(bool value);
    bool showPredicateEditor() const { return m_showPredicateEditor; }
    void setShowPredicateEditor(bool value);
    bool isNameFieldFocused() const { return m_isNameFieldFocused; }
    void setIsNameFieldFocused(bool value);
    const std::optional<CategoryPredicate> &predicate() const { return m_predicate; }
    void setPredicate(const std::optional<CategoryPredicate> &predicate);
    QVariant predicateValue() const;
    void setPredicateValue(const QVariant &value);
    bool isSmart() const { return m_predicate.has_value(); }
    bool showsSmartRow() const;
    QString smartRowTitle() const;
    QString smartRowMessage() const;
    bool isDoneDisabled() const;
    QVariantList colors() const;

    // Fills the state from `category` and reports the screen view. The state is
    // filled once per sheet, so coming back from the rules sheet keeps the
    // user's colour and icon.
    Q_INVOKABLE void setUp();
    Q_INVOKABLE void pickColor(quint64 colorHex);
    Q_INVOKABLE void pickImage(int number);
    Q_INVOKABLE void requestEmoji();
    Q_INVOKABLE void pickEmoji(const QString &emoji);
    Q_INVOKABLE void openRules();
    // The category Done writes; also what `done()` hands on.
    RecipeCategory finishedCategory() const;
    Q_INVOKABLE void done();
    Q_INVOKABLE void cancel();

signals:
    void categoryChanged();
    void currentCategoryListChanged();
    void nameChanged();
    void errorChanged();
    void selectedColorHexChanged();
    void selectedImageChanged();
    void isEmojiSelectedChanged();
    void showPredicateEditorChanged();
    void isNameFieldFocusedChanged();
    void predicateChanged();
    void doneDisabledChanged();
    // Done: the finished category (opaque). Cancel: cancelled(). Either is
    // followed by dismissRequested().
    void accepted(const QVariant &category);
    void cancelled();
    void dismissRequested();

private:
    void checkName();
    void setError(const std::optional<QString> &error);
    void setSelectedImage(const RecipeCategory::ImageKind &image);
    void setSelectedColorHex(quint64 colorHex);
    bool nameIsTakenByAnother() const;

    LoggedAnalyticsModifier m_screenView;
    std::optional<RecipeCategory> m_category;
    QList<RecipeCategory> m_currentCategoryList;
    QString m_name;
    std::optional<QString> m_error;
    quint64 m_selectedColorHex = RecipeCategory::defaultCategoryColorHex;
    RecipeCategory::ImageKind m_selectedImage = RecipeCategory::defaultCategoryImage();
    bool m_isEmojiSelected = false;
    bool m_showPredicateEditor = false;
    bool m_isNameFieldFocused = false;
    std::optional<CategoryPredicate> m_predicate;
    bool m_isSetUp = false;
    bool m_finished = false;
};

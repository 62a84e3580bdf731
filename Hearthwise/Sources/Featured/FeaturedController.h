#pragma once

#include "Featured/FeaturedViewModel.h"
#include "Navigation/NavigationModel.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The home screen's state and actions: the edit mode, the one alert (delete a
// category, or no usable link on the clipboard), the sheet named by the navigation
// model (recipe editor, category editor, welcome or what's new, profile) and what
// closing it does, the import from the clipboard and the launch sheets.
class FeaturedController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(FeaturedViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(NavigationModel *navigationModel READ navigationModel WRITE setNavigationModel NOTIFY
                   navigationModelChanged)
    Q_PROPERTY(bool editMode READ editMode NOTIFY editModeChanged)
    // "", "deleteCategoryConfirm" or "pasteboardImportFail".
    Q_PROPERTY(QString alertKind READ alertKind NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    // The sheet: "", "addRecipe", "editCategory", "whatsNew" or "profile", with its payload.
    Q_PROPERTY(QString modalKind READ modalKind NOTIFY modalChanged)
    Q_PROPERTY(QString modalCategoryId READ modalCategoryId NOTIFY modalChanged)
    Q_PROPERTY(QVariant modalCategory READ modalCategory NOTIFY modalChanged)
    Q_PROPERTY(QString modalRecipeUrl READ modalRecipeUrl NOTIFY modalChanged)
    Q_PROPERTY(bool modalWelcome READ modalWelcome NOTIFY modalChanged)
    Q_PROPERTY(QString modalVersion READ modalVersion NOTIFY modalChanged)
    // The collection once the store answered with recipes; the empty state once it
    // answered with none (or while the cloud download placeholder shows). Before the
    // first answer the screen shows neither: an unread collection is not an empty one.
    Q_PROPERTY(bool showsCollection READ showsCollection NOTIFY contentChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY contentChanged)
    Q_PROPERTY(bool discoverEnabled READ discoverEnabled WRITE setDiscoverEnabled NOTIFY discoverEnabledChanged)
    // The link sentence of the empty state, Markdown, empty without Discover.
    Q_PROPERTY(QString discoverLinkMarkdown READ discoverLinkMarkdown NOTIFY discoverEnabledChanged)

public:
    explicit FeaturedController(QObject *parent = nullptr);

    FeaturedViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(FeaturedViewModel *model);
    NavigationModel *navigationModel() const { return m_navigation; }
    void setNavigationModel(NavigationModel *model);

    bool editMode() const { return m_editMode; }
    QString alertKind() const;
    QString alertTitle() const;
    QString alertMessage() const;
    const std::optional<RecipeCategory> &alertCategory() const { return m_alertCategory; }
    QString modalKind() const;
    QString modalCategoryId() const;
    QVariant modalCategory() const;
    QString modalRecipeUrl() const;
    bool modalWelcome() const;
    QString modalVersion() const;
    bool showsCollection() const;
    bool showsEmptyState() const;
    bool discoverEnabled() const { return m_discoverEnabled; }
    void setDiscoverEnabled(bool enabled);
    QString discoverLinkMarkdown() const;

    // The categories the rows show: every managed one in edit mode, else the visible ones.
    const QList<RecipeCategory> &shownCategories() const;

    // The new recipes' expand button: "less" while expanded, "see all (n)" otherwise.
    Q_INVOKABLE QString expandTitle(bool expanded, int count) const;

    Q_INVOKABLE void toggleEditMode();
    Q_INVOKABLE void addCategory();
    Q_INVOKABLE void editCategory(const QString &categoryId);
    Q_INVOKABLE void confirmDeleteCategory(const QString &categoryId);
    // The first of the offsets into the shown rows; nothing for none.
    Q_INVOKABLE void confirmDeleteCategoryAt(const QList<int> &offsets);
    // The alert's destructive button, and its closing by any button.
    Q_INVOKABLE void deleteConfirmed();
    Q_INVOKABLE void closeAlert();

    Q_INVOKABLE void showProfile();
    Q_INVOKABLE void addRecipeManually();
    Q_INVOKABLE void addRecipeFromPasteboard();
    // What the clipboard import does with the clipboard's text (none: no text at all).
    void importPasted(const std::optional<QString> &text);

    // Once, when the screen first appears.
    Q_INVOKABLE void presentLaunchSheetIfNeeded();
    // The category editor saved (a RecipeCategory in the variant) or was cancelled (null).
    Q_INVOKABLE void categoryEditorFinished(const QVariant &category);
    // After any sheet closed; the navigation model's sheet is cleared first.
    Q_INVOKABLE void modalDidDismiss();
    // Each time the screen comes on screen.
    Q_INVOKABLE void screenAppeared();

signals:
    void viewModelChanged();
    void navigationModelChanged();
    void editModeChanged();
    void alertChanged();
    void modalChanged();
    void contentChanged();
    void discoverEnabledChanged();

private:
    enum class Alert { deleteCategoryConfirm, pasteboardImportFail };
    void showAlert(Alert alert, std::optional<RecipeCategory> category = std::nullopt);
    [[nodiscard]] std::optional<RecipeCategory> categoryWithId(const QString &categoryId) const;

    QPointer<FeaturedViewModel> m_viewModel;
    QPointer<NavigationModel> m_navigation;
    QList<QMetaObject::Connection> m_modelConnections;
    bool m_editMode = false;
    std::optional<Alert> m_alert;
    std::optional<RecipeCategory> m_alertCategory;
    std::optional<RecipeCategory> m_newCategory;
    bool m_discoverEnabled = false;
};

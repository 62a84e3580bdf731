#pragma once

#include "AddRecipeStrategy.h"
#include "EditorPhoto.h"
#include "IngredientRowsModel.h"
#include "InstructionRowsModel.h"

#include "Data/Analytics/RecipeAddPoint.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/Importer/RecipeGateway.h"
#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"

#include <Core/Logger.h>

#include <QFutureWatcher>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

template <typename T> class ListProvider;

// The recipe editor's state and actions. A model is made each time the editor opens,
// started once with its strategy (new, edit, a page to import, a Discover recipe) and
// its add point, and never reused. The form binds to its values and calls its actions;
// Done stores the category changes made here and the recipe in one transaction and,
// once the store has committed it, raises `close`; Cancel raises it at once. A failed save keeps the editor open with
// `saveFailed` set and everything typed in place; Done runs once at a time and not at
// all after the editor closed, and a new recipe's identifier is fixed when the editor
// opens, so no tap can store a recipe twice.
//
// Editing keeps what the user did not touch: ingredient sections and their titles, the
// structured fields of each ingredient, pictures as their stored bytes, the counts, the
// slug and the flags. A recipe opened and saved without a change is stored unchanged.
class AddRecipeViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString strategy READ strategyName NOTIFY startedChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString summary READ summary WRITE setSummary NOTIFY summaryChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString yieldText READ yield WRITE setYield NOTIFY yieldChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(double preparationTime READ preparationTime WRITE setPreparationTime NOTIFY preparationTimeChanged)
    Q_PROPERTY(double cookingTime READ cookingTime WRITE setCookingTime NOTIFY cookingTimeChanged)
    Q_PROPERTY(QString preparationTimeText READ preparationTimeText NOTIFY preparationTimeChanged)
    Q_PROPERTY(QString cookingTimeText READ cookingTimeText NOTIFY cookingTimeChanged)
    Q_PROPERTY(IngredientRowsModel *ingredients READ ingredients CONSTANT)
    Q_PROPERTY(InstructionRowsModel *instructions READ instructions CONSTANT)
    Q_PROPERTY(QVariant allCategories READ allCategoriesValue NOTIFY categoriesChanged)
    Q_PROPERTY(QVariant categories READ categoriesValue NOTIFY categoriesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveFailedChanged)
    Q_PROPERTY(bool close READ close NOTIFY closeChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY nameChanged)

public:
    using EventSink = std::function<void(const QString &name, const QVariantMap &parameters)>;

    explicit AddRecipeViewModel(QObject *parent = nullptr);
    ~AddRecipeViewModel() override;

    // Dependencies; by default the registered store and category list, the shared
    // gateway and the analytics gateway. Set before start().
    void setStore(CoreDataService *store) { m_store = store; }
    void setCategoriesProvider(ListProvider<RecipeCategory> *provider) { m_categoriesProvider = provider; }
    void setGateway(RecipeGateway *gateway) { m_gateway = gateway; }
    void setEventSink(EventSink sink) { m_eventSink = std::move(sink); }
    void setLoadTimeLimit(std::chrono::milliseconds limit) { m_loadTimeLimit = limit; }
    void setRenameDelay(std::chrono::milliseconds delay) { m_renameTimer.setInterval(delay); }

    // Starts the editor for its strategy; once.
    void start(const AddRecipeStrategy &strategy, RecipeAddPoint addPoint);
    // The QML form: strategy "new", "edit", "url" or "discover", the add point's raw
    // value, and for an edit the recipe's id (or `recipe`), for an import the link, for
    // Discover `recipe` (a Recipe in a QVariant).
    Q_INVOKABLE void open(const QString &strategy, const QString &addPoint, const QString &recipeId,
                          const QString &link, const QVariant &recipe);

    const AddRecipeStrategy &startStrategy() const { return m_strategy; }
    RecipeAddPoint addPoint() const { return m_addPoint; }
    QString strategyName() const { return m_started ? m_strategy.identifier() : QString(); }
    const std::optional<Recipe> &editingRecipe() const { return m_editingRecipe; }
    // The id the recipe is saved under, fixed when the editor opens.
    QUuid recipeId() const;

    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString summary() const { return m_summary; }
    void setSummary(const QString &summary);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString videoUrl() const { return m_videoUrl; }
    QString yield() const { return m_yield; }
    void setYield(const QString &yield);
    QImage image() const { return m_photo.image; }
    bool hasImage() const { return m_photo.hasImage(); }
    double preparationTime() const { return m_preparationTime; }
    void setPreparationTime(double seconds);
    double cookingTime() const { return m_cookingTime; }
    void setCookingTime(double seconds);
    QString preparationTimeText() const { return durationText(m_preparationTime); }
    QString cookingTimeText() const { return durationText(m_cookingTime); }
    IngredientRowsModel *ingredients() { return &m_ingredients; }
    InstructionRowsModel *instructions() { return &m_instructions; }
    const QList<RecipeCategory> &categoryList() const { return m_categoryList; }
    const QList<RecipeCategory> &allCategoryList() const { return m_allCategoryList; }
    // The two lists as the category checklist takes them (opaque values, see CategoryValues).
    QVariant allCategoriesValue() const;
    QVariant categoriesValue() const;
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }
    bool saveFailed() const { return m_saveFailed; }
    bool close() const { return m_close; }
    // Done is allowed while the name is not empty (blanks count as a name).
    bool canSave() const { return !m_name.isEmpty(); }

    // The text of a duration in seconds: the short localised form, or "Misc.No" for
    // zero, a negative value or a duration that cannot be written.
    static QString durationText(double seconds);

    // The record Done stores, from the current values; changes nothing. Pictures that
    // changed are encoded here, which is slow: save() does it off the main thread.
    Recipe makeRecipe() const;

    // Done: stores the categories and the recipe; `close` once committed.
    Q_INVOKABLE void done();
    // Cancel: stores nothing and raises `close`.
    Q_INVOKABLE void cancel();
    // A category created in the editor: offered first, stored with Done.
    void addCategory(const RecipeCategory &category);
    // The checklist's forms: a category it created, its new selection, and its new
    // options after the user deleted a category there (confirmed): a deleted category
    // is deleted from the store with Done, and never offered again meanwhile.
    Q_INVOKABLE void addCategoryValue(const QVariant &category);
    Q_INVOKABLE void setCategoriesValue(const QVariant &categories);
    Q_INVOKABLE void setAllCategoriesValue(const QVariant &categories);
    // Renames a chosen category (by id), applied after a second of quiet.
    void renameCategory(const RecipeCategory &category, const QString &newName);
    Q_INVOKABLE void renameCategoryWithId(const QString &categoryId, const QString &newName);
    // Chooses or unchooses a category (by id).
    Q_INVOKABLE void toggleCategory(const QString &categoryId);
    void deleteCategories(const QSet<QUuid> &ids);
    void setCategoryList(const QList<RecipeCategory> &categories);
    Q_INVOKABLE void addPhoto(const QImage &image);
    Q_INVOKABLE void deletePhoto();
    Q_INVOKABLE void addIngredient();
    Q_INVOKABLE void moveIngredient(const QList<int> &sources, int destination);
    Q_INVOKABLE void deleteIngredient(const QList<int> &indexes);
    Q_INVOKABLE void addInstruction();
    Q_INVOKABLE void moveInstruction(const QList<int> &sources, int destination);
    Q_INVOKABLE void deleteInstruction(const QList<int> &indexes);
    // The form came on screen: the screen view "AddRecipe".
    Q_INVOKABLE void logScreen();
    // The save-failure alert was dismissed.
    Q_INVOKABLE void dismissSaveError();

    // Fills the form from a recipe and remembers it as the recipe being edited.
    void fill(const Recipe &recipe);

signals:
    void startedChanged();
    void errorChanged();
    void nameChanged();
    void summaryChanged();
    void urlChanged();
    void yieldChanged();
    void imageChanged();
    void preparationTimeChanged();
    void cookingTimeChanged();
    void categoriesChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void saveFailedChanged();
    void closeChanged();
    // The editor closed: after Done once the recipe is stored (saved), or after Cancel.
    void closed(bool saved, const QString &recipeId);

private:
    struct PendingRecipe;

    CoreDataService *store();
    Scrivano::Logger &logger();
    void logEvent(const QString &name, const QVariantMap &parameters);
    void logInfo(const QString &line);
    QVariantMap strategyParameters(bool withRecipeId) const;
    QVariant editingRecipeId() const;
    void rowEvent(const QString &name);

    void loadContent();
    void followCategories();
    void categoriesPublished(const QList<RecipeCategory> &categories);
    void rebuildAllCategories();
    void loadPage(const QUrl &url);
    void pageLoaded(const QUrl &url, const Recipe &recipe);
    void pageFailed(const QUrl &url, const QString &description, const QString &detail);
    void stopLoading();
    void loadTimedOut();
    void applyRename();
    CategoryDelta categoryDelta() const;

    PendingRecipe pendingRecipe() const;
    static Recipe finished(const PendingRecipe &pending);
    void storeRecipe(const Recipe &recipe);
    void recipeStored(const Recipe &recipe, CoreDataService::WriteOutcome outcome);
    void failSave();
    void finish(bool saved);

    AddRecipeStrategy m_strategy;
    RecipeAddPoint m_addPoint = RecipeAddPoint::unknown;
    bool m_started = false;
    QPointer<CoreDataService> m_store;
    ListProvider<RecipeCategory> *m_categoriesProvider = nullptr;
    RecipeGateway *m_gateway = nullptr;
    EventSink m_eventSink;
    std::chrono::milliseconds m_loadTimeLimit{60000};

    std::optional<QString> m_error;
    QString m_name;
    QString m_summary;
    QString m_url;
    QString m_videoUrl;
    QString m_yield;
    EditorPhoto m_photo;
    double m_preparationTime = 0;
    double m_cookingTime = 0;
    IngredientRowsModel m_ingredients;
    InstructionRowsModel m_instructions;
    QList<RecipeCategory> m_categoryList;
    QList<RecipeCategory> m_allCategoryList;
    QList<RecipeCategory> m_publishedCategories; // as the store last published them
    QList<RecipeCategory> m_addedCategories;     // created here, newest first
    QHash<QUuid, QString> m_renamedCategories;
    QSet<QUuid> m_deletedCategories;
    bool m_categoriesFollowed = false;
    bool m_categoriesArrived = false; // the store has published its list once
    QTimer m_renameTimer;
    std::optional<std::pair<QUuid, QString>> m_pendingRename;
    bool m_isLoading = false;
    bool m_isSaving = false;
    bool m_saveFailed = false;
    bool m_close = false;
    std::optional<Recipe> m_editingRecipe;
    // Fixed when the editor opens, so that two Dones store one recipe.
    QUuid m_newRecipeId = QUuid::createUuid();
    QDateTime m_openedAt = QDateTime::currentDateTimeUtc();
    QFutureWatcher<RecipeGateway::Result> *m_load = nullptr;
    QTimer m_loadTimer;
    QUrl m_loadingUrl;
    QFutureWatcher<Recipe> *m_encoding = nullptr;
};

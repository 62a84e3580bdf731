#pragma once

#include "Recipe/IngredientsViewModel.h"
#include "Recipe/InstructionsViewModel.h"
#include "Recipe/RecipePictures.h"
#include "Recipe/RecipeUserActivity.h"

#include "Data/Analytics/RecipeOpenPoint.h"
#include "Dependencies/Injected.h"
#include "Model/Recipe.h"
#include "Navigation/NavigationModel.h"
#include "Model/ShareTTL.h"
#include "Services/RecipeShareService.h"
#include "Timers/CookingInterval.h"
#include "Timers/CookingTimer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class ClockAlarm;
class CoreDataService;
class IdleTimer;
class TimerService;
class UserNotificationCenter;

// The model of the recipe detail screen, one per opening. It reads the stored recipe
// with its pictures off the main thread and again after every change of the store,
// publishes what the screen shows, holds the screen awake while it lives, and one
// second after opening makes the recipe's activity current, counts the opening and may
// ask for a rating (none of which happens when the screen closed or the recipe was
// deleted first). It toggles the favourite flag, deletes the recipe, manages its share
// link, finds the time spans of its steps and adds cooking timers once notifications
// can reach the cook. A recipe known only by its id is loaded by it; an id the store
// does not know shows nothing.
class RecipeViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // Inputs, set once by the screen.
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY recipeIdChanged)
    Q_PROPERTY(QString openPoint READ openPointName WRITE setOpenPointName NOTIFY openPointChanged)

    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString summary READ summaryText NOTIFY summaryChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QUrl thumbnailImageURL READ thumbnailImageURLValue NOTIFY imageChanged)
    Q_PROPERTY(QUrl url READ urlValue NOTIFY urlChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY isFavoriteChanged)
    Q_PROPERTY(QString preparationTime READ preparationTimeText NOTIFY timesChanged)
    Q_PROPERTY(QString cookingTime READ cookingTimeText NOTIFY timesChanged)
    Q_PROPERTY(bool hasYield READ hasYield NOTIFY yieldChanged)
    Q_PROPERTY(QString yield READ yieldText NOTIFY yieldChanged)
    Q_PROPERTY(IngredientsViewModel *ingredients READ ingredientsModel NOTIFY ingredientsChanged)
    Q_PROPERTY(InstructionsViewModel *instructions READ instructionsModel CONSTANT)
    Q_PROPERTY(bool isShared READ isShared NOTIFY isSharedChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY ingredientsChanged)
    // The recipe is not (or no longer) in the store.
    Q_PROPERTY(bool missing READ isMissing NOTIFY missingChanged)
    // The entries of the timers menu: per step with spans, its title and its spans
    // with their timers (see timersMenu()).
    Q_PROPERTY(QVariantList timersMenu READ timersMenu NOTIFY timersMenuChanged)
    // The app's permission dialog is waiting for the cook's answer to this model's request.
    Q_PROPERTY(bool permissionPending READ permissionPending NOTIFY permissionPendingChanged)

public:
    using EventSink = std::function<void(const QString &event, const QVariantMap &parameters)>;

    struct StepIntervals
    {
        int step = 0;
        Recipe::Instruction instruction;
        QList<CookingInterval> intervals;
    };

    // For the screen made in QML: the inputs come as properties, work starts once they are set.
    explicit RecipeViewModel(QObject *parent = nullptr);
    // Starts at once with the recipe value the opener holds.
    RecipeViewModel(const Recipe &recipe, RecipeOpenPoint openPoint, EventSink events = {}, QObject *parent = nullptr);
    ~RecipeViewModel() override;

    void classBegin() override {}
    void componentComplete() override;

    QString recipeId() const;
    void setRecipeId(const QString &id);
    QString openPointName() const { return m_openPoint.rawValue(); }
    void setOpenPointName(const QString &rawValue);

    const Recipe &recipe() const { return m_recipe; }
    QString title() const { return m_title; }
    const std::optional<QString> &summary() const { return m_summary; }
    QString summaryText() const { return m_summary.value_or(QString()); }
    bool hasImage() const { return m_hasImage; }
    const std::optional<QUrl> &thumbnailImageURL() const { return m_thumbnailImageURL; }
    QUrl thumbnailImageURLValue() const { return m_thumbnailImageURL.value_or(QUrl()); }
    const std::optional<QUrl> &url() const { return m_url; }
    QUrl urlValue() const { return m_url.value_or(QUrl()); }
    bool isFavorite() const { return m_isFavorite; }
    const std::optional<QString> &preparationTime() const { return m_preparationTime; }
    const std::optional<QString> &cookingTime() const { return m_cookingTime; }
    QString preparationTimeText() const { return m_preparationTime.value_or(QString()); }
    QString cookingTimeText() const { return m_cookingTime.value_or(QString()); }
    bool hasYield() const { return m_yield.has_value(); }
    QString yieldText() const { return m_yield.value_or(QString()); }
    IngredientsViewModel *ingredientsModel() const { return m_ingredients; }
    InstructionsViewModel *instructionsModel() const { return m_instructions; }
    bool isShared() const { return m_isShared; }
    bool isLoaded() const { return m_ingredients != nullptr; }
    bool isMissing() const { return m_missing; }
    bool permissionPending() const { return m_permissionPending; }
    const QVariantMap &analyticsParameters() const { return m_analyticsParameters; }
    const RecipeUserActivity &userActivity();

    // The steps that name time spans, numbered by their position in the whole list.
    QList<StepIntervals> stepIntervals();
    QVariantList timersMenu();

    using AddCompletion = std::function<void(bool added)>;
    // Adds a timer for the span once notifications can reach the cook (asking first
    // when the cook was never asked). False when they cannot. A span that has a timer
    // being added or running gets no second one: the answer is the first one's.
    void addTimer(const CookingInterval &interval, int step, AddCompletion completion);

    using ShareCompletion = std::function<void(const std::variant<QUrl, RecipeShareService::Error> &)>;
    void createShareLink(ShareTTL ttl, ShareCompletion completion);
    using StopCompletion = std::function<void(std::optional<RecipeShareService::Error>)>;
    void stopSharing(StopCompletion completion);

    // The screen's relays.
    Q_INVOKABLE void favorite();
    Q_INVOKABLE void delete_();
    Q_INVOKABLE void trackShare(const QString &source);
    // The timer of a step's span (by its index among the step's spans), or null.
    Q_INVOKABLE CookingTimer *timerAt(int step, int intervalIndex);
    // Adds the timer of a step's span; answers through timerAdded or notificationsCheckNeeded.
    Q_INVOKABLE void addTimerAt(int step, int intervalIndex);
    Q_INVOKABLE void answerPermission(bool granted);
    // The step list's popover removes a timer (and its notifications).
    Q_INVOKABLE void removeTimer(CookingTimer *timer);
    Q_INVOKABLE void becomeCurrent();
    Q_INVOKABLE void resignCurrent();
    // The row to bring into view for the step the navigation asks for, once: an index
    // set for this recipe is consumed here, one set for another recipe is left alone.
    // -1 when there is nothing to show.
    Q_INVOKABLE int takeStepIndex(NavigationModel *navigation);
    // The row of the instruction with that step number, or -1.
    Q_INVOKABLE int rowOfStep(int step) const;

    void loadRecipe();

signals:
    void recipeIdChanged();
    void openPointChanged();
    void titleChanged();
    void summaryChanged();
    void imageChanged();
    void urlChanged();
    void isFavoriteChanged();
    void timesChanged();
    void yieldChanged();
    void ingredientsChanged();
    void isSharedChanged();
    void missingChanged();
    void timersMenuChanged();
    void permissionPendingChanged();
    void recipeLoaded();
    // The screen closes itself: the recipe was deleted.
    void close();
    void timerAdded(int step, int intervalIndex);
    void notificationsCheckNeeded();
    // The delayed work of the opening ran.
    void openingCounted();

private:
    void start();
    void sendViewItem();
    void runDelayedWork();
    void storeChanged();
    void applyLoaded(const Recipe &recipe, const RecipePictures &pictures);
    void setMissing(bool missing);
    void rebuildInstructions(const RecipePictures *pictures);
    void emitEvent(const QString &event, const QVariantMap &parameters);
    void finishAdd(const QString &key, bool added);
    void insertTimer(const CookingInterval &interval, int step);
    QString timerKey(const CookingInterval &interval, int step) const;

    Injected<CoreDataService> m_storage;
    Injected<TimerService> m_timerService;
    Injected<RecipeShareService> m_shareService;
    Injected<UserNotificationCenter> m_notifications;
    Injected<IdleTimer> m_idleTimer;

    EventSink m_events;
    Recipe m_recipe;
    RecipeOpenPoint m_openPoint = RecipeOpenPoint::unknown;
    bool m_started = false;
    bool m_holdsIdleTimer = false;
    bool m_viewItemSent = false;
    bool m_deleted = false;
    QVariantMap m_analyticsParameters;
    std::unique_ptr<RecipeUserActivity> m_userActivity;
    ClockAlarm *m_delayedWork = nullptr;

    QString m_title;
    std::optional<QString> m_summary;
    bool m_hasImage = false;
    std::optional<QUrl> m_thumbnailImageURL;
    std::optional<QUrl> m_url;
    bool m_isFavorite = false;
    std::optional<QString> m_preparationTime;
    std::optional<QString> m_cookingTime;
    std::optional<QString> m_yield;
    IngredientsViewModel *m_ingredients = nullptr;
    InstructionsViewModel *m_instructions;
    QHash<QUuid, QUrl> m_stepPictures;
    bool m_isShared = false;
    bool m_missing = false;

    quint64 m_loadGeneration = 0;
    bool m_loading = false;
    bool m_loadAgain = false;

    // Spans whose timer is being added, with the callers waiting for the outcome.
    QHash<QString, QList<AddCompletion>> m_adding;
    bool m_permissionPending = false;
};

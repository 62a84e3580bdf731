/*
 * Drives the recipe detail screen from opening to closing. start() sets an alarm, holds the idle
 * timer, subscribes to the services and begins the first read; loadRecipe() fetches the recipe,
 * has its pictures prepared on a worker and passes both to applyLoaded(), which publishes what
 * changed. The store's change signal leads back into loadRecipe(). m_recipe is the working copy
 * that favourites, sharing, deletion and timers act on, while m_started and m_deleted bar work
 * before the opening and after a deletion. Callbacks that can outlive the model hold it through a
 * QPointer.
 */
#include "Recipe/RecipeViewModel.h"

#include "Recipe/IdleTimer.h"
#include "Recipe/ReviewPrompt.h"

#include "Navigation/NavigationModel.h"

#include "Coding/UuidText.h"
#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/CoreData/CoreDataService.h"
#include "Localization/L10n.h"
#include "Logging/ProgramLoggers.h"
#include "Notifications/UserNotificationCenter.h"
#include "Timers/Clock.h"
#include "Timers/ClockAlarm.h"
#include "Timers/CookingTimer.h"
#include "Timers/TimerService.h"
#include "Utilities/DateComponents.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString popupSource = QStringLiteral("popup_source");
const QString notificationSource = QStringLiteral("notification");

RecipeViewModel::EventSink defaultEvents()
{
    return [](const QString &event, const QVariantMap &parameters) { AnalyticsGateway::logEvent(event, parameters); };
}

} // namespace

RecipeViewModel::RecipeViewModel(QObject *parent)
    : QObject(parent)
    , m_events(defaultEvents())
    , m_instructions(new InstructionsViewModel(this))
{
}

// An empty sink falls back to the analytics gateway; a caller that passes its own receives the
// events instead.
RecipeViewModel::RecipeViewModel(const Recipe &recipe, RecipeOpenPoint openPoint, EventSink events, QObject *parent)
    : QObject(parent)
    , m_events(events ? std::move(events) : defaultEvents())
    , m_recipe(recipe)
    , m_openPoint(openPoint)
    , m_instructions(new InstructionsViewModel(this))
{
    start();
}

RecipeViewModel::~RecipeViewModel()
{
    // Tests the pointer rather than calling userActivity(), which would create an activity just to
    // resign it.
    if (m_userActivity)
        m_userActivity->resignCurrent();
    // Releases only a hold that start() took; a model that never started has none to give back.
    if (m_holdsIdleTimer)
        m_idleTimer->release();
}

void RecipeViewModel::componentComplete()
{
    // QML has assigned the declared properties by now, so recipeId and openPoint are in place
    // before work begins.
    start();
}

QString RecipeViewModel::recipeId() const
{
    return m_recipe.id.isNull() ? QString() : UuidText::toText(m_recipe.id);
}

void RecipeViewModel::setRecipeId(const QString &id)
{
    // The model belongs to one opening: its recipe is fixed once work began.
    if (m_started)
        return;
    const std::optional<QUuid> parsed = UuidText::fromText(id);
    // Text that is not a UUID becomes a null id, and start() does nothing with that.
    m_recipe.id = parsed.value_or(QUuid());
    emit recipeIdChanged();
}

void RecipeViewModel::setOpenPointName(const QString &rawValue)
{
    if (m_started)
        return;
    m_openPoint = RecipeOpenPoint::fromRawValue(rawValue).value_or(RecipeOpenPoint::unknown);
    emit openPointChanged();
}

void RecipeViewModel::start()
{
    // A null id leaves m_started false, so loadRecipe(), favorite(), delete_() and addTimer() all
    // turn back at their first test.
    if (m_started || m_recipe.id.isNull())
        return;
    m_started = true;
    m_title = m_recipe.name;
    m_isShared = m_recipe.shareSlug.has_value();
    // A value handed in by its opener is sent at once; one known only by its id once read.
    if (!m_recipe.name.isEmpty())
        sendViewItem();

    m_delayedWork = new ClockAlarm(m_timerService->clock(), this);
    connect(m_delayedWork, &ClockAlarm::rang, this, &RecipeViewModel::runDelayedWork);
    // The second is measured on the timer service's clock, the same one the alarm listens to, so
    // both agree on what "now" is.
    m_delayedWork->set(m_timerService->clock()->now().addMSecs(1000));

    m_idleTimer->hold();
    m_holdsIdleTimer = true;

    connect(m_storage.get().get(), &CoreDataService::storeDidChange, this, &RecipeViewModel::storeChanged);
    connect(m_timerService.get().get(), &TimerService::cookingTimersChanged, this, &RecipeViewModel::timersMenuChanged);
    // The centre announces requests without saying who asked. A non-empty m_adding shows that this
    // model is waiting for an answer, which is why addTimer() fills it before it asks.
    connect(m_notifications.get().get(), &UserNotificationCenter::authorizationRequested, this, [this] {
        if (!m_adding.isEmpty() && !m_permissionPending) {
            m_permissionPending = true;
            emit permissionPendingChanged();
        }
    });
    emit titleChanged();
    emit isSharedChanged();
    loadRecipe();
}

void RecipeViewModel::sendViewItem()
{
    // Set here so that applyLoaded() does not send the event a second time. The parameters built
    // below are kept, because favorite() and trackShare() send them again.
    m_viewItemSent = true;
    QVariantMap items{{QStringLiteral("item_id"), m_recipe.id},
                      {QStringLiteral("item_name"), m_recipe.name},
                      {QStringLiteral("caller"), m_openPoint.analyticParam()}};
    if (!m_recipe.categoryList.isEmpty())
        items.insert(QStringLiteral("item_category"), m_recipe.categoryList.first().name);
    m_analyticsParameters = {{QStringLiteral("items"), items}};
    emitEvent(QStringLiteral("view_item"), m_analyticsParameters);
}

const RecipeUserActivity &RecipeViewModel::userActivity()
{
    // Built on first use from the recipe as it is then; later loads refresh only its title.
    if (!m_userActivity)
        m_userActivity = std::make_unique<RecipeUserActivity>(m_recipe);
    return *m_userActivity;
}

void RecipeViewModel::becomeCurrent()
{
    userActivity().becomeCurrent();
}

void RecipeViewModel::resignCurrent()
{
    if (m_userActivity)
        m_userActivity->resignCurrent();
}

void RecipeViewModel::runDelayedWork()
{
    // The opening counts the recipe as stored: a value not read yet would write a
    // count of nothing over the stored one.
    if (m_deleted)
        return;
    // When the read is slower than the alarm, the work waits for the next recipeLoaded and starts
    // again from the top, so a deletion in between still stops it. A recipe missing from the store
    // never emits that signal and is not counted while it is missing.
    if (!isLoaded()) {
        connect(this, &RecipeViewModel::recipeLoaded, this, &RecipeViewModel::runDelayedWork,
                Qt::SingleShotConnection);
        return;
    }
    userActivity().becomeCurrent();
    // Raised before both calls, so the store and the review prompt see this opening included: a
    // stored count of 4 is passed on as 5.
    m_recipe.openCount += 1;
    m_storage->updateRecipeOpenCount(m_recipe);
    ReviewPrompt::requestIfNeeded(m_recipe);
    emit openingCounted();
}

void RecipeViewModel::storeChanged()
{
    if (!m_deleted)
        loadRecipe();
}

void RecipeViewModel::loadRecipe()
{
    // The read runs in three stages: the store's callback, picture preparation on a worker thread,
    // and a continuation back on the model's thread. m_loading stays set through all three.
    if (!m_started || m_deleted)
        return;
    // One read at a time; changes that arrive meanwhile are folded into one more read.
    if (m_loading) {
        // Three changes during one read set this flag three times but cause a single further read,
        // which sees the latest state.
        m_loadAgain = true;
        return;
    }
    m_loading = true;
    const quint64 generation = ++m_loadGeneration;
    QPointer<RecipeViewModel> self(this);
    // Every way out of the read must call this, dropped results included. Otherwise m_loading
    // would stay true and each later change would only set m_loadAgain.
    const auto finish = [self] {
        if (!self)
            return;
        self->m_loading = false;
        // The flag is cleared before the new read starts, so changes during that read can set it
        // again.
        if (std::exchange(self->m_loadAgain, false))
            self->loadRecipe();
    };
    m_storage->loadRecipe(m_recipe.id, RecipeLoadStrategy::fullWithImages,
                          [self, generation, finish](const std::optional<Recipe> &stored) {
        if (!self || generation != self->m_loadGeneration || self->m_deleted)
            return finish();
        // What was loaded earlier stays in place; only the flag changes. The store subscription
        // remains, so a later read that finds the recipe clears it through applyLoaded().
        if (!stored) {
            self->setMissing(true);
            return finish();
        }
        // The worker gets its own copy of the recipe and touches nothing of the model. Passing the
        // model as context brings the continuation back to its thread, where members may be
        // changed and signals emitted.
        QtConcurrent::run(&RecipePictures::prepare, *stored)
            .then(self.data(), [self, generation, finish, recipe = *stored](const RecipePictures &pictures) {
                if (self && generation == self->m_loadGeneration && !self->m_deleted)
                    self->applyLoaded(recipe, pictures);
                finish();
            });
    });
}

void RecipeViewModel::setMissing(bool missing)
{
    if (m_missing == missing)
        return;
    m_missing = missing;
    emit missingChanged();
}

void RecipeViewModel::applyLoaded(const Recipe &stored, const RecipePictures &pictures)
{
    // Replaced before anything is announced, so slots that read recipe() during the signals below
    // see the new value. The published members still hold the old values and are compared one by
    // one, so an unchanged property emits nothing.
    m_recipe = stored;
    setMissing(false);
    if (m_title != m_recipe.name) {
        m_title = m_recipe.name;
        emit titleChanged();
    }
    if (m_summary != m_recipe.summary) {
        m_summary = m_recipe.summary;
        emit summaryChanged();
    }
    if (!pictures.thumbnailError.isEmpty())
        ProgramLoggers::app().logUncategorised(Scrivano::Level::error, pictures.thumbnailError.toStdString());
    // A picture removed from the recipe leaves the screen with it.
    if (m_hasImage != pictures.hasThumbnail || m_thumbnailImageURL != pictures.thumbnailURL) {
        m_hasImage = pictures.hasThumbnail;
        m_thumbnailImageURL = pictures.thumbnailURL;
        emit imageChanged();
    }
    if (m_url != m_recipe.url) {
        m_url = m_recipe.url;
        emit urlChanged();
    }
    const auto preparation = m_recipe.preparationTimeText();
    const auto cooking = m_recipe.cookingTimeText();
    // Both times share one signal, so they are compared and stored together before it is emitted.
    if (preparation != m_preparationTime || cooking != m_cookingTime) {
        m_preparationTime = preparation;
        m_cookingTime = cooking;
        emit timesChanged();
    }
    if (m_yield != m_recipe.yield) {
        m_yield = m_recipe.yield;
        emit yieldChanged();
    }
    // The pointer doubles as the loaded flag behind isLoaded(). Later loads reuse the same object
    // and only replace its sections.
    const bool firstLoad = !m_ingredients;
    if (firstLoad)
        m_ingredients = new IngredientsViewModel(this);
    m_ingredients->setSections(m_recipe.ingredientSectionList);
    m_stepPictures = pictures.stepPictures;
    rebuildInstructions(&pictures);
    if (m_isFavorite != m_recipe.isFavorite) {
        m_isFavorite = m_recipe.isFavorite;
        emit isFavoriteChanged();
    }
    if (m_isShared != m_recipe.shareSlug.has_value()) {
        m_isShared = m_recipe.shareSlug.has_value();
        emit isSharedChanged();
    }
    // An activity made before this load may carry an older name.
    if (m_userActivity)
        m_userActivity->title = m_recipe.name;
    // A recipe opened by id alone had no name in start(); its view_item goes out here, once, with
    // the stored name and category.
    if (!m_viewItemSent)
        sendViewItem();
    // Also announces "loaded", so it waits until the ingredients, instructions and flags are all
    // filled in.
    if (firstLoad)
        emit ingredientsChanged();
    emit timersMenuChanged();
    // Comes last because runDelayedWork() may be waiting for it and needs the stored recipe and
    // isLoaded() in place.
    emit recipeLoaded();
}

void RecipeViewModel::rebuildInstructions(const RecipePictures *pictures)
{
    const QList<int> labels = InstructionsViewModel::labelNumbers(m_recipe.instructions);
    QList<InstructionsViewModel::Row> rows;
    rows.reserve(m_recipe.instructions.size());
    for (qsizetype i = 0; i < m_recipe.instructions.size(); ++i) {
        InstructionsViewModel::Row row;
        row.instruction = m_recipe.instructions.at(i);
        // The screen shows the photo from its file; the bytes stay with the recipe.
        row.instruction.imageData.reset();
        row.picture = pictures ? pictures->stepPictures.value(row.instruction.id) : QUrl();
        // Position in the whole list, section rows included: in a list of a section and two steps,
        // the first step gets 2. Timers are looked up by this number, so it must match the one
        // stepIntervals() uses.
        row.stepNumber = int(i) + 1;
        row.labelNumber = labels.at(i);
        // Section rows keep an empty interval list.
        if (!row.instruction.isSection)
            row.intervals = m_timerService->cookingIntervals(row.instruction.text, m_recipe.id, row.stepNumber);
        rows.append(row);
    }
    m_instructions->setRows(rows);
}

QList<RecipeViewModel::StepIntervals> RecipeViewModel::stepIntervals()
{
    QList<StepIntervals> entries;
    for (qsizetype i = 0; i < m_recipe.instructions.size(); ++i) {
        const Recipe::Instruction &instruction = m_recipe.instructions.at(i);
        const int step = int(i) + 1;
        const QList<CookingInterval> intervals =
            m_timerService->cookingIntervals(instruction.text, m_recipe.id, step);
        if (!intervals.isEmpty())
            entries.append({step, instruction, intervals});
    }
    return entries;
}

// Built anew on each read of the property, so it shows the timers of that moment. "intervalIndex"
// is the position timerAt() and addTimerAt() expect; they ask for the intervals with the same
// text, recipe and step number.
QVariantList RecipeViewModel::timersMenu()
{
    QVariantList menu;
    for (const StepIntervals &entry : stepIntervals()) {
        QVariantList spans;
        for (qsizetype i = 0; i < entry.intervals.size(); ++i) {
            const CookingInterval &interval = entry.intervals.at(i);
            CookingTimer *timer = m_timerService->timer(m_recipe.id, entry.step, interval);
            spans.append(QVariantMap{{QStringLiteral("intervalIndex"), int(i)},
                                     {QStringLiteral("name"), interval.name},
                                     {QStringLiteral("duration"), timeString(interval.timeInterval)},
                                     {QStringLiteral("timeInterval"), interval.timeInterval},
                                     {QStringLiteral("timer"), QVariant::fromValue(timer)}});
        }
        menu.append(QVariantMap{{QStringLiteral("step"), entry.step},
                                {QStringLiteral("title"), L10n::Localizable::Recipe::step(entry.step)},
                                {QStringLiteral("row"), entry.step - 1},
                                {QStringLiteral("spans"), spans}});
    }
    return menu;
}

int RecipeViewModel::rowOfStep(int step) const
{
    // With 5 instructions, step 5 gives row 4, while steps 0 and 6 give -1.
    return step >= 1 && step <= m_recipe.instructions.size() ? step - 1 : -1;
}

int RecipeViewModel::takeStepIndex(NavigationModel *navigation)
{
    // Returns before the index is touched, so a request that arrives ahead of the first load is
    // still there for a later call.
    if (!navigation || !isLoaded())
        return -1;
    const std::optional<qint64> index = navigation->recipeStepIndex();
    if (!index)
        return -1;
    const auto names = [this](const std::optional<NavigationModel::RecipeSelection> &selection) {
        return selection && selection->id == m_recipe.id;
    };
    // The recipe may be open from any of these lists, so one selection that names it is enough.
    const bool forThisRecipe = names(navigation->allRecipe()) || names(navigation->favoriteRecipe())
        || names(navigation->categoryRecipe()) || names(navigation->newRecipe())
        || navigation->searchRecipe() == m_recipe.id;
    if (!forThisRecipe)
        return -1;
    // Cleared before the range test, so an index beyond the list is used up as well. The index
    // counts from 0: in a list of 3, index 2 is the last row and 3 gives -1.
    navigation->setRecipeStepIndex(std::nullopt);
    return *index >= 0 && *index < m_recipe.instructions.size() ? int(*index) : -1;
}

void RecipeViewModel::favorite()
{
    if (!m_started || m_deleted)
        return;
    // The working copy goes to the store and m_isFavorite to the screen. Both flip before the
    // write, so a reload that reads the same flag back emits no second change.
    m_recipe.isFavorite = !m_recipe.isFavorite;
    m_isFavorite = !m_isFavorite;
    emit isFavoriteChanged();
    m_storage->updateRecipeFavoriteState(m_recipe);
    // Only adding is reported, with the parameters kept from view_item.
    if (m_recipe.isFavorite)
        emitEvent(QStringLiteral("add_favorites"), m_analyticsParameters);
}

void RecipeViewModel::delete_()
{
    if (!m_started || m_deleted)
        return;
    emitEvent(QStringLiteral("delete_recipe"), {{QStringLiteral("from"), QStringLiteral("recipe_view")}});
    // Nothing of the opening is written for a recipe that is going away.
    m_deleted = true;
    if (m_delayedWork)
        m_delayedWork->cancel();
    // m_deleted is already set here, so a store change signalled during the call starts no read,
    // and a read still under way is dropped when it arrives.
    const CoreDataService::WriteOutcome outcome = m_storage->deleteRecipe(m_recipe);
    // The recipe is still stored, so the model takes up work again and the screen stays open.
    if (outcome == CoreDataService::WriteOutcome::failed) {
        m_deleted = false;
        return;
    }
    emit close();
}

void RecipeViewModel::trackShare(const QString &source)
{
    // A copy, so that share_source does not leak into later add_favorites events.
    QVariantMap parameters = m_analyticsParameters;
    parameters.insert(QStringLiteral("share_source"), source);
    emitEvent(QStringLiteral("share"), parameters);
}

void RecipeViewModel::createShareLink(ShareTTL ttl, ShareCompletion completion)
{
    // The reply may come after the screen has closed. Then the model's part is skipped, but the
    // completion still gets the link or the error.
    QPointer<RecipeViewModel> self(this);
    m_shareService->share(m_recipe, std::nullopt, ttl, [self, completion](const RecipeShareService::ShareResult &result) {
        if (const auto *error = std::get_if<RecipeShareService::Error>(&result)) {
            if (completion)
                completion(*error);
            return;
        }
        const RecipeShareResponse &response = std::get<RecipeShareResponse>(result);
        if (self) {
            self->m_recipe.shareSlug = response.slug;
            self->m_storage->updateShareSlug(response.slug, self->m_recipe.id);
            // Emits only on the change from unshared to shared; a new link for a shared recipe
            // replaces the slug silently.
            if (!std::exchange(self->m_isShared, true))
                emit self->isSharedChanged();
        }
        if (completion)
            completion(response.shareURL);
    });
}

void RecipeViewModel::stopSharing(StopCompletion completion)
{
    // With no slug there is nothing to withdraw, and the empty optional reports that as success.
    if (!m_recipe.shareSlug) {
        if (completion)
            completion(std::nullopt);
        return;
    }
    QPointer<RecipeViewModel> self(this);
    const QUuid id = m_recipe.id;
    m_shareService->unshare(*m_recipe.shareSlug, [self, id, completion](std::optional<RecipeShareService::Error> error) {
        // On an error the slug stays in the store and in the recipe, so sharing can be stopped
        // again later.
        if (!error && self) {
            self->m_storage->updateShareSlug(std::nullopt, id);
            self->m_recipe.shareSlug.reset();
            if (std::exchange(self->m_isShared, false))
                emit self->isSharedChanged();
        }
        if (completion)
            completion(error);
    });
}

QString RecipeViewModel::timerKey(const CookingInterval &interval, int step) const
{
    // Step 2 with a range at 10 of length 5, 300 seconds and the name "5 min" gives "2_10_5_300_5
    // min". 17 significant digits tell any two doubles apart, and the name stands last, so
    // underscores in it cannot be mistaken for separators.
    return QString::number(step) + u'_' + QString::number(interval.range.location) + u'_'
        + QString::number(interval.range.length) + u'_' + QString::number(interval.timeInterval, 'g', 17) + u'_'
        + interval.name;
}

void RecipeViewModel::addTimer(const CookingInterval &interval, int step, AddCompletion completion)
{
    if (!m_started || m_deleted) {
        if (completion)
            completion(false);
        return;
    }
    // A span that already counts down keeps its timer: the second tap changes nothing.
    if (CookingTimer *running = m_timerService->timer(m_recipe.id, step, interval);
        running && running->state() != CookingTimer::State::finished) {
        if (completion)
            completion(true);
        return;
    }
    const QString key = timerKey(interval, step);
    // A request for this span is under way; the caller joins its list and finishAdd() gives it the
    // same answer.
    if (auto waiting = m_adding.find(key); waiting != m_adding.end()) {
        waiting->append(std::move(completion));
        return;
    }
    // Must come before any question to the notification centre: the entry holds back a second
    // request for the span and marks a permission dialog as this model's.
    m_adding.insert(key, {std::move(completion)});

    using Status = UserNotificationSettings::AuthorizationStatus;
    const UserNotificationSettings settings = m_notifications->notificationSettings();
    // Once the cook has decided, no dialog is needed and the completion runs before addTimer()
    // returns.
    if (settings.authorizationStatus != Status::notDetermined) {
        const bool usable = settings.allowsTimerAlerts();
        if (usable)
            insertTimer(interval, step);
        finishAdd(key, usable);
        return;
    }
    emitEvent(QStringLiteral("popup_view"), {{popupSource, notificationSource}});
    QPointer<RecipeViewModel> self(this);
    m_notifications->requestAuthorization([self, key, interval, step](bool granted, const QString &error) {
        // With the model gone, its waiting completions are gone too; no timer is added and nobody
        // is answered.
        if (!self)
            return;
        if (std::exchange(self->m_permissionPending, false))
            emit self->permissionPendingChanged();
        QVariantMap answer{{popupSource, notificationSource}};
        if (!error.isEmpty()) {
            answer.insert(QStringLiteral("popup_answer"), QStringLiteral("error"));
            answer.insert(QStringLiteral("error_text"), error);
        } else {
            answer.insert(QStringLiteral("popup_answer"), granted ? QStringLiteral("allow") : QStringLiteral("deny"));
        }
        self->emitEvent(QStringLiteral("popup_answer"), answer);
        // An error counts as a refusal even if granted is true.
        const bool added = error.isEmpty() && granted;
        if (added)
            self->insertTimer(interval, step);
        self->finishAdd(key, added);
    });
}

void RecipeViewModel::insertTimer(const CookingInterval &interval, int step)
{
    emitEvent(QStringLiteral("add_timer"), {{QStringLiteral("from"), QStringLiteral("recipe_view")}});
    (void)m_timerService->add(
        std::make_unique<CookingTimer>(m_recipe.id, m_recipe.name, step, interval, interval.timeInterval));
}

// take() removes the entry before the completions run, so one that calls addTimer() for the same
// span again starts afresh instead of joining a finished list.
void RecipeViewModel::finishAdd(const QString &key, bool added)
{
    for (const AddCompletion &completion : m_adding.take(key)) {
        if (completion)
            completion(added);
    }
}

CookingTimer *RecipeViewModel::timerAt(int step, int intervalIndex)
{
    // Steps count from 1 and spans from 0. Both are checked against the current recipe, because a
    // reload may have shortened the list since the screen got its numbers.
    if (step < 1 || step > m_recipe.instructions.size())
        return nullptr;
    const auto intervals = m_timerService->cookingIntervals(m_recipe.instructions.at(step - 1).text, m_recipe.id, step);
    if (intervalIndex < 0 || intervalIndex >= intervals.size())
        return nullptr;
    return m_timerService->timer(m_recipe.id, step, intervals.at(intervalIndex));
}

void RecipeViewModel::addTimerAt(int step, int intervalIndex)
{
    if (step < 1 || step > m_recipe.instructions.size())
        return;
    const auto intervals = m_timerService->cookingIntervals(m_recipe.instructions.at(step - 1).text, m_recipe.id, step);
    if (intervalIndex < 0 || intervalIndex >= intervals.size())
        return;
    QPointer<RecipeViewModel> self(this);
    // The signals carry the step and index the screen passed in, so it can match the answer to the
    // tapped span.
    addTimer(intervals.at(intervalIndex), step, [self, step, intervalIndex](bool added) {
        if (!self)
            return;
        if (added)
            emit self->timerAdded(step, intervalIndex);
        else
            emit self->notificationsCheckNeeded();
    });
}

void RecipeViewModel::removeTimer(CookingTimer *timer)
{
    m_timerService->remove(timer);
}

void RecipeViewModel::answerPermission(bool granted)
{
    // Without a pending request of this model, an answer from the screen is ignored.
    if (m_permissionPending)
        m_notifications->answerAuthorizationRequest(granted);
}

void RecipeViewModel::emitEvent(const QString &event, const QVariantMap &parameters)
{
    if (m_events)
        m_events(event, parameters);
}

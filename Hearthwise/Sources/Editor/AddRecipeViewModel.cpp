/*
 * Runs the recipe editor from opening to closing. open turns QML's arguments into a strategy,
 * start accepts the first one, and loadContent fills the form from a given recipe or fetches a
 * page, which ends in pageLoaded or pageFailed. Edits stay in the form fields, row models and
 * category changes until done, which snapshots the form, encodes pictures on a worker and passes
 * the result through storeRecipe to recipeStored. A failed write leaves the editor open; success
 * and cancel end in finish. m_editingRecipe holds whichever recipe filled the form, an imported
 * one too, and decides the id.
 */
#include "AddRecipeViewModel.h"

#include "Categories/CategoryValues.h"
#include "Coding/UuidText.h"
#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Localization/L10n.h"
#include "Logging/ProgramLoggers.h"
#include "Model/DurationFormatter.h"

#include <QLocale>
#include <QtConcurrent>

namespace {

// A missing and an empty address both become "unknown", so the analytics key has a value either
// way.
QString urlText(const std::optional<QUrl> &url)
{
    return url && !url->isEmpty() ? url->toString() : QStringLiteral("unknown");
}

// An address can have text but no host: for mailto:cook urlText gives the address and this gives
// "unknown".
QString hostText(const std::optional<QUrl> &url)
{
    return url && !url->host().isEmpty() ? url->host() : QStringLiteral("unknown");
}

// The link field as a URL: trimmed, and only a web address counts.
std::optional<QUrl> webUrl(const QString &text)
{
    // Strict parsing rejects malformed text that QUrl would otherwise try to repair. Plain text
    // such as soup/borscht parses as a relative path without a host and is dropped below. QUrl
    // lowercases the scheme, so HTTPS passes the check too.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    return url;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// A snapshot of the form, taken on the main thread, whose pictures are turned into
// bytes off it.
struct AddRecipeViewModel::PendingRecipe
{
    // Has no picture bytes until finished() adds them; the pictures travel beside it as
    // EditorPhoto values.
    Recipe recipe;
    EditorPhoto thumbnail;
    // Parallel to recipe.instructions: the photo at index i belongs to step i, and finished()
    // reads it by that index.
    QList<EditorPhoto> stepPhotos;
    // An edit whose record comes out equal to this one keeps its modification date.
    std::optional<Recipe> unchangedIf;
};

AddRecipeViewModel::AddRecipeViewModel(QObject *parent)
    : QObject(parent)
{
    // Restarted by each renameCategory call, so a rename is applied once typing has paused for a
    // second.
    m_renameTimer.setSingleShot(true);
    m_renameTimer.setInterval(1000);
    connect(&m_renameTimer, &QTimer::timeout, this, &AddRecipeViewModel::applyRename);
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this, &AddRecipeViewModel::loadTimedOut);
    // Row events go through logEvent, so a sink set on the editor receives them too.
    m_instructions.setEventSink([this](const QString &name) { logEvent(name, {}); });
}

AddRecipeViewModel::~AddRecipeViewModel()
{
    // A load or an encoding still running finds nobody to report to.
    stopLoading();
}

// Once a recipe has filled the form its id is used, so an imported recipe keeps the id it came
// with. Otherwise the id is a member, not a fresh value, so a second Done after a failed write
// saves under the same one.
QUuid AddRecipeViewModel::recipeId() const
{
    return m_editingRecipe ? m_editingRecipe->id : m_newRecipeId;
}

// Resolved on first use and then kept as a bare pointer, so the service must outlive the editor.
CoreDataService *AddRecipeViewModel::store()
{
    if (!m_store)
        m_store = MainDependenciesResolver::instance().resolve<CoreDataService>().get();
    return m_store;
}

// Reads m_store instead of calling store(), so logging does not resolve the service; while none is
// set, lines go to the app's logger.
Scrivano::Logger &AddRecipeViewModel::logger()
{
    // The editor runs in the app and in the share extension; each logs to its own.
    const CoreDataService *service = m_store;
    return service && service->target() == AppTarget::shareExtension ? ProgramLoggers::share() : ProgramLoggers::app();
}

// A sink replaces the gateway instead of adding to it, so an event reaches one of the two, not
// both.
void AddRecipeViewModel::logEvent(const QString &name, const QVariantMap &parameters)
{
    if (m_eventSink)
        m_eventSink(name, parameters);
    else
        AnalyticsGateway::logEvent(name, parameters);
}

void AddRecipeViewModel::logInfo(const QString &line)
{
    logger().info(line.toStdString(), Scrivano::Category::general);
}

// Invalid until a recipe has filled the form; row events of a new recipe then carry recipe_id
// without a value.
QVariant AddRecipeViewModel::editingRecipeId() const
{
    return m_editingRecipe ? QVariant::fromValue(m_editingRecipe->id) : QVariant();
}

void AddRecipeViewModel::rowEvent(const QString &name)
{
    logEvent(name, {{QStringLiteral("recipe_id"), editingRecipeId()}});
}

// Zero, a negative value and a formatter without an answer all fall through to the localized
// Misc.No text.
QString AddRecipeViewModel::durationText(double seconds)
{
    if (seconds > 0) {
        if (std::optional<QString> text = Recipe::formatter().string(seconds))
            return *text;
    }
    return L10n::text(QStringLiteral("Localizable"), QStringLiteral("Misc.No"));
}

// Like the setters down to setCookingTime, stays silent when the value is unchanged, so a field
// bound both ways does not keep signalling back.
void AddRecipeViewModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void AddRecipeViewModel::setSummary(const QString &summary)
{
    if (m_summary == summary)
        return;
    m_summary = summary;
    emit summaryChanged();
}

void AddRecipeViewModel::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void AddRecipeViewModel::setYield(const QString &yield)
{
    if (m_yield == yield)
        return;
    m_yield = yield;
    emit yieldChanged();
}

void AddRecipeViewModel::setPreparationTime(double seconds)
{
    if (m_preparationTime == seconds)
        return;
    m_preparationTime = seconds;
    emit preparationTimeChanged();
}

void AddRecipeViewModel::setCookingTime(double seconds)
{
    if (m_cookingTime == seconds)
        return;
    m_cookingTime = seconds;
    emit cookingTimeChanged();
}

// Start.

void AddRecipeViewModel::open(const QString &strategy, const QString &addPoint, const QString &recipeId,
                              const QString &link, const QVariant &recipe)
{
    // An add point that is not recognised becomes unknown and does not keep the editor from
    // opening.
    const RecipeAddPoint point = RecipeAddPoint::fromRawValue(addPoint).value_or(RecipeAddPoint::unknown);
    std::optional<Recipe> given;
    if (recipe.canConvert<Recipe>())
        given = recipe.value<Recipe>();
    // A recipe passed by value wins over recipeId, which is looked up only when none was given. A
    // discover request without a recipe falls through to the last branch and opens a new one.
    if (strategy == u"edit") {
        if (!given) {
            if (const std::optional<QUuid> id = UuidText::fromText(recipeId)) {
                // The lookup takes a Recipe, so a blank one with just the id filled in serves as
                // the key.
                Recipe key;
                key.id = *id;
                given = store()->loadRecipe(key, RecipeLoadStrategy::fullWithImages);
            }
        }
        if (given) {
            start(AddRecipeStrategy::edit(*given), point);
            return;
        }
        // A recipe that is gone cannot be edited; the editor offers a new one instead
        // of an empty edit that would store a stranger.
        logger().error(("Recipe to edit not found: " + recipeId).toStdString(), Scrivano::Category::general);
        start(AddRecipeStrategy::new_(), point);
    } else if (strategy == u"url") {
        // The link is not checked here: text that is no web address still starts the url strategy,
        // and loadPage then reports the failure.
        start(AddRecipeStrategy::url(QUrl(link.trimmed())), point);
    } else if (strategy == u"discover" && given) {
        start(AddRecipeStrategy::discover(*given), point);
    } else {
        start(AddRecipeStrategy::new_(), point);
    }
}

// Works once per editor: a second call returns before it can overwrite the form or fetch again.
// startedChanged goes out with the strategy and add point set but before loadContent, so its
// direct listeners still see an unfilled form.
void AddRecipeViewModel::start(const AddRecipeStrategy &strategy, RecipeAddPoint addPoint)
{
    if (m_started)
        return;
    m_started = true;
    m_strategy = strategy;
    m_addPoint = addPoint;
    emit startedChanged();
    loadContent();
}

// The keys depend on the strategy: new and edit give strategy and add_point, url adds url and
// host, and discover adds those two and, if asked, recipe_id. cancel asks for the id; the
// add_recipe events do not.
QVariantMap AddRecipeViewModel::strategyParameters(bool withRecipeId) const
{
    QVariantMap parameters{{QStringLiteral("strategy"), m_strategy.identifier()},
                           {QStringLiteral("add_point"), m_addPoint.analyticParam()}};
    if (const auto *url = std::get_if<AddRecipeStrategy::Url>(&m_strategy.value)) {
        parameters.insert(QStringLiteral("url"), urlText(url->url));
        parameters.insert(QStringLiteral("host"), hostText(url->url));
    } else if (const auto *discover = std::get_if<AddRecipeStrategy::Discover>(&m_strategy.value)) {
        if (withRecipeId)
            parameters.insert(QStringLiteral("recipe_id"), QVariant::fromValue(discover->recipe.id));
        parameters.insert(QStringLiteral("url"), urlText(discover->recipe.url));
        parameters.insert(QStringLiteral("host"), hostText(discover->recipe.url));
    }
    return parameters;
}

// A new or discovered recipe logs add_recipe here. For a url that event waits for pageLoaded, so a
// page that never arrives logs a recipe_load_start but no add_recipe.
void AddRecipeViewModel::loadContent()
{
    followCategories();
    if (const auto *edit = std::get_if<AddRecipeStrategy::Edit>(&m_strategy.value)) {
        const Recipe recipe = edit->recipe;
        fill(recipe);
        logInfo(QStringLiteral("Редактируем рецепт ") + quoted(recipe.name) + QStringLiteral(" с id ")
                + UuidText::toText(recipe.id));
        logEvent(QStringLiteral("edit_recipe"), {{QStringLiteral("recipe_id"), QVariant::fromValue(recipe.id)},
                                                 {QStringLiteral("add_point"), m_addPoint.analyticParam()}});
    } else if (const auto *discover = std::get_if<AddRecipeStrategy::Discover>(&m_strategy.value)) {
        const Recipe recipe = discover->recipe;
        logEvent(QStringLiteral("add_recipe"), strategyParameters(false));
        logInfo(QStringLiteral("Добавляем рецепт ") + quoted(recipe.name) + QStringLiteral(" из Галереи"));
        fill(recipe);
    } else if (const auto *url = std::get_if<AddRecipeStrategy::Url>(&m_strategy.value)) {
        logInfo(QStringLiteral("Грузим рецепт из url: ") + url->url.toString());
        logEvent(QStringLiteral("recipe_load_start"),
                 {{QStringLiteral("url"), urlText(url->url)}, {QStringLiteral("host"), hostText(url->url)}});
        loadPage(url->url);
    } else {
        logEvent(QStringLiteral("add_recipe"), strategyParameters(false));
        logInfo(QStringLiteral("Добавляем новый рецепт"));
    }
}

// Categories.

void AddRecipeViewModel::followCategories()
{
    if (m_categoriesFollowed)
        return;
    m_categoriesFollowed = true;
    if (!m_categoriesProvider)
        m_categoriesProvider = MainDependenciesResolver::instance().resolve<ListProvider<RecipeCategory>>().get();
    m_categoriesProvider->subscribe(this, [this](const QList<RecipeCategory> &list) { categoriesPublished(list); });
}

void AddRecipeViewModel::categoriesPublished(const QList<RecipeCategory> &categories)
{
    // The flag set with the list tells an empty store from a list that has not come yet;
    // categoryDelta relies on it.
    m_publishedCategories = categories;
    m_categoriesArrived = true;
    rebuildAllCategories();
}

// Lays the user's unsaved changes over the published list, so a publication that arrives during
// editing does not undo them. With A and B published, X added, A renamed to C and B deleted, the
// offer is X, C. The chosen categories in m_categoryList are left alone.
void AddRecipeViewModel::rebuildAllCategories()
{
    // An empty store offers the starter categories, which Done then stores.
    const QList<RecipeCategory> &base =
        m_publishedCategories.isEmpty() ? RecipeCategory::defaultCategories() : m_publishedCategories;
    QList<RecipeCategory> all;
    // Categories made here stay offered, first, until Done stores them.
    for (const RecipeCategory &added : std::as_const(m_addedCategories)) {
        // Once the store publishes a category made here, the published copy is used; without this
        // check it would be listed twice.
        const bool stored = std::any_of(base.cbegin(), base.cend(), [&added](const auto &c) { return c.id == added.id; });
        if (!stored)
            all.append(added);
    }
    for (RecipeCategory category : base) {
        if (m_deletedCategories.contains(category.id))
            continue;
        if (const auto renamed = m_renamedCategories.constFind(category.id); renamed != m_renamedCategories.cend())
            category.name = *renamed;
        all.append(category);
    }
    m_allCategoryList = all;
    emit categoriesChanged();
}

void AddRecipeViewModel::addCategory(const RecipeCategory &category)
{
    logEvent(QStringLiteral("add_category"), {{QStringLiteral("from"), QStringLiteral("edit_recipe")}});
    // Newest first. The category is only offered at this point; toggleCategory or setCategoryList
    // makes it part of the recipe.
    m_addedCategories.prepend(category);
    rebuildAllCategories();
}

// Keeps just the latest request and restarts the timer: typing Sou, Soup, Soups with short pauses
// renames once, to Soups.
void AddRecipeViewModel::renameCategory(const RecipeCategory &category, const QString &newName)
{
    m_pendingRename = std::make_pair(category.id, newName);
    m_renameTimer.start();
}

// renameCategory reads nothing but the id, so the other fields of this category can stay at their
// defaults. Text that is no UUID is ignored.
void AddRecipeViewModel::renameCategoryWithId(const QString &categoryId, const QString &newName)
{
    if (const std::optional<QUuid> id = UuidText::fromText(categoryId)) {
        RecipeCategory category;
        category.id = *id;
        renameCategory(category, newName);
    }
}

void AddRecipeViewModel::applyRename()
{
    if (!m_pendingRename)
        return;
    // Copied out of the optional, because the reset on the next line destroys the pair it holds.
    const auto [id, newName] = *m_pendingRename;
    m_pendingRename.reset();
    logEvent(QStringLiteral("rename_category"), {{QStringLiteral("from"), QStringLiteral("edit_recipe")}});
    const auto chosen = std::find_if(m_categoryList.begin(), m_categoryList.end(),
                                     [id = id](const RecipeCategory &c) { return c.id == id; });
    if (chosen == m_categoryList.end())
        return;
    chosen->name = newName;
    // The new name is stored with Done, whether the category was made here or not.
    const auto added = std::find_if(m_addedCategories.begin(), m_addedCategories.end(),
                                    [id = id](const RecipeCategory &c) { return c.id == id; });
    // A category made here goes into the delta as a record to create, so its new name is written
    // straight into that record. A published one is noted by id as a rename.
    if (added != m_addedCategories.end())
        added->name = newName;
    else
        m_renamedCategories.insert(id, newName);
    rebuildAllCategories();
}

// Removes a chosen category, even one that is no longer offered, and otherwise adds a copy from
// the offered list. An id found in neither list changes nothing and sends no signal.
void AddRecipeViewModel::toggleCategory(const QString &categoryId)
{
    const std::optional<QUuid> id = UuidText::fromText(categoryId);
    if (!id)
        return;
    const auto chosen = std::find_if(m_categoryList.cbegin(), m_categoryList.cend(),
                                     [&id](const RecipeCategory &c) { return c.id == *id; });
    if (chosen != m_categoryList.cend()) {
        m_categoryList.erase(chosen);
    } else {
        const auto offered = std::find_if(m_allCategoryList.cbegin(), m_allCategoryList.cend(),
                                          [&id](const RecipeCategory &c) { return c.id == *id; });
        if (offered == m_allCategoryList.cend())
            return;
        m_categoryList.append(*offered);
    }
    emit categoriesChanged();
}

void AddRecipeViewModel::setCategoryList(const QList<RecipeCategory> &categories)
{
    m_categoryList = categories;
    emit categoriesChanged();
}

QVariant AddRecipeViewModel::allCategoriesValue() const
{
    return QVariant::fromValue(m_allCategoryList);
}

QVariant AddRecipeViewModel::categoriesValue() const
{
    return QVariant::fromValue(m_categoryList);
}

void AddRecipeViewModel::addCategoryValue(const QVariant &category)
{
    if (const std::optional<RecipeCategory> added = CategoryValues::unwrap(category))
        addCategory(*added);
}

void AddRecipeViewModel::setCategoriesValue(const QVariant &categories)
{
    setCategoryList(CategoryValues::unwrapList(categories));
}

// Reads the given list for removals alone: offered categories it lacks go to deleteCategories,
// while new entries, order and names in it are ignored. With A, B, C offered and A, C given, B is
// deleted.
void AddRecipeViewModel::setAllCategoriesValue(const QVariant &categories)
{
    const QList<RecipeCategory> kept = CategoryValues::unwrapList(categories);
    QSet<QUuid> removed;
    for (const RecipeCategory &category : std::as_const(m_allCategoryList)) {
        const bool stays = std::any_of(kept.cbegin(), kept.cend(), [&category](const auto &c) { return c.id == category.id; });
        if (!stays)
            removed.insert(category.id);
    }
    deleteCategories(removed);
}

void AddRecipeViewModel::deleteCategories(const QSet<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    for (const QUuid &id : ids) {
        const auto offered = std::find_if(m_allCategoryList.cbegin(), m_allCategoryList.cend(),
                                          [&id](const RecipeCategory &c) { return c.id == id; });
        // Static categories are never deleted.
        if (offered == m_allCategoryList.cend() || offered->isStatic())
            continue;
        // All three steps are needed: the entry in m_deletedCategories hides a published category,
        // but rebuildAllCategories does not apply it to those made here, and a chosen one would
        // stay on the recipe.
        m_deletedCategories.insert(id);
        m_addedCategories.removeIf([&id](const RecipeCategory &c) { return c.id == id; });
        m_categoryList.removeIf([&id](const RecipeCategory &c) { return c.id == id; });
    }
    // Runs even when nothing but static categories was asked for, so listeners are told again that
    // these are still offered.
    rebuildAllCategories();
}

CategoryDelta AddRecipeViewModel::categoryDelta() const
{
    // Only what the user did here: the rest of the stored list may have changed
    // elsewhere since the editor read it, and is not the editor's to write back.
    CategoryDelta delta;
    delta.created = m_addedCategories;
    // An empty store gets the starter categories the editor offered.
    if (m_categoriesArrived && m_publishedCategories.isEmpty()) {
        // Reached only after a publication. Before the first one the list is empty too, and a
        // quick Done would add the starters to a store that has categories of its own.
        for (const RecipeCategory &starter : RecipeCategory::defaultCategories())
            if (!m_deletedCategories.contains(starter.id))
                delta.created.append(starter);
    }
    // A starter renamed in an empty store is in the delta twice: in created with its default name
    // and here with the new one.
    delta.renamed = m_renamedCategories;
    delta.deleted = m_deletedCategories;
    return delta;
}

// Photo and rows.

void AddRecipeViewModel::addPhoto(const QImage &image)
{
    // A null image leaves the present picture as it is and logs nothing.
    if (image.isNull())
        return;
    m_photo = EditorPhoto::picked(image);
    emit imageChanged();
    rowEvent(QStringLiteral("add_recipe_photo"));
}

void AddRecipeViewModel::deletePhoto()
{
    rowEvent(QStringLiteral("delete_recipe_photo"));
    m_photo = {};
    emit imageChanged();
}

void AddRecipeViewModel::addIngredient()
{
    m_ingredients.appendNew();
    rowEvent(QStringLiteral("add_ingredient"));
}

void AddRecipeViewModel::moveIngredient(const QList<int> &sources, int destination)
{
    // The event depends on the model's answer: a move it turns down is not logged.
    if (m_ingredients.move(sources, destination))
        rowEvent(QStringLiteral("move_ingredient"));
}

void AddRecipeViewModel::deleteIngredient(const QList<int> &indexes)
{
    m_ingredients.remove(indexes);
    rowEvent(QStringLiteral("delete_ingredient"));
}

void AddRecipeViewModel::addInstruction()
{
    m_instructions.appendNew();
    rowEvent(QStringLiteral("add_instruction"));
}

void AddRecipeViewModel::moveInstruction(const QList<int> &sources, int destination)
{
    if (m_instructions.move(sources, destination))
        rowEvent(QStringLiteral("move_instruction"));
}

void AddRecipeViewModel::deleteInstruction(const QList<int> &indexes)
{
    m_instructions.remove(indexes);
    rowEvent(QStringLiteral("delete_instruction"));
}

// Filling and loading.

void AddRecipeViewModel::fill(const Recipe &recipe)
{
    // Set before the setters below, so their signals already find the new recipeId().
    m_editingRecipe = recipe;
    setName(recipe.name);
    setSummary(recipe.summary.value_or(QString()));
    setUrl(recipe.url ? recipe.url->toString() : QString());
    m_videoUrl = recipe.videoUrl ? recipe.videoUrl->toString() : QString();
    setPreparationTime(double(recipe.preparationTime));
    setCookingTime(double(recipe.cookingTime));
    setYield(recipe.yield.value_or(QString()));
    // A recipe without a picture leaves m_photo alone, so one picked while the page was loading
    // survives the import. Rows and categories, in contrast, are replaced.
    if (recipe.thumbnailData) {
        m_photo = EditorPhoto::loaded(recipe.thumbnailData);
        emit imageChanged();
    }
    m_ingredients.load(recipe.ingredientSectionList);
    m_instructions.load(recipe.instructions);
    m_categoryList = recipe.categoryList;
    emit categoriesChanged();
}

void AddRecipeViewModel::loadPage(const QUrl &url)
{
    m_isLoading = true;
    emit isLoadingChanged();
    if (!webUrl(url.toString())) {
        // Only web pages are fetched; anything else fails as the gateway would.
        const ImportError refused(ImportError::Kind::unsupportedUrl, url.scheme());
        // Queued, so the failure arrives after this call has returned, as that of a real fetch
        // would, and is dropped if the editor is gone by then. The load timer is not started on
        // this path.
        QMetaObject::invokeMethod(this, [this, url, refused] {
            pageFailed(url, refused.localizedDescription(), refused.detail());
        }, Qt::QueuedConnection);
        return;
    }
    RecipeGateway &gateway = m_gateway ? *m_gateway : RecipeGateway::shared();
    m_load = new QFutureWatcher<RecipeGateway::Result>(this);
    // Connected before setFuture, so a future that has already finished is not missed.
    connect(m_load, &QFutureWatcherBase::finished, this, [this, url] {
        // Copied first, because stopLoading clears m_load.
        const RecipeGateway::Result result = m_load->result();
        stopLoading();
        if (const Recipe *recipe = std::get_if<Recipe>(&result)) {
            pageLoaded(url, *recipe);
        } else {
            const ImportError &failure = std::get<ImportError>(result);
            pageFailed(url, failure.localizedDescription(), failure.detail());
        }
    });
    m_load->setFuture(gateway.fetchRecipe(url));
    m_loadingUrl = url;
    m_loadTimer.setInterval(m_loadTimeLimit);
    m_loadTimer.start();
}

// Abandons the fetch before reporting, so a page that arrives after the limit cannot fill the form
// behind the error.
void AddRecipeViewModel::loadTimedOut()
{
    stopLoading();
    const ImportError late(ImportError::Kind::timedOut, m_loadingUrl.toString());
    pageFailed(m_loadingUrl, late.localizedDescription(), late.detail());
}

void AddRecipeViewModel::stopLoading()
{
    m_loadTimer.stop();
    if (m_load) {
        // Disconnected before cancelling: a cancelled future finishes too, and the handler would
        // ask it for a result it may not have. The watcher is deleted later because its own
        // finished handler calls this method while the signal is still being delivered.
        m_load->disconnect(this);
        m_load->cancel();
        m_load->deleteLater();
        m_load = nullptr;
    }
    if (m_encoding) {
        // The encoding is not cancelled, as a plain QtConcurrent::run task cannot be. It runs to
        // its end on its own copy of the data and the result is dropped.
        m_encoding->disconnect(this);
        m_encoding->deleteLater();
        m_encoding = nullptr;
    }
}

// The form is filled and an old error cleared before isLoading drops, so a view that reacts to the
// end of loading finds the recipe in place.
void AddRecipeViewModel::pageLoaded(const QUrl &url, const Recipe &recipe)
{
    fill(recipe);
    logInfo(QStringLiteral("Загрузили рецепт ") + quoted(recipe.name) + QStringLiteral(" с id ")
            + UuidText::toText(recipe.id));
    logEvent(QStringLiteral("add_recipe"), strategyParameters(false));
    // Counted over the sections: two sections with 3 and 4 rows give 7.
    qint64 ingredients = 0;
    for (const auto &section : recipe.ingredientSectionList)
        ingredients += section.list.size();
    logEvent(QStringLiteral("recipe_load_finish"),
             {{QStringLiteral("url"), urlText(url)}, {QStringLiteral("host"), hostText(url)},
              {QStringLiteral("success"), true}, {QStringLiteral("ingredients_count"), ingredients},
              {QStringLiteral("instructions_count"), qint64(recipe.instructions.size())}});
    if (m_error) {
        m_error.reset();
        emit errorChanged();
    }
    m_isLoading = false;
    emit isLoadingChanged();
}

// The detail goes to the log, the description to analytics and to m_error. The form is not
// touched, so what was already typed stays. The error is set before isLoading drops, so a view
// sees why the loading ended.
void AddRecipeViewModel::pageFailed(const QUrl &url, const QString &description, const QString &detail)
{
    logger().critical(Scrivano::Error{"RecipeGateway", 0, {}, detail.toStdString()}, "Recipe load error",
                      Scrivano::Category::general);
    logEvent(QStringLiteral("recipe_load_finish"),
             {{QStringLiteral("url"), urlText(url)}, {QStringLiteral("host"), hostText(url)},
              {QStringLiteral("success"), false}, {QStringLiteral("error"), description}});
    m_error = description;
    emit errorChanged();
    m_isLoading = false;
    emit isLoadingChanged();
}

// Saving.

AddRecipeViewModel::PendingRecipe AddRecipeViewModel::pendingRecipe() const
{
    const std::optional<Recipe> &loaded = m_editingRecipe;
    // A field that had text and was emptied becomes an empty string, not nullopt. The distinction
    // matters to finished(): an empty string in place of nullopt would make an untouched edit
    // differ from its original.
    const auto keptText = [](const QString &text, const std::optional<QString> &before) -> std::optional<QString> {
        // A recipe that had no text there keeps having none while the field stays empty.
        if (text.isEmpty() && before.has_value() == false)
            return std::nullopt;
        return text;
    };
    // An untouched address returns as the original QUrl, even one webUrl would refuse, such as
    // mailto:cook. Changed text has to be a web address, otherwise the recipe gets none.
    const auto keptUrl = [](const QString &text, const std::optional<QUrl> &before) -> std::optional<QUrl> {
        if (before && text == before->toString())
            return before;
        return webUrl(text);
    };

    PendingRecipe pending;
    Recipe &recipe = pending.recipe;
    recipe.id = recipeId();
    recipe.created = loaded ? loaded->created : m_openedAt;
    recipe.modified = QDateTime::currentDateTimeUtc();
    recipe.url = keptUrl(m_url, loaded ? loaded->url : std::nullopt);
    recipe.videoUrl = keptUrl(m_videoUrl, loaded ? loaded->videoUrl : std::nullopt);
    recipe.name = m_name;
    recipe.summary = loaded ? keptText(m_summary, loaded->summary) : std::optional<QString>(m_summary);
    // The cast drops fractions: 90.9 seconds are stored as 90.
    recipe.preparationTime = qint64(m_preparationTime);
    recipe.cookingTime = qint64(m_cookingTime);
    recipe.totalTime = Recipe::totalTimeOf(recipe.preparationTime, recipe.cookingTime);
    recipe.yield = loaded ? keptText(m_yield, loaded->yield) : std::optional<QString>(m_yield);
    recipe.ingredientSectionList = m_ingredients.sections();
    for (const InstructionRowsModel::Row &row : m_instructions.rows()) {
        // Starts from the row's instruction, so its other fields carry over. The text comes from
        // the row, and the old picture bytes are dropped because finished() takes them from the
        // photo.
        Recipe::Instruction step = row.instruction;
        step.text = row.text;
        step.imageData.reset();
        recipe.instructions.append(step);
        pending.stepPhotos.append(row.photo);
    }
    recipe.categoryList = m_categoryList;
    // The form has no field for this and the three values below, so they carry over from the
    // loaded recipe; a new one gets starting values.
    recipe.isFavorite = loaded ? loaded->isFavorite : false;
    recipe.opened = loaded ? loaded->opened : ReferenceDate::distantPast();
    recipe.openCount = loaded ? loaded->openCount : 0;
    recipe.shareSlug = loaded ? loaded->shareSlug : std::nullopt;
    pending.thumbnail = m_photo;
    // Set for edits alone: an imported or discovered recipe has a loaded original too, but is
    // saved with the fresh modification date even if nothing was changed.
    if (m_strategy.isEdit() && loaded)
        pending.unchangedIf = loaded;
    return pending;
}

// done() runs this on a worker, so it must use the snapshot alone and no member of the editor.
Recipe AddRecipeViewModel::finished(const PendingRecipe &pending)
{
    Recipe recipe = pending.recipe;
    recipe.thumbnailData = pending.thumbnail.bytes();
    for (qsizetype i = 0; i < recipe.instructions.size(); ++i)
        recipe.instructions[i].imageData = pending.stepPhotos.at(i).bytes();
    if (pending.unchangedIf) {
        // The snapshot carries a new modification time, so the old one is put back before
        // comparing. A recipe last modified at 10:00 and saved untouched at 12:00 keeps 10:00;
        // with one field changed, the 12:00 record is returned.
        Recipe asBefore = recipe;
        asBefore.modified = pending.unchangedIf->modified;
        if (asBefore == *pending.unchangedIf)
            return asBefore;
    }
    return recipe;
}

// Builds the record in the calling thread, pictures included, through the same two steps done()
// uses.
Recipe AddRecipeViewModel::makeRecipe() const
{
    return finished(pendingRecipe());
}

void AddRecipeViewModel::done()
{
    // Once a Done runs or the editor closed, further taps do nothing.
    if (m_isSaving || m_close)
        return;
    m_isSaving = true;
    emit isSavingChanged();

    // New pictures are encoded off the main thread; unchanged ones keep their bytes.
    const PendingRecipe pending = pendingRecipe();
    m_encoding = new QFutureWatcher<Recipe>(this);
    // The saving flag stays set beyond this handler, until recipeStored or failSave clears it, so
    // a second Done cannot start in between.
    connect(m_encoding, &QFutureWatcherBase::finished, this, [this] {
        const Recipe recipe = m_encoding->result();
        m_encoding->deleteLater();
        m_encoding = nullptr;
        storeRecipe(recipe);
    });
    m_encoding->setFuture(QtConcurrent::run([pending] { return finished(pending); }));
}

void AddRecipeViewModel::storeRecipe(const Recipe &recipe)
{
    // The store may answer after the editor is gone; the guarded pointer is then null and the
    // outcome is dropped. The category delta is built at this point, after the encoding, and not
    // together with the snapshot.
    QPointer<AddRecipeViewModel> self(this);
    store()->saveRecipe(recipe, categoryDelta(), [self, recipe](CoreDataService::WriteOutcome outcome) {
        if (self)
            self->recipeStored(recipe, outcome);
    });
}

void AddRecipeViewModel::recipeStored(const Recipe &recipe, CoreDataService::WriteOutcome outcome)
{
    if (outcome == CoreDataService::WriteOutcome::failed) {
        failSave();
        return;
    }
    qint64 ingredients = 0;
    for (const auto &section : recipe.ingredientSectionList)
        ingredients += section.list.size();
    QVariantMap parameters{{QStringLiteral("recipe_id"), QVariant::fromValue(recipe.id)},
                           {QStringLiteral("add_point"), m_addPoint.analyticParam()},
                           {QStringLiteral("ingredients_count"), ingredients},
                           {QStringLiteral("instructions_count"), qint64(recipe.instructions.size())}};
    // An edit ends in its own event, while the others also name their strategy. A url import
    // reports the address that was asked for, a discovered recipe the one in the record just
    // saved.
    if (m_strategy.isEdit()) {
        logEvent(QStringLiteral("edit_recipe_finish"), parameters);
    } else {
        parameters.insert(QStringLiteral("strategy"), m_strategy.identifier());
        if (const auto *url = std::get_if<AddRecipeStrategy::Url>(&m_strategy.value)) {
            parameters.insert(QStringLiteral("url"), urlText(url->url));
            parameters.insert(QStringLiteral("host"), hostText(url->url));
        } else if (std::holds_alternative<AddRecipeStrategy::Discover>(m_strategy.value)) {
            parameters.insert(QStringLiteral("url"), urlText(recipe.url));
            parameters.insert(QStringLiteral("host"), hostText(recipe.url));
        }
        logEvent(QStringLiteral("add_recipe_finish"), parameters);
    }
    m_isSaving = false;
    emit isSavingChanged();
    finish(true);
}

void AddRecipeViewModel::failSave()
{
    // The editor stays open with everything typed; the user may try again or cancel.
    m_isSaving = false;
    emit isSavingChanged();
    m_saveFailed = true;
    emit saveFailedChanged();
}

void AddRecipeViewModel::logScreen()
{
    LoggedAnalyticsModifier(QStringLiteral("AddRecipe"), QStringLiteral("View")).contentDidAppear();
}

void AddRecipeViewModel::dismissSaveError()
{
    if (!m_saveFailed)
        return;
    m_saveFailed = false;
    emit saveFailedChanged();
}

void AddRecipeViewModel::cancel()
{
    // A running save is not interrupted: cancel does nothing until its outcome is known, and
    // nothing once the editor has closed.
    if (m_isSaving || m_close)
        return;
    // Stops a fetch first, so a late page cannot fill the form or log its events after the cancel.
    stopLoading();
    QVariantMap parameters;
    QString event = QStringLiteral("add_recipe_cancel");
    if (const auto *edit = std::get_if<AddRecipeStrategy::Edit>(&m_strategy.value)) {
        event = QStringLiteral("edit_recipe_cancel");
        parameters = {{QStringLiteral("recipe_id"), QVariant::fromValue(edit->recipe.id)},
                      {QStringLiteral("add_point"), m_addPoint.analyticParam()}};
    } else {
        parameters = strategyParameters(true);
    }
    logEvent(event, parameters);
    finish(false);
}

void AddRecipeViewModel::finish(bool saved)
{
    logInfo(QStringLiteral("Выходим из редактирования рецепта"));
    // Stays set and blocks later done and cancel calls, so they cannot close the editor twice. It
    // is set before the signals go out, because their handlers may call back into the editor.
    m_close = true;
    emit closeChanged();
    emit closed(saved, UuidText::toText(recipeId()));
}

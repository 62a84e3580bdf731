/*
 * Connects the home screen's QML to the view model, which holds the lists, and the navigation
 * model, which holds the open sheet. Actions either set a sheet on the navigation model or raise
 * the single alert, and the modal and alert getters derive their text from that state. A category
 * edit returns through categoryEditorFinished() and then modalDidDismiss(), in that order, because
 * the second clears the sheet the first needs. Both models are held by QPointer and may be null,
 * so they are tested before use.
 */
#include "Featured/FeaturedController.h"

#include "Categories/CategoryValues.h"
#include "Coding/UuidText.h"
#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Featured/PasteboardLink.h"
#include "Localization/L10n.h"
#include "Model/Deeplink.h"
#include "Onboarding/LaunchSheets.h"
#include "Environment/AppEnvironment.h"
#include "Settings/SettingsService.h"
#include "Utilities/StringExtensions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Localizable = L10n::Localizable;

FeaturedController::FeaturedController(QObject *parent) : QObject(parent)
{
    // Without storage or the settings service Discover stays off. The setting is read once here;
    // later changes arrive through setDiscoverEnabled().
    if (const auto storage = MainDependenciesResolver::instance().storage()) {
        if (const auto settings = storage->safe<SettingsService>())
            m_discoverEnabled = settings->discoverEnabled.value();
    }
}

void FeaturedController::setViewModel(FeaturedViewModel *model)
{
    if (m_viewModel == model)
        return;
    // The connections are stored one by one because they have two senders, the model and its
    // recipe list. If the old model is already destroyed, disconnecting its handles does nothing.
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    m_viewModel = model;
    if (model) {
        m_modelConnections << connect(model->newRecipeModel(), &RecipeTileListModel::countChanged, this,
                                      &FeaturedController::contentChanged)
                           << connect(model, &FeaturedViewModel::showRecipesDownloadingPlaceholderChanged, this,
                                      &FeaturedController::contentChanged)
                           << connect(model, &FeaturedViewModel::isLoadedChanged, this,
                                      &FeaturedController::contentChanged);
    }
    emit viewModelChanged();
    // What the screen shows depends on the model, so swapping it counts as a content change even
    // before the new one reports anything.
    emit contentChanged();
}

void FeaturedController::setNavigationModel(NavigationModel *model)
{
    if (m_navigation == model)
        return;
    if (m_navigation)
        disconnect(m_navigation, nullptr, this, nullptr);
    m_navigation = model;
    if (model)
        connect(model, &NavigationModel::featuredModalChanged, this, &FeaturedController::modalChanged);
    emit navigationModelChanged();
    emit modalChanged();
}

QString FeaturedController::alertKind() const
{
    if (!m_alert)
        return {};
    return *m_alert == Alert::deleteCategoryConfirm ? QStringLiteral("deleteCategoryConfirm")
                                                    : QStringLiteral("pasteboardImportFail");
}

QString FeaturedController::alertTitle() const
{
    if (!m_alert)
        return {};
    if (*m_alert == Alert::pasteboardImportFail)
        return Localizable::Featured::AddRecipe::Url::Error::title();
    return Localizable::Featured::RecipeCategory::DeleteCategoryConfirm::title(m_alertCategory ? m_alertCategory->name
                                                                                               : QString());
}

QString FeaturedController::alertMessage() const
{
    if (!m_alert)
        return {};
    if (*m_alert == Alert::pasteboardImportFail)
        return Localizable::Featured::AddRecipe::Url::Error::message();
    return Localizable::Featured::RecipeCategory::DeleteCategoryConfirm::message();
}

QString FeaturedController::modalKind() const
{
    return m_navigation ? m_navigation->featuredModalName() : QString();
}

QString FeaturedController::modalCategoryId() const
{
    if (!m_navigation || !m_navigation->featuredModal() || !m_navigation->featuredModal()->category)
        return {};
    // The checks above guard each step: there must be a navigation model, an open sheet and a
    // category in it. A sheet for adding a category has none and gives an empty string.
    return UuidText::toText(m_navigation->featuredModal()->category->id);
}

QVariant FeaturedController::modalCategory() const
{
    if (!m_navigation || !m_navigation->featuredModal() || !m_navigation->featuredModal()->category)
        return {};
    return QVariant::fromValue(*m_navigation->featuredModal()->category);
}

QString FeaturedController::modalRecipeUrl() const
{
    if (!m_navigation || !m_navigation->featuredModal())
        return {};
    // Only the Url strategy carries a link; any other one gives an empty string.
    const auto *url = std::get_if<AddRecipeStrategy::Url>(&m_navigation->featuredModal()->strategy.value);
    return url ? url->url.toString() : QString();
}

bool FeaturedController::modalWelcome() const
{
    // Welcome and what's new share one sheet kind and differ by the version: without one it is the
    // welcome sheet, with one modalVersion() returns it.
    return m_navigation && m_navigation->featuredModal()
        && m_navigation->featuredModal()->kind == FeaturedModalKind::Kind::whatsNew
        && !m_navigation->featuredModal()->whatsNewVersion;
}

QString FeaturedController::modalVersion() const
{
    if (!m_navigation || !m_navigation->featuredModal())
        return {};
    return m_navigation->featuredModal()->whatsNewVersion.value_or(QString());
}

bool FeaturedController::showsCollection() const
{
    return m_viewModel && m_viewModel->isLoaded() && !m_viewModel->newRecipeList().isEmpty()
        && !m_viewModel->showRecipesDownloadingPlaceholder();
}

bool FeaturedController::showsEmptyState() const
{
    // With recipes loaded but the download placeholder up, showsCollection() is false and this is
    // true. Before loading and without a placeholder, both are false.
    return m_viewModel && !showsCollection()
        && (m_viewModel->isLoaded() || m_viewModel->showRecipesDownloadingPlaceholder());
}

void FeaturedController::setDiscoverEnabled(bool enabled)
{
    if (m_discoverEnabled == enabled)
        return;
    m_discoverEnabled = enabled;
    emit discoverEnabledChanged();
}

QString FeaturedController::discoverLinkMarkdown() const
{
    if (!m_discoverEnabled)
        return {};
    return Localizable::Featured::NoRecipesHint::Gallery::or_() + QStringLiteral(" [")
        + Localizable::Featured::NoRecipesHint::Gallery::link() + QStringLiteral("](savoro://recipe?")
        + QString(Deeplink::tab) + QStringLiteral("=discover).");
}

const QList<RecipeCategory> &FeaturedController::shownCategories() const
{
    // The function returns a reference, so the empty list has to outlive the call.
    static const QList<RecipeCategory> none;
    if (!m_viewModel)
        return none;
    return m_editMode ? m_viewModel->allCategories() : m_viewModel->visibleCategories();
}

QString FeaturedController::expandTitle(bool expanded, int count) const
{
    return expanded ? Localizable::Featured::Expand::less() : Localizable::Featured::Expand::seeAll(count);
}

void FeaturedController::toggleEditMode()
{
    // shownCategories() reads this flag, so the toggle also switches which list the row offsets
    // and id lookups refer to.
    m_editMode = !m_editMode;
    emit editModeChanged();
}

void FeaturedController::addCategory()
{
    if (m_navigation)
        m_navigation->setFeaturedModal(FeaturedModalKind::editCategory(std::nullopt));
}

std::optional<RecipeCategory> FeaturedController::categoryWithId(const QString &categoryId) const
{
    // Text that is no UUID finds nothing. The shown rows are searched first, then the view model's
    // managed categories, so a category that is hidden outside edit mode can still be found.
    const std::optional<QUuid> id = UuidText::fromText(categoryId);
    if (!id)
        return std::nullopt;
    for (const RecipeCategory &category : shownCategories()) {
        if (category.id == *id)
            return category;
    }
    return m_viewModel ? m_viewModel->managedCategory(*id) : std::nullopt;
}

void FeaturedController::editCategory(const QString &categoryId)
{
    if (const std::optional<RecipeCategory> category = categoryWithId(categoryId); category && m_navigation)
        m_navigation->setFeaturedModal(FeaturedModalKind::editCategory(*category));
}

void FeaturedController::confirmDeleteCategory(const QString &categoryId)
{
    if (const std::optional<RecipeCategory> category = categoryWithId(categoryId))
        showAlert(Alert::deleteCategoryConfirm, *category);
}

void FeaturedController::confirmDeleteCategoryAt(const QList<int> &offsets)
{
    if (offsets.isEmpty())
        return;
    // The offset counts in the list for the current edit mode and is checked against its present
    // size. The alert holds one category, so any further offsets are ignored.
    const QList<RecipeCategory> &shown = shownCategories();
    const int offset = offsets.first();
    if (offset < 0 || offset >= shown.size())
        return;
    showAlert(Alert::deleteCategoryConfirm, shown.at(offset));
}

void FeaturedController::deleteConfirmed()
{
    // The delete has to come before closeAlert(), which clears m_alertCategory. The alert keeps
    // its own copy of the category, so a list refresh while it is open does not change which one
    // is deleted.
    if (m_alert == Alert::deleteCategoryConfirm && m_alertCategory && m_viewModel)
        m_viewModel->deleteCategory(*m_alertCategory);
    closeAlert();
}

void FeaturedController::closeAlert()
{
    m_alert.reset();
    m_alertCategory.reset();
    emit alertChanged();
}

void FeaturedController::showAlert(Alert alert, std::optional<RecipeCategory> category)
{
    // The alert and its category are set together before the signal, because the title reads both.
    // An alert raised without a category clears the one left from before.
    m_alert = alert;
    m_alertCategory = std::move(category);
    emit alertChanged();
}

void FeaturedController::showProfile()
{
    if (m_navigation)
        m_navigation->setFeaturedModal(FeaturedModalKind::profile());
}

void FeaturedController::addRecipeManually()
{
    if (m_navigation)
        m_navigation->setFeaturedModal(FeaturedModalKind::addRecipe(AddRecipeStrategy::new_()));
}

void FeaturedController::addRecipeFromPasteboard()
{
    // The clipboard may offer no data or no text; both become nullopt, which differs from a text
    // that is empty.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    importPasted(data && data->hasText() ? std::optional<QString>(data->text()) : std::nullopt);
}

void FeaturedController::importPasted(const std::optional<QString> &text)
{
    const std::optional<QUrl> url = PasteboardLink::recipeUrl(text);
    // When no recipe link can be made from the text, the alert is shown and the sheet is left as
    // it was.
    if (!url) {
        showAlert(Alert::pasteboardImportFail);
        return;
    }
    if (m_navigation)
        m_navigation->setFeaturedModal(FeaturedModalKind::addRecipe(AddRecipeStrategy{AddRecipeStrategy::Url{*url}}));
}

void FeaturedController::presentLaunchSheetIfNeeded()
{
    // The version is compared without its patch part. Choosing a sheet does not clear the stored
    // flags; that is left to modalDidDismiss().
    const std::optional<WhatsNew> content =
        LaunchSheets::choose(LaunchSheets::storedFlags(), versionDroppingPatch(AppEnvironment::currentVersion()),
                             WhatsNew::welcomeOptions(), WhatsNew::optionsByVersion());
    if (!content || !m_navigation)
        return;
    m_navigation->setFeaturedModal(content->isWelcome() ? FeaturedModalKind::welcome()
                                                        : FeaturedModalKind::whatsNewUpdate(*content->version));
}

void FeaturedController::categoryEditorFinished(const QVariant &category)
{
    // A result counts only while the category editor is still the navigation model's sheet, so
    // this must run before modalDidDismiss().
    if (!m_navigation || !m_navigation->featuredModal()
        || m_navigation->featuredModal()->kind != FeaturedModalKind::Kind::editCategory)
        return;
    const std::optional<RecipeCategory> unwrapped = CategoryValues::unwrap(category);
    if (!unwrapped)
        return;
    const RecipeCategory &saved = *unwrapped;
    // The category the editor was opened with decides the case: with one this is an update,
    // without one the result is a new category.
    if (const std::optional<RecipeCategory> &opened = m_navigation->featuredModal()->category) {
        if (m_viewModel)
            m_viewModel->updateCategory(*opened, saved);
    } else {
        // Added once the editor has gone, in modalDidDismiss().
        m_newCategory = saved;
    }
}

void FeaturedController::modalDidDismiss()
{
    if (m_navigation && m_navigation->featuredModal())
        m_navigation->clearFeaturedModal();
    if (m_newCategory) {
        // The pending category is taken out before it is added, so a second dismissal cannot add
        // it again. Without a view model it is dropped.
        const RecipeCategory category = *m_newCategory;
        m_newCategory.reset();
        if (m_viewModel)
            m_viewModel->addCategory(category);
    }
    // This runs after any sheet closes, not just a launch sheet, so the stored flags themselves
    // decide whether they are cleared.
    if (LaunchSheets::dismissalClearsFlags(LaunchSheets::storedFlags()))
        LaunchSheets::clearStoredFlags();
}

void FeaturedController::screenAppeared()
{
    LoggedAnalyticsModifier(QStringLiteral("Featured"), QStringLiteral("View")).contentDidAppear();
}

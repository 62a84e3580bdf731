/*
 * Tracks whether the store holds a recipe with the given source address. A new address or either
 * store signal leads to findLocalRecipe(), which keeps the found id; saved and openLink both
 * derive from that id and share savedChanged.
 */
#include "SaveRecipeButtonModel.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Dependencies/MainDependenciesResolver.h"

SaveRecipeButtonModel::SaveRecipeButtonModel(QObject *parent)
    : QObject(parent)
{
    if (const auto storage = MainDependenciesResolver::instance().storage())
        m_store = storage->safe<CoreDataService>();
    watch();
}

SaveRecipeButtonModel::SaveRecipeButtonModel(std::shared_ptr<CoreDataService> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    watch();
}

SaveRecipeButtonModel::~SaveRecipeButtonModel() = default;

void SaveRecipeButtonModel::watch()
{
    // Without a store nothing is connected and the button stays on Save. No lookup is needed here,
    // as the address is still empty during construction.
    if (!m_store)
        return;
    connect(m_store.get(), &CoreDataService::storeDidChange, this, &SaveRecipeButtonModel::findLocalRecipe);
    connect(m_store.get(), &CoreDataService::persistentContainerDidChange, this,
        &SaveRecipeButtonModel::findLocalRecipe);
}

void SaveRecipeButtonModel::setSourceUrl(const QUrl &url)
{
    if (url == m_sourceUrl)
        return;
    m_sourceUrl = url;
    emit sourceUrlChanged();
    findLocalRecipe();
}

// A recipe without a source address can never be found: it stays Save.
void SaveRecipeButtonModel::findLocalRecipe()
{
    if (m_sourceUrl.isEmpty() || !m_store)
        return;
    const std::optional<QUuid> found = m_store->recipeIdWithSourceUrl(m_sourceUrl);
    // Store changes that leave this recipe's id the same emit nothing. If the stored recipe is
    // deleted, the lookup comes back empty, differs from the held id, and the button returns to
    // Save.
    if (found == m_localRecipe)
        return;
    m_localRecipe = found;
    emit savedChanged();
}

QString SaveRecipeButtonModel::openLink() const
{
    if (!m_localRecipe)
        return {};
    return QStringLiteral("savoro://recipe?tab=all&recipeID=") + UuidText::toText(*m_localRecipe);
}

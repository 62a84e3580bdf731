/*
 * Builds the services of an extension process, keeps them in one DependencyStorage under their
 * types, and hands that storage to the global resolver. Later services take earlier ones as
 * arguments, so the order of construction is fixed. The smaller set-up registers the store service
 * alone, through the same helper.
 */
#include "ExtensionDependencies.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Foundation/Bundle.h"
#include "Services/RecipeShareConfiguration.h"
#include "Services/RecipeShareService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"

#include <QNetworkAccessManager>

ExtensionDependencies::ExtensionDependencies(AppTarget appTarget)
    : m_appTarget(appTarget)
    , m_storage(std::make_shared<DependencyStorage>())
{
}

void ExtensionDependencies::configureDependenciesResolver()
{
    auto remoteConfig = m_storage->store(std::make_shared<AppRemoteConfig>(nullptr, AppRemoteConfig::defaultTimeout));
    // The references and raw pointers passed on here and below rely on the storage, which keeps a
    // shared owner of each service.
    auto settings = m_storage->store(std::make_shared<SettingsService>(*remoteConfig));
    auto coreData = storeService();
    auto shareConfiguration = m_storage->store(std::make_shared<RecipeShareConfiguration>(Bundle::main()));
    auto session = m_storage->store(std::make_shared<QNetworkAccessManager>());
    m_storage->store(std::make_shared<RecipeShareService>(*shareConfiguration, session.get()));
    m_storage->store(std::make_shared<AppSettings>(m_appTarget, remoteConfig, settings, coreData));
    if (m_appTarget == AppTarget::shareExtension) {
        m_storage->store(std::make_shared<ListProvider<RecipeCategory>>(coreData.get(),
            QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
    }
    // Installed last, so that a lookup through the resolver meets the complete set.
    MainDependenciesResolver::instance().setResolver(m_storage);
}

void ExtensionDependencies::configureStoreResolver()
{
    // The result can be dropped, as the storage keeps the service alive.
    storeService();
    MainDependenciesResolver::instance().setResolver(m_storage);
}

// Each call makes a new store service that replaces the stored one, which is why only one of the
// two configure methods is called, and once.
std::shared_ptr<CoreDataService> ExtensionDependencies::storeService()
{
    auto coreData = m_storage->store(std::make_shared<CoreDataService>(m_appTarget));
    // Extensions open the store at once and never mirror it.
    coreData->setupNewPersistentContainer(false, false);
    return coreData;
}

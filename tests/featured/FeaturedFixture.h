#pragma once

// A home-screen model over a real store: the store service, the app settings and the
// app's category provider, as the main app registers them.

#include "../store/StoreFixture.h"

#include "Data/CoreData/ListProvider.h"
#include "Featured/FeaturedViewModel.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"

#include <memory>

struct FeaturedFixture {
    std::shared_ptr<CoreDataService> store;
    std::shared_ptr<AppRemoteConfig> remoteConfig = std::make_shared<AppRemoteConfig>();
    std::shared_ptr<SettingsService> settingsService = std::make_shared<SettingsService>(*remoteConfig);
    std::shared_ptr<AppSettings> appSettings;
    std::shared_ptr<ListProvider<RecipeCategory>> categories;
    std::unique_ptr<FeaturedViewModel> model;

    // In memory, or the named file store that another service can open too.
    explicit FeaturedFixture(const std::optional<QString> &storeName = std::nullopt)
    {
        store = StoreFixture::loadedService(AppTarget::app, !storeName.has_value(), storeName);
        if (!store)
            return;
        appSettings = std::make_shared<AppSettings>(AppTarget::tests, remoteConfig, settingsService, store);
        categories = std::make_shared<ListProvider<RecipeCategory>>(
            store.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt);
    }

    bool isReady() const { return store && appSettings; }

    void makeModel()
    {
        model = std::make_unique<FeaturedViewModel>(
            FeaturedViewModel::Sources{store, appSettings, categories});
    }
};

inline QStringList categoryNames(const QList<RecipeCategory> &categories)
{
    QStringList names;
    for (const RecipeCategory &category : categories)
        names << category.name;
    return names;
}

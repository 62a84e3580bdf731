#pragma once

// The services a recipe screen resolves, on a real store file in the test's app group,
// with a clock the test moves and a notification layer without a desktop.

#include "../store/StoreFixture.h"
#include "../store/StoreWrites.h"

#include "Recipe/IdleTimer.h"

#include "Data/CoreData/ListProvider.h"

#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Foundation/Bundle.h"
#include "Notifications/FakeNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Services/RecipeShareService.h"
#include "Settings/UserDefaults.h"
#include "Timers/ManualClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"

#include <QNetworkAccessManager>
#include <QTimeZone>

struct RecipeFixture
{
    using Status = UserNotificationSettings::AuthorizationStatus;
    using Setting = UserNotificationSettings::Setting;

    std::shared_ptr<DependencyStorage> storage = std::make_shared<DependencyStorage>();
    std::shared_ptr<CoreDataService> store;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<Ticker> ticker;
    std::shared_ptr<FakeNotificationPresenter> presenter;
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<UserNotificationCenter> notifications;
    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IdleTimer> idleTimer;
    std::shared_ptr<QNetworkAccessManager> network;
    std::shared_ptr<RecipeShareService> share;

    // Clock: now, or the given moment. Share service: the given base address, or none.
    // The store file is named `storeName` in the test stores folder, so that test programs
    // running at the same time do not share one.
    bool setUp(const QDateTime &start = QDateTime(QDate(2026, 12, 26), QTime(18, 35), QTimeZone::utc()),
               const QString &shareBase = {}, const QString &storeName = QStringLiteral("Hearthwise"))
    {
        const QString suite = storeName == QLatin1String("Hearthwise") ? QStringLiteral("recipe-tests")
                                                                        : storeName + QStringLiteral("-tests");
        QFile::remove(UserDefaults::filePathForSuite(suite));
        store = std::shared_ptr<CoreDataService>(
            StoreFixture::loadedService(AppTarget::tests, false, storeName).release());
        if (!store)
            return false;
        clock = std::make_shared<ManualClock>(start);
        ticker = std::make_shared<Ticker>(clock.get());
        presenter = std::make_shared<FakeNotificationPresenter>();
        defaults = std::make_shared<UserDefaults>(suite);
        notifications = std::make_shared<UserNotificationCenter>(*defaults, presenter.get(), clock.get());
        timers = std::make_shared<TimerService>(*defaults, notifications.get(), clock.get(), ticker.get());
        idleTimer = std::make_shared<IdleTimer>(QDBusConnection(QStringLiteral("no-session-bus")));
        network = std::make_shared<QNetworkAccessManager>();
        QHash<QString, QString> info;
        if (!shareBase.isEmpty()) {
            info.insert(QStringLiteral("RecipeShareAPIBaseURL"), shareBase);
            info.insert(QStringLiteral("RecipeSharePublicBaseURL"), shareBase);
        }
        share = std::make_shared<RecipeShareService>(RecipeShareConfiguration(Bundle(info), true), network.get());
        storage->store(store);
        storage->store(timers);
        storage->store(notifications);
        storage->store(idleTimer);
        storage->store(share);
        // The recipe editor, opened from the detail screen, offers the stored categories.
        storage->store(std::make_shared<ListProvider<RecipeCategory>>(
            store.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
        MainDependenciesResolver::instance().setResolver(storage);
        return true;
    }

    void tearDown()
    {
        MainDependenciesResolver::instance().setResolver(nullptr);
        share.reset();
        timers.reset();
        notifications.reset();
        store.reset();
        storage = std::make_shared<DependencyStorage>();
    }

    void setNotifications(Status status, Setting alert = Setting::enabled, Setting sound = Setting::enabled,
                          Setting scheduled = Setting::disabled)
    {
        if (status != Status::notDetermined)
            notifications->setAuthorized(status == Status::authorized);
        notifications->setAlertSetting(alert);
        notifications->setSoundSetting(sound);
        notifications->setScheduledDeliverySetting(scheduled);
    }

    bool insert(const Recipe &recipe)
    {
        return StoreWrites::save(*store, recipe) == CoreDataService::WriteOutcome::saved;
    }

    // A recipe of one section heading and three steps, two of them naming durations,
    // with a picture and a step photo.
    static Recipe soup()
    {
        Recipe r = StoreFixture::recipe(QStringLiteral("Pumpkin soup"));
        r.summary = QStringLiteral("Velvety");
        r.yield = QStringLiteral("4");
        r.preparationTime = 600;
        r.url = QUrl(QStringLiteral("https://example.org/soup"));
        r.thumbnailData = StoreWrites::picture(64, 48);
        r.ingredientSectionList = {StoreFixture::section({QStringLiteral("1 pumpkin"), QStringLiteral("Salt")}),
                                   StoreFixture::section({QStringLiteral("Cream")}, QStringLiteral("To serve"))};
        r.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("Soup")),
                          Recipe::Instruction(false, StoreWrites::picture(32, 32, "JPEG"),
                                              QStringLiteral("Simmer for 10 minutes.")),
                          Recipe::Instruction(false, std::nullopt, QStringLiteral("Blend until smooth.")),
                          Recipe::Instruction(false, std::nullopt, QStringLiteral("Rest 5 minutes, then serve."))};
        return r;
    }

    // The value a list hands the screen: the id and the name, nothing read in full.
    static Recipe opened(const Recipe &stored)
    {
        Recipe r;
        r.id = stored.id;
        r.name = stored.name;
        r.categoryList = stored.categoryList;
        return r;
    }
};

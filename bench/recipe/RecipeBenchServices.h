/*
 * Builds a working set of store, timer, notification and sharing services and publishes it through
 * the global dependency resolver, so that a recipe screen's model can run outside the app. A
 * caller creates the struct after its application object, calls setUp and goes on only if that
 * returned true, then stores its recipes with save. Both of these run the event loop until the
 * store has answered, which makes asynchronous work look synchronous. The resolver is global, so
 * the callers reset it to null before the services and the application object go. Pictures for the
 * recipes are generated, with no image files needed.
 */
#pragma once

// The services the recipe screen resolves, on the app group's store file, for the
// benchmark and the screenshot tool.

#include "Recipe/IdleTimer.h"

#include "Data/CoreData/CoreDataService.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Foundation/Bundle.h"
#include "Notifications/FakeNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Services/RecipeShareService.h"
#include "Settings/UserDefaults.h"
#include "Timers/SystemClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

// The order of the fields matters: they are initialised from top to bottom, and later ones are
// built from raw pointers or references to earlier ones. The timer service, for instance, takes
// the defaults, notifications, clock and ticker, so these must stay above it. Destruction runs in
// reverse order.
struct RecipeBenchServices
{
    std::shared_ptr<DependencyStorage> storage = std::make_shared<DependencyStorage>();
    std::shared_ptr<CoreDataService> store = std::make_shared<CoreDataService>(AppTarget::app);
    std::shared_ptr<SystemClock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>(clock.get());
    std::shared_ptr<FakeNotificationPresenter> presenter = std::make_shared<FakeNotificationPresenter>();
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>(QStringLiteral("recipe-bench"));
    std::shared_ptr<UserNotificationCenter> notifications =
        std::make_shared<UserNotificationCenter>(*defaults, presenter.get(), clock.get());
    std::shared_ptr<TimerService> timers =
        std::make_shared<TimerService>(*defaults, notifications.get(), clock.get(), ticker.get());
    std::shared_ptr<IdleTimer> idleTimer = std::make_shared<IdleTimer>(QDBusConnection(QStringLiteral("none")));
    std::shared_ptr<QNetworkAccessManager> network = std::make_shared<QNetworkAccessManager>();
    std::shared_ptr<RecipeShareService> share =
        std::make_shared<RecipeShareService>(RecipeShareConfiguration(Bundle()), network.get());

    // Needs a live application object, because it turns the event loop. On false nothing has been
    // registered and the resolver is untouched.
    bool setUp()
    {
        bool loaded = false;
        QObject::connect(store.get(), &CoreDataService::persistentContainerDidChange, [&] { loaded = true; });
        store->setupNewPersistentContainer(false, false);
        // Success arrives by signal, while failure is read from the store's state, so both are
        // checked again after each turn of the event loop.
        while (!loaded && store->loadState() != CoreDataService::LoadState::failed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!loaded)
            return false;
        // Timers start out allowed to notify; the screenshot tool withdraws this when it wants the
        // checklist.
        notifications->setAuthorized(true);
        storage->store(store);
        storage->store(timers);
        storage->store(notifications);
        storage->store(idleTimer);
        storage->store(share);
        // Comes last, so that whoever resolves through it finds the storage already filled.
        MainDependenciesResolver::instance().setResolver(storage);
        return true;
    }

    // The outcome stays empty until the callback has run, so the loop waits for an answer of
    // either kind and the dereference below always has a value. Leaving earlier would also let the
    // callback write to a local variable that is gone.
    bool save(const Recipe &recipe)
    {
        std::optional<CoreDataService::WriteOutcome> outcome;
        store->saveRecipe(recipe, true, [&](CoreDataService::WriteOutcome value) { outcome = value; });
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return *outcome == CoreDataService::WriteOutcome::saved;
    }

    // A picture with some shape to it, so that it compresses like a photo.
    static QByteArray photo(int width, int height, int seed, const char *format = "JPEG")
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, width, height);
        // The remainder keeps the hue within 0 to 359 for seeds from zero up. Seed 3 starts at 111
        // and ends at 171.
        gradient.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 160, 230));
        gradient.setColorAt(1, QColor::fromHsv((seed * 37 + 60) % 360, 200, 120));
        painter.fillRect(image.rect(), gradient);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            painter.setBrush(QColor::fromHsv((seed * 53 + i * 29) % 360, 120 + i % 100, 140 + (i * 7) % 110, 160));
            // The width must be at least 6, or the divisor becomes zero. At 1600 the remainder is
            // taken by 266, giving radii from 20 to 285.
            const int r = 20 + (i * 37 + seed * 11) % (width / 6);
            painter.drawEllipse(QPoint((i * 97 + seed * 13) % width, (i * 61 + seed * 7) % height), r, r);
        }
        // The painter must be finished before the loop below writes to the pixels directly.
        painter.end();
        // Grain, as a camera's pictures have: it keeps the file at a photo's size.
        QRandomGenerator grain(quint32(seed) + 1);
        for (int y = 0; y < height; ++y) {
            // The cast holds because Format_RGB32 keeps each pixel in 32 bits, as QRgb does.
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Ranges from -24 to 23. One value is added to all three channels, so the grain
                // alters brightness more than colour.
                const int n = int(grain.bounded(48)) - 24;
                const QRgb p = line[x];
                // Clamped because a channel can leave its range: 250 plus 23 would be 273 and
                // becomes 255.
                line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                               std::clamp(qBlue(p) + n, 0, 255));
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format, 85);
        return bytes;
    }
};

// A user's main road through the app, as one program: the real app with its real
// services, store and screens, driven through the items' object names, with
// recipe pages served on 127.0.0.1. The steps share the app and its store and run
// in order, each starting where the one before it left the user. The app's session
// bus is a private one, where the test plays the desktop's notification service. Run
// with a Russian user language, every screen the walk taps on must show no English
// text of the tables. SAVORO_IDIOM=pad walks it as a tablet: a wide window whose
// destinations are in a sidebar instead of a tab bar.
#include "EnglishOnScreen.h"
#include "FakeNotificationServer.h"
#include "LocalHttpServer.h"
#include "PrivateSessionBus.h"
#include "VisibleItemsFile.h"

#include "MainWindow.h"

#include "App/HearthwiseApp.h"
#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Environment/AppEnvironment.h"
#include "Navigation/RootNavigation.h"
#include "Timers/Clock.h"
#include "Web/WebEngineStartup.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

constexpr int patience = 20000; // a loaded machine may take this long to show a change

// The idiom the walk runs in: a phone unless SAVORO_IDIOM names another.
RootNavigation::Idiom walkIdiom()
{
    return RootNavigation::idiomNamed(QString::fromUtf8(qgetenv("SAVORO_IDIOM"))).value_or(RootNavigation::Idiom::phone);
}

// The test's own session bus, started before the app asks for one; empty error when it runs.
QString busError;

// The computer's time, moved on by the test: a timer's end comes without waiting for it.
class SkippingClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc().addMSecs(m_skippedMs); }
    void skip(qint64 seconds)
    {
        m_skippedMs += seconds * 1000;
        emit jumped();
    }

private:
    qint64 m_skippedMs = 0;
};

// A page of the kind a recipe site serves: its recipe as JSON-LD. (No raw strings
// here: the meta-object compiler reads this file too.)
QByteArray recipePage(const QByteArray &name, const QByteArray &ingredient)
{
    return "<!doctype html><html><head><title>" + name + "</title>"
           "<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@type\": \"Recipe\", "
           "\"name\": \"" + name + "\", \"recipeIngredient\": [\"2 cups " + ingredient + "\", \"1 onion\"], "
           "\"recipeInstructions\": [{\"@type\": \"HowToStep\", \"text\": \"Chop the onion.\"}, "
           "{\"@type\": \"HowToStep\", \"text\": \"Simmer for 10 minutes.\"}], \"recipeYield\": \"4\"}"
           "</script></head><body><h1>" + name + "</h1></body></html>";
}

LocalHttpServer::Response servePage(const LocalHttpServer::Request &request)
{
    if (request.path == "/lentil-soup")
        return LocalHttpServer::text(recipePage("Lentil Soup", "red lentils"));
    if (request.path == "/barley-stew")
        return LocalHttpServer::text(recipePage("Barley Stew", "pearl barley"));
    return LocalHttpServer::text("not here", "text/plain", 404);
}

} // namespace

class MainRoad : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer m_server{servePage};
    FakeNotificationServer m_notifications;
    std::shared_ptr<SkippingClock> m_clock = std::make_shared<SkippingClock>();
    std::unique_ptr<HearthwiseApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QStringList m_english; // English texts seen on the screens of the current step
    QString m_soupId;          // the first recipe
    QString m_categoryId;      // the category the user made for it
    QString m_smartCategoryId; // the smart category of recipes with onion
    const RootNavigation::Idiom m_idiom = walkIdiom();

    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        // Only what is on screen counts: a page under the top of a stack may hold the same names.
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *top() const
    {
        QQuickItem *item = m_window->contentItem();
        while (item->parentItem())
            item = item->parentItem();
        return item;
    }
    QQuickItem *item(const QString &name) const { return find(top(), name); }
    QQuickItem *startingWith(QQuickItem *under, const QString &prefix) const
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName().startsWith(prefix))
                return child;
            if (QQuickItem *found = startingWith(child, prefix))
                return found;
        }
        return nullptr;
    }
    QQuickItem *itemStartingWith(const QString &prefix) const { return startingWith(top(), prefix); }
    static void names(QQuickItem *under, QStringList &out)
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (!child->objectName().isEmpty())
                out << child->objectName();
            names(child, out);
        }
    }
    // What is on screen, for a failure's message.
    QString onScreen() const
    {
        QStringList out;
        names(top(), out);
        return out.join(u' ');
    }
    // In another language than English, what the user sees before a tap, and where a step
    // ends, is kept when it is an English text of the tables; each step fails on them at its end.
    void lookForEnglish()
    {
        if (EnglishOnScreen::textsAreEnglish())
            return;
        for (const QString &found : EnglishOnScreen::find(top()))
            if (!m_english.contains(found))
                m_english << found;
    }
    // Where the popups and their shades are: the window's overlay, and each of its layers.
    QString overlayState() const
    {
        QString state;
        for (QQuickItem *layer : top()->childItems()) {
            if (qstrcmp(layer->metaObject()->className(), "QQuickOverlay") != 0)
                continue;
            for (QQuickItem *child : layer->childItems()) {
                if (!child->isVisible())
                    continue;
                const QRectF box = child->mapRectToScene(child->boundingRect());
                state += QStringLiteral("%1:%2,%3,%4,%5,%6;").arg(quintptr(child)).arg(box.x()).arg(box.y())
                             .arg(box.width()).arg(box.height()).arg(child->opacity());
            }
        }
        return state;
    }
    // Where the cards of the form sheets are, and whether one is still sliding out: a card
    // is no popup, and the one that leaves takes the taps until it has gone.
    static void cardState(QQuickItem *under, QString &state)
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == u"formSheetCardLayer" && child->property("leaving").toBool())
                state += QStringLiteral("leaving;");
            if (child->objectName() == u"formSheetCard") {
                const QRectF box = child->mapRectToScene(child->boundingRect());
                state += QStringLiteral("card:%1,%2;").arg(box.x()).arg(box.y());
            }
            cardState(child, state);
        }
    }
    // The item once it is on screen and has stopped moving (pages slide in).
    QQuickItem *settled(const QString &name)
    {
        QQuickItem *target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) != nullptr; }, patience))
            return nullptr;
        // A stack ignores taps while a page moves in or out.
        const auto moving = [target] {
            for (QQuickItem *up = target; up; up = up->parentItem())
                if (up->property("busy").toBool())
                    return true;
            return false;
        };
        // A user taps only what the window shows, once it has stopped: in the same place
        // over two drawn frames (a sheet may still stand below the window in the first
        // frame of its slide), with no sheet or dimmer above coming or going (a closing
        // sheet's shade takes the taps until it has gone).
        const QRectF window(QPointF(0, 0), m_window->size());
        QString last;
        int stillFrames = 0;
        static_cast<void>(QTest::qWaitFor([&] {
            const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            QString cards;
            cardState(top(), cards);
            const QString now = overlayState() + cards + QStringLiteral("|%1,%2").arg(centre.x()).arg(centre.y());
            stillFrames = now == last && !cards.contains(u"leaving") && window.contains(centre) && !moving() ? stillFrames + 1 : 0;
            last = now;
            if (stillFrames < 2)
                static_cast<void>(drawn());
            return stillFrames >= 2;
        }, patience));
        return target;
    }
    // Taps go where the last frame drew things.
    // A window with nothing to redraw may draw no frame: then the last one stands.
    bool drawn()
    {
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        static_cast<void>(swapped.wait(1000));
        return true;
    }
    bool click(const QString &name)
    {
        QQuickItem *target = settled(name);
        if (!target || !drawn())
            return false;
        lookForEnglish();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // A user scrolls what they want to tap into view: the nearest list or page around it
    // moves until the item stands in its middle third.
    void scrollTo(QQuickItem *target)
    {
        for (QQuickItem *up = target->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            QQuickItem *content = up->property("contentItem").value<QQuickItem *>();
            const qreal y = target->mapToItem(content, QPointF(0, 0)).y();
            const qreal top = up->property("originY").toReal();
            const qreal bottom = top + up->property("contentHeight").toReal() - up->height();
            up->setProperty("contentY", std::clamp(y - up->height() / 3, top, std::max(top, bottom)));
            return;
        }
    }
    bool scrollAndClick(const QString &name)
    {
        QQuickItem *target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) != nullptr; }, patience))
            return false;
        scrollTo(target);
        return click(name);
    }
    // Types into a field the way a user does: a tap on it, then the keys.
    bool typeInto(const QString &name, const QString &text)
    {
        if (!click(name))
            return false;
        QQuickItem *field = item(name);
        if (!QTest::qWaitFor([&] { return field->hasActiveFocus(); }, patience))
            return false;
        for (const QChar letter : text)
            QTest::keyClick(m_window, letter.toLatin1());
        return QTest::qWaitFor([&] { return field->property("text").toString().endsWith(text); }, patience);
    }
    // The home screen's category rows are named by their categories' ids.
    QStringList homeCategoryIds() const
    {
        QStringList all;
        names(top(), all);
        QStringList ids;
        for (const QString &name : std::as_const(all))
            if (UuidText::fromText(name) && !ids.contains(name))
                ids << name;
        return ids;
    }
    QString homeCount(const QString &categoryId) const
    {
        QQuickItem *row = item(categoryId);
        QQuickItem *count = row ? find(row, QStringLiteral("recipeCount")) : nullptr;
        return count ? count->property("text").toString() : QString();
    }
    // The id of the checklist's row of that name (the user's own name for it).
    QString checklistIdOf(const QString &categoryName) const
    {
        QQuickItem *checklist = item(QStringLiteral("categoryPickerChecklist"));
        const auto *model = checklist ? checklist->property("model").value<QAbstractItemModel *>() : nullptr;
        if (!model)
            return {};
        const QHash<int, QByteArray> roles = model->roleNames();
        const int idRole = roles.key("categoryId"), nameRole = roles.key("name");
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(nameRole).toString() == categoryName)
                return model->index(row, 0).data(idRole).toString();
        return {};
    }
    // The user picks a destination: a tab on a phone, a sidebar row on a tablet.
    bool select(const QString &destination)
    {
        const QString prefix = m_idiom == RootNavigation::Idiom::phone ? QStringLiteral("tab-") : QStringLiteral("sidebar-");
        return click(prefix + destination);
    }
    // A popup (not an item: it is found through its owner) that has finished coming in.
    static bool opened(QObject *owner, const char *name)
    {
        QObject *popup = owner ? owner->findChild<QObject *>(QLatin1String(name)) : nullptr;
        return popup && popup->property("opened").toBool();
    }
    static QString fileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The PDF's text as a reader finds it.
    static QString pdfText(const QString &path)
    {
        if (fileText(path).left(5) != u"%PDF-")
            return {};
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!reader.waitForFinished(patience) || reader.exitCode() != 0)
            return QStringLiteral("(pdftotext did not read it)");
        return QString::fromUtf8(reader.readAllStandardOutput());
    }
    // The widget host, as its own program over the same app group, draws the category;
    // the recipe names it drew, or why there are none.
    QStringList widgetShows(const QString &family, const QString &categoryId)
    {
        const QString out = QDir::temp().filePath(QStringLiteral("widget-") + family + QStringLiteral(".png"));
        const QString shown = out + QStringLiteral(".json");
        QProcess host;
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host.start(QStringLiteral(SAVORO_WIDGETS), {QStringLiteral("--render"), family, QStringLiteral("--category"),
                                                    categoryId, QStringLiteral("--out"), out,
                                                    QStringLiteral("--visible-items"), shown});
        if (!QTest::qWaitFor([&] { return host.state() == QProcess::NotRunning; }, 60000) || host.exitCode() != 0)
            return {QStringLiteral("(the widget host failed)")};
        const bool drawn = !QImage(out).isNull();
        QStringList names = VisibleItemsFile::texts(shown, QStringLiteral("widgetRecipe"));
        QFile::remove(out);
        QFile::remove(shown);
        if (!drawn)
            return {QStringLiteral("(no picture)")};
        names.sort();
        return names;
    }
    qint64 storedRecipes() const
    {
        CoreDataService *store = m_app->delegate().store();
        std::optional<qint64> count;
        store->countRecords(FetchRequest{}, [&](const std::variant<qint64, SqliteError> &result) {
            if (const auto *n = std::get_if<qint64>(&result))
                count = *n;
        });
        static_cast<void>(QTest::qWaitFor([&] { return count.has_value(); }, patience));
        return count.value_or(-1);
    }

private slots:
    void initTestCase()
    {
        // The first start's welcome is a sheet of its own, tested elsewhere.
        AppEnvironment::needShowWelcome().setValue(false);
        AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(false);
        // The desktop's notification service, on the app's bus as another program would be.
        QVERIFY2(busError.isEmpty(), qPrintable(busError));
        QDBusConnection desktop = QDBusConnection::connectToBus(
            QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        QVERIFY(m_notifications.serveOn(desktop, true));
        QVERIFY2(QDBusConnection::sessionBus().interface()->isServiceRegistered(FakeNotificationServer::serviceName),
                 "the app's session bus is not the test's own");
        m_app = std::make_unique<HearthwiseApp>(m_idiom);
        m_app->delegate().useClock(m_clock);
        m_app->launch();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // A tablet's window is a tablet's size, as the app opens it.
        const bool phone = m_idiom == RootNavigation::Idiom::phone;
        m_window = MainWindow::load(*m_app, *m_engine, patience, phone ? QSize() : QSize(1180, 820));
        QVERIFY2(m_window, "the app's window did not load, show or leave its splash");
        // The navigation the idiom has, and not the other one.
        QTRY_VERIFY2_WITH_TIMEOUT(item(phone ? "tabBar" : "sidebar"), qPrintable(onScreen()), patience);
        QVERIFY(!item(phone ? "sidebar" : "tabBar"));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        if (m_app)
            m_app->terminate();
        m_app.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }

    void cleanup()
    {
        lookForEnglish(); // where the step left the user
        const QStringList english = std::exchange(m_english, {});
        QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("Not in the app's language on screen: ") + english.join(QStringLiteral("; "))));
    }

    // 1. An empty collection; a recipe added from a copied link; the home screen shows it.
    void addFromALink()
    {
        QTRY_VERIFY_WITH_TIMEOUT(item("noRecipesHint"), patience);
        QGuiApplication::clipboard()->setText(m_server.url(QStringLiteral("/lentil-soup")).toString());
        QVERIFY(click("addRecipe"));
        QVERIFY(click("addRecipeUrl"));
        QTRY_VERIFY_WITH_TIMEOUT(item("name") && item("name")->property("text").toString() == "Lentil Soup", patience);
        QVERIFY(click("save"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("recipeEditorSheet"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(itemStartingWith("recipeTile-"), patience);
        QCOMPARE(storedRecipes(), 1);
    }

    // 2. The recipe opens; a time of a step starts a timer in the bar; at its end the
    // desktop shows its notification, and a click on it opens the recipe at that step.
    void openAndStartATimer()
    {
        QVERIFY(select("featured"));
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = itemStartingWith("recipeTile-")), patience);
        const QString recipeId = tile->objectName().mid(int(qstrlen("recipeTile-")));
        QVERIFY(click(tile->objectName()));
        QTRY_VERIFY_WITH_TIMEOUT(item("recipeTitle"), patience);
        QCOMPARE(item("recipeTitle")->property("text").toString(), QStringLiteral("Lentil Soup"));
        // "Simmer for 10 minutes.", the second step: the time begins after "Simmer for ".
        QQuickItem *step = settled("stepText-1");
        QVERIFY(step);
        QVERIFY(drawn());
        lookForEnglish();
        QRectF span;
        QMetaObject::invokeMethod(step, "positionToRectangle", Q_RETURN_ARG(QRectF, span), Q_ARG(int, 12));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, step->mapToScene(QPointF(span.x(), span.center().y())).toPoint());
        QVERIFY2(click("addTimerButton"), qPrintable(onScreen()));
        // The first timer asks for leave to notify.
        QTRY_VERIFY2_WITH_TIMEOUT(item("permissionAllow") || item("timerLabel"), qPrintable(onScreen()), patience);
        if (item("permissionAllow"))
            QVERIFY(click("permissionAllow"));
        QTRY_VERIFY2_WITH_TIMEOUT(item("timerLabel"), qPrintable(onScreen()), patience);
        QVERIFY(m_notifications.shown.isEmpty());

        // Ten minutes on, the timer has ended and the desktop shows it.
        m_clock->skip(10 * 60 + 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_notifications.shown.size(), 1, patience);
        const FakeNotificationServer::Shown shown = m_notifications.shown.first();
        QCOMPARE(shown.summary, QStringLiteral("Lentil Soup"));
        QVERIFY2(shown.body.contains(QStringLiteral("10 minutes")), qPrintable(shown.body));
        QCOMPARE(shown.actions.value(0), QStringLiteral("default"));

        // The user clicks it: the app opens the link it carries, to the recipe at that step.
        QSignalSpy opened(&m_app->delegate(), &AppDelegate::openLink);
        QVERIFY(m_notifications.invokeAction(shown.id, QStringLiteral("default")));
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, patience);
        QCOMPARE(opened.first().first().toString(),
                 QStringLiteral("savoro://recipe?tab=all&recipeID=") + recipeId + QStringLiteral("&recipeStep=2"));
        QQuickItem *steps = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((steps = item("stepsList")) && steps->property("shownRow").toInt() == 1,
                                  qPrintable(onScreen()), patience);
        QCOMPARE(item("recipeTitle")->property("text").toString(), QStringLiteral("Lentil Soup"));
        QVERIFY(settled("stepText-1"));
        const QQuickItem *shownStep = item("stepText-1");
        const QRectF inList = shownStep->mapRectToItem(steps, QRectF(0, 0, shownStep->width(), shownStep->height()));
        QVERIFY2(inList.top() >= -1 && inList.bottom() <= steps->height() + 1, "the step is not in view");

        // The ended timer goes; back on the lists the user started from.
        QVERIFY(click("timerRemove"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("timerLabel"), patience);
        QVERIFY(click("backButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("recipeDetailPage"), patience);
        QVERIFY(select("featured"));
        QVERIFY(click("backButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("recipeDetailPage"), patience);
    }

    // 3. Filed in a new category from the recipe's screen (its editor's category row, the
    // checklist's add row and the category sheet); the home screen's row counts it. A smart
    // category made through the rule editor, "with the ingredient onion", lists it.
    void fileInANewCategory()
    {
        QVERIFY(select("featured"));
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = itemStartingWith("recipeTile-")), patience);
        m_soupId = tile->objectName().mid(int(qstrlen("recipeTile-")));
        const QStringList before = homeCategoryIds();
        QVERIFY(click(tile->objectName()));
        QTRY_VERIFY_WITH_TIMEOUT(item("recipeTitle"), patience);
        QVERIFY(click("moreMenuButton"));
        QVERIFY(click("moreMenuEdit"));
        QTRY_VERIFY_WITH_TIMEOUT(item("name") && item("name")->property("text").toString() == "Lentil Soup", patience);
        QVERIFY(scrollAndClick("categoryPickerRow"));
        QVERIFY(click("categoryChecklistAddRow"));
        QVERIFY(typeInto("categoryNameField", QStringLiteral("Pulses")));
        QVERIFY(click("categoryEditDone"));
        QTRY_VERIFY_WITH_TIMEOUT(!(m_categoryId = checklistIdOf(QStringLiteral("Pulses"))).isEmpty(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!item("categoryEditSheet"), patience);
        // The user ticks it, unless adding it ticked it already.
        const QString row = QStringLiteral("categoryRow_") + m_categoryId;
        const QString tick = QStringLiteral("categoryCheck_") + m_categoryId;
        QQuickItem *rowItem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((rowItem = item(row)), patience);
        scrollTo(rowItem);
        if (!item(tick))
            QVERIFY(click(row));
        QTRY_VERIFY_WITH_TIMEOUT(item(tick), patience);
        QVERIFY(click("editorBack"));
        QTRY_VERIFY_WITH_TIMEOUT(item("categoryPickerSummary")
                                     && item("categoryPickerSummary")->property("text").toString().contains("Pulses"), patience);
        QVERIFY(click("save"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("categoryPickerRow"), patience);
        QVERIFY(click("backButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("recipeDetailPage"), patience);
        QVERIFY(!before.contains(m_categoryId));
        QTRY_COMPARE_WITH_TIMEOUT(homeCount(m_categoryId), QStringLiteral("1"), patience);

        // The smart category: the home screen's edit mode, its add row, the category sheet's
        // rule row; the rule editor's ingredient filter with one word; its preview lists the recipe.
        const QStringList plain = homeCategoryIds();
        QVERIFY(scrollAndClick("editCategoriesButton"));
        QVERIFY(scrollAndClick("addCategoryButton"));
        QVERIFY(typeInto("categoryNameField", QStringLiteral("Onion dishes")));
        QVERIFY(click("categoryEditSmartRow"));
        QVERIFY(click("predicateFilter_2"));
        QVERIFY(click("predicateFilter_2_1")); // recipes with any of the words
        QVERIFY(typeInto("tagEntry", QStringLiteral("onion")));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item("tag_onion"), patience);
        QVERIFY(click("predicateSegmentPreview"));
        QTRY_VERIFY2_WITH_TIMEOUT(item(QStringLiteral("predicatePreviewRow_") + m_soupId), qPrintable(onScreen()), patience);
        QVERIFY(click("predicateEditorDone"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("predicateEditorSheet"), patience);
        QVERIFY(click("categoryEditDone"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("categoryEditorSheet"), patience);
        QVERIFY(scrollAndClick("editCategoriesButton"));
        QTRY_VERIFY2_WITH_TIMEOUT(homeCategoryIds().size() == plain.size() + 1,
                                  qPrintable(plain.join(u' ') + QStringLiteral(" | ") + homeCategoryIds().join(u' ')), patience);
        for (const QString &id : homeCategoryIds())
            if (!plain.contains(id))
                m_smartCategoryId = id;
        QVERIFY(scrollAndClick(m_smartCategoryId));
        QTRY_VERIFY2_WITH_TIMEOUT(item(QStringLiteral("recipeRow-") + m_soupId), qPrintable(onScreen()), patience);
        QVERIFY(click("recipeListBack"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("recipeListView"), patience);
    }

    // 4. Search by a word of an ingredient; the match is shown; the result opens.
    void searchByAnIngredient()
    {
        QVERIFY(select("search"));
        QQuickItem *field = settled("searchField");
        QVERIFY(field);
        field->forceActiveFocus();
        for (const char letter : QByteArrayLiteral("lentil"))
            QTest::keyClick(m_window, letter);
        QTRY_VERIFY2_WITH_TIMEOUT(item("searchResult_0"), qPrintable(onScreen()), patience);
        QTRY_VERIFY_WITH_TIMEOUT(item("searchResultIngredient_0"), patience);
        QVERIFY(item("searchResultIngredient_0")->property("text").toString().contains("lentil", Qt::CaseInsensitive));
        QVERIFY(click("searchResult_0"));
        QTRY_VERIFY_WITH_TIMEOUT(item("recipeTitle"), patience);
        QCOMPARE(item("recipeTitle")->property("text").toString(), QStringLiteral("Lentil Soup"));
    }

    // 5. Exported as a PDF and as markdown through the share menu, its preview and the
    // share sheet's save; each saved file holds the title, every ingredient and every step.
    void exportAsPdfAndMarkdown_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("pdf") << QStringLiteral("pdf") << QStringLiteral("Lentil Soup.pdf");
        QTest::newRow("markdown") << QStringLiteral("markdown") << QStringLiteral("Lentil Soup.md");
    }
    void exportAsPdfAndMarkdown()
    {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QTRY_VERIFY_WITH_TIMEOUT(item("recipeTitle"), patience); // where the search left the user
        QVERIFY(click("shareMenuButton"));
        QTRY_VERIFY_WITH_TIMEOUT(opened(item("shareMenuButton"), "shareMenu"), patience);
        QVERIFY(click("shareMenu-format-" + format));
        // The preview, then its share button, which makes the file or the text.
        QVERIFY2(click("share"), qPrintable(onScreen()));
        QQuickItem *page = item("recipeDetailPage");
        QVERIFY(page);
        // A PDF is printed by the web engine: give it the export's own limit.
        QTRY_VERIFY2_WITH_TIMEOUT(opened(page, "activityView") && item("activity-save"), qPrintable(onScreen()), 40000);
        QVERIFY(click("activity-save"));
        QObject *dialog = page->findChild<QObject *>(QStringLiteral("activitySaveDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), patience);
        // The user takes the proposed name in the proposed folder (this run's own home) and saves.
        const QString chosen = dialog->property("selectedFile").toUrl().toLocalFile();
        QCOMPARE(QFileInfo(chosen).fileName(), fileName);
        QVERIFY2(chosen.startsWith(QDir::homePath() + u'/'), qPrintable(chosen));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_VERIFY_WITH_TIMEOUT(!opened(page, "activityView"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!item("sharePreview"), patience);

        const QString text = format == u"pdf" ? pdfText(chosen) : fileText(chosen);
        for (const char *part : {"Lentil Soup", "2 cups red lentils", "1 onion", "Chop the onion.", "Simmer for 10 minutes."})
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(QStringLiteral("%1 misses %2 in:\n%3").arg(fileName, QLatin1String(part), text)));
    }

    // 6. The share extension saves a second page while the app runs; the home screen shows it.
    void shareExtensionAddsAPage()
    {
        QVERIFY(select("featured"));
        QProcess gleanly;
        gleanly.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        gleanly.start(QStringLiteral(SAVORO_GLEANLY),
            {QStringLiteral("--done-when-loaded"), m_server.url(QStringLiteral("/barley-stew")).toString()});
        // The page is served by this process's event loop, so wait while it runs.
        QTRY_VERIFY_WITH_TIMEOUT(gleanly.state() == QProcess::NotRunning, 60000);
        QCOMPARE(gleanly.exitCode(), 0);
        QVERIFY(gleanly.readAllStandardOutput().contains("\"completed\":true"));
        QTRY_COMPARE_WITH_TIMEOUT(storedRecipes(), 2, patience);
        QTRY_VERIFY_WITH_TIMEOUT(item("newRecipesGrid"), patience);
    }


    // 7. The widget host renders the smart category with both recipes, medium and large.
    void widgetShowsBothRecipes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("medium") << QStringLiteral("medium");
        QTest::newRow("large") << QStringLiteral("large");
    }
    void widgetShowsBothRecipes()
    {
        QFETCH(QString, family);
        QVERIFY(!m_smartCategoryId.isEmpty());
        QCOMPARE(widgetShows(family, m_smartCategoryId), (QStringList{"Barley Stew", "Lentil Soup"}));
    }

    // 8. Deleting one takes it out of every list, of the search and of the widget.
    void deleteOne()
    {
        QVERIFY(select("search"));
        QTRY_VERIFY_WITH_TIMEOUT(item("recipeTitle"), patience); // where the search left the user
        QVERIFY(click("moreMenuButton"));
        QVERIFY(click("moreMenuDelete"));
        QVERIFY(click("deleteAlertDelete"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("recipeDetailPage"), patience);
        QTRY_COMPARE_WITH_TIMEOUT(storedRecipes(), 1, patience);
        QTRY_VERIFY2_WITH_TIMEOUT(!item("searchResult_0"), qPrintable(onScreen()), patience);
        QVERIFY(select("featured"));
        QTRY_VERIFY_WITH_TIMEOUT(itemStartingWith("recipeTile-"), patience);
        // And out of the widget.
        QCOMPARE(widgetShows(QStringLiteral("medium"), m_smartCategoryId), QStringList{"Barley Stew"});
    }
};

int main(int argc, char *argv[])
{
    // The user's home of this run: the save dialog proposes a folder there.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    WebEngineStartup::prepare();
    QGuiApplication app(argc, argv);
    PrivateSessionBus bus;
    busError = bus.startAsSessionBus();
    QGuiApplication::setApplicationName(QStringLiteral("Savoro"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("dev.tolmerin"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    MainRoad road;
    return QTest::qExec(&road, argc, argv);
}

#include "tst_MainRoad.moc"

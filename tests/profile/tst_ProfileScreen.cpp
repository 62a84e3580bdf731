// The profile, its help and history pages and the what's-new sheet, offscreen, found
// and tapped by their objectNames.

#include "../ui/QmlScene.h"

#include "App/AppScene.h"
#include "Profile/TutorialVideo.h"
#include "Utilities/AppTemporaryDirectory.h"
#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>

#define STACK_NAME "profileStack"
// Set in the child process that runs without the media module: where its modules are.
#define HIDDEN_MODULES_VARIABLE "SAVORO_TEST_QML_MODULES_WITHOUT_MEDIA"

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands in for the desktop: takes the file addresses the app hands it.
class DesktopOpener : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class tst_ProfileScreen : public QObject
{
    Q_OBJECT

    NavigationModel m_navigation;
    SplashGate m_gate;
    RootNavigation m_root{RootNavigation::Idiom::phone};
    AppScene m_scene{&m_gate, &m_navigation, &m_root, true};
    std::unique_ptr<QmlScene> m_qml;

    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        // A page under the top of a stack may hold the same names, and it stays
        // visible beside the window after the stack slid it out: only items on
        // screen count.
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name && onScreen(child))
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    static bool onScreen(QQuickItem *item)
    {
        // Sideways only: a long page runs below the window's foot.
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QQuickWindow *window = item->window();
        return window && scene.right() > 0 && scene.left() < window->width();
    }
    // Every shown item of that name under `under`.
    static void collect(QQuickItem *under, const QString &name, QList<QQuickItem *> &found)
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                found << child;
            collect(child, name, found);
        }
    }
    // The shown text item that reads `text`, under `under`.
    static QQuickItem *textItem(QQuickItem *under, const QString &text)
    {
        if (!under || !under->isVisible())
            return nullptr;
        if (under->inherits("QQuickText") && under->property("text").toString() == text)
            return under;
        for (QQuickItem *child : under->childItems()) {
            if (QQuickItem *found = textItem(child, text))
                return found;
        }
        return nullptr;
    }
    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *top = m_qml->window()->contentItem();
        while (top->parentItem())
            top = top->parentItem();
        QQuickItem *found = find(top, name);
        return found && found->isVisible() ? found : nullptr;
    }
    // The item once it is shown, no page is sliding in and the layout has stopped
    // moving it.
    QQuickItem *settled(const QString &name)
    {
        // Found once no page is sliding: mid-slide, the page going away still shows its
        // own item of the same name.
        QQuickItem *target = nullptr;
        const auto found = [&] {
            QQuickItem *stack = shown(QStringLiteral(STACK_NAME));
            return !(stack && stack->property("busy").toBool()) && (target = shown(name)) != nullptr;
        };
        if (!QTest::qWaitFor(found, 3000))
            return nullptr;
        QPointF last(-1, -1);
        (void)QTest::qWaitFor([&] {
            QQuickItem *stack = shown(QStringLiteral(STACK_NAME));
            const QPointF now = target->mapToScene(QPointF(0, 0));
            // Rows still waiting for their layout may cover the target.
            const bool still = now == last && !(stack && stack->property("busy").toBool()) && !m_qml->layoutPending();
            last = now;
            return still;
        }, 20000);
        return target;
    }
    bool click(const QString &name)
    {
        QQuickItem *target = settled(name);
        if (!target)
            return false;
        m_qml->click(target);
        return true;
    }
    bool load(const QByteArray &type)
    {
        m_qml = std::make_unique<QmlScene>();
        const QString modules = qEnvironmentVariable(HIDDEN_MODULES_VARIABLE);
        if (!modules.isEmpty())
            m_qml->engine().setImportPathList({QStringLiteral("qrc:/"), modules});
        return m_qml->load("import QtQuick\nimport Hearthwise\n" + type);
    }
    // Fills `folder` with links to every installed QML module except the media one.
    static bool hideMediaModule(const QString &folder)
    {
        const QDir installed(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
        bool linked = true;
        for (const QString &entry : installed.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != u"QtMultimedia")
                linked &= QFile::link(installed.filePath(entry), QDir(folder).filePath(entry));
        }
        return linked;
    }
    static QString privateCopy()
    {
        return QDir(FileManager::appTemporaryDirectory()).filePath(QStringLiteral("sharing-tutorial.webm"));
    }

private slots:
    void initTestCase() { AppScene::setInstance(&m_scene); }
    void cleanup() { m_qml.reset(); }

    void profileRows()
    {
        QVERIFY2(load("ProfileSheet { width: 420; height: 860 }"), qPrintable(m_qml->errors()));
        QTRY_VERIFY(shown("profilePage"));
        QVERIFY(shown("syncStatusRow"));
        QVERIFY(shown("syncSymbol")); // no cloud account here: the lock symbol, no spinner
        QVERIFY(!shown("syncSpinner"));
        QVERIFY(shown("versionText"));
        QVERIFY(shown("contactDeveloperRow"));
        QVERIFY(shown("storeRow")); // not the store configuration: no rating rows
        QVERIFY(!shown("rateAppRow"));
        QVERIFY(shown("social-twitter"));
        QSignalSpy closed(m_qml->root(), SIGNAL(closed()));
        QVERIFY(click("profileDone"));
        QCOMPARE(closed.count(), 1);
    }

    // Every hairline between rows starts under its row's text, whether the row lays
    // out its text itself (the link rows) or not.
    void separatorsStartUnderTheRowText()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(settled("shareAppRow"));
        QList<QQuickItem *> separators;
        collect(m_qml->window()->contentItem(), QStringLiteral("rowSeparator"), separators);
        QVERIFY(separators.size() >= 4);
        for (QQuickItem *separator : std::as_const(separators)) {
            QQuickItem *row = separator->parentItem()->parentItem();
            const QString text = row->property("text").toString();
            QQuickItem *title = textItem(row->property("contentItem").value<QQuickItem *>(), text);
            QVERIFY2(title, qPrintable(text));
            QCOMPARE(separator->mapToScene({0, 0}).x(), title->mapToScene({0, 0}).x());
        }
    }

    // The share row hands the store page's address to the share sheet as text.
    void shareRowOpensTheShareSheet()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(click("shareAppRow"));
        QQuickItem *copy = settled("activity-copy");
        QVERIFY(copy);
        QVERIFY(!shown("activity-open"));
        m_qml->click(copy);
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("https://")));
        QTRY_VERIFY(!shown("activity-copy"));
        // Closed, it opens again.
        QVERIFY(click("shareAppRow"));
        QVERIFY(settled("activityViewClose"));
    }

    void helpPages()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(click("faqRow"));
        QTRY_VERIFY(shown("faqPage"));
        QVERIFY(shown("widgetsArticleRow"));
        QVERIFY(click("autoimportRow"));
        QTRY_VERIFY(shown("autoimportText"));
        QVERIFY(click("profileBack"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("faqPage"), 2000);
        QVERIFY(click("tutorialRow"));
        QTRY_VERIFY(shown("tutorialPage"));
    }

    // The help page's video row opens the player on the shipped video (a copy in the
    // private temporary folder); it plays on arrival and the button pauses it.
    void tutorialPlaysTheShippedVideo()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(click("faqRow"));
        QVERIFY(click("tutorialRow"));
        QQuickItem *playerItem = settled(QStringLiteral("tutorialPlayer"));
        QVERIFY(playerItem);
        QVERIFY(!shown("openTutorialInPlayer"));
        auto *player = playerItem->findChild<QObject *>(QStringLiteral("tutorialMediaPlayer"));
        QVERIFY(player);
        QCOMPARE(player->property("source").toUrl(), QUrl::fromLocalFile(privateCopy()));
        QCOMPARE(bytesOf(privateCopy()), bytesOf(TutorialVideo::resourcePath()));

        QTRY_VERIFY_WITH_TIMEOUT(playerItem->property("playing").toBool(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->property("duration").toLongLong() > 0, 20000);
        QCOMPARE(player->property("error").toInt(), 0);
        QVERIFY(click("tutorialPlayPause"));
        QTRY_VERIFY_WITH_TIMEOUT(!playerItem->property("playing").toBool(), 20000);
        QVERIFY(click("tutorialPlayPause"));
        QTRY_VERIFY_WITH_TIMEOUT(playerItem->property("playing").toBool(), 20000);
    }

    // A file this machine cannot play (no decoder for it, or no media at all) also ends
    // in the desktop's player.
    void anUnplayableVideoOffersTheDesktopPlayer()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(click("faqRow"));
        QVERIFY(click("tutorialRow"));
        QQuickItem *playerItem = settled(QStringLiteral("tutorialPlayer"));
        QVERIFY(playerItem);
        QTemporaryDir folder;
        const QString unplayable = folder.filePath(QStringLiteral("unplayable.webm"));
        QFile file(unplayable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        playerItem->setProperty("source", QUrl::fromLocalFile(unplayable));
        QMetaObject::invokeMethod(playerItem, "play");
        QTRY_VERIFY_WITH_TIMEOUT(shown("openTutorialInPlayer"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown("tutorialPlayer"), 20000);
    }

    // Without the media module the page still shows, and offers the desktop's player,
    // which is handed the private copy. Types of a module stay registered once any
    // engine of the process loaded it, so this runs in a child process of its own whose
    // engines find every installed module but that one.
    void tutorialFallsBackToTheDesktopPlayer()
    {
        if (!qEnvironmentVariableIsSet(HIDDEN_MODULES_VARIABLE)) {
            QTemporaryDir modules;
            QVERIFY(hideMediaModule(modules.path()));
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral(HIDDEN_MODULES_VARIABLE), modules.path());
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
            QVERIFY(child.waitForFinished(120000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        DesktopOpener desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });

        QVERIFY(click("faqRow"));
        QVERIFY(click("tutorialRow"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("openTutorialInPlayer"), 20000);
        QVERIFY(!shown("tutorialPlayer"));
        QVERIFY(click("openTutorialInPlayer"));
        QTRY_COMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(privateCopy())});
        QCOMPARE(bytesOf(privateCopy()), bytesOf(TutorialVideo::resourcePath()));
    }

    void historyNewestFirst()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(click("whatsNewHistoryRow"));
        QTRY_VERIFY(shown("whatsNewHistoryPage"));
        QQuickItem *newest = nullptr;
        QQuickItem *oldest = nullptr;
        QTRY_VERIFY((newest = shown("history-1.7")) && (oldest = shown("history-1.2")));
        QVERIFY(newest->mapToScene({0, 0}).y() < oldest->mapToScene({0, 0}).y());
    }

    void documents()
    {
        QVERIFY(load("ProfileSheet { width: 420; height: 860 }"));
        QVERIFY(click("documentsRow"));
        QTRY_VERIFY(shown("termsRow"));
        QVERIFY(shown("privacyRow"));
    }

    void whatsNewSheet_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("card");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("heading");
        QTest::newRow("welcome") << QByteArray("WhatsNewSheet { welcome: true; width: 420; height: 860 }") << true << 8
                                 << "Welcome to Savoro!";
        QTest::newRow("welcome, wide") << QByteArray("WhatsNewSheet { welcome: true; width: 540; height: 620 }") << true << 8
                                       << "Welcome to Savoro!";
        QTest::newRow("version 1.4") << QByteArray("WhatsNewSheet { welcome: false; version: \"1.4\"; width: 420; height: 860 }")
                                     << false << 5 << "What's New in Savoro";
    }
    void whatsNewSheet()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, card);
        QFETCH(int, rows);
        QFETCH(QString, heading);
        QVERIFY2(load(type), qPrintable(m_qml->errors()));
        QTRY_VERIFY(shown("whatsNewTitle"));
        // The brand shows once, whether or not the translation names it already, and
        // the line reads as one phrase.
        const QString title = shown("whatsNewTitle")->property("text").toString();
        QCOMPARE(title.count(QStringLiteral("Savoro")), 1);
        QTextDocument plain;
        plain.setHtml(title);
        QCOMPARE(plain.toPlainText(), heading);
        QCOMPARE(shown("greetingCard") != nullptr, card);
        if (card) {
            // The round photo reaches beyond its slot but stays whole inside the card,
            // which clips it.
            QQuickItem *cardItem = settled("greetingCard");
            QQuickItem *photo = shown("welcomePhoto");
            QVERIFY(photo);
            const QRectF cardRect = cardItem->mapRectToScene(QRectF(0, 0, cardItem->width(), cardItem->height()));
            const QRectF photoRect = photo->mapRectToScene(QRectF(0, 0, photo->width(), photo->height()));
            QVERIFY2(cardRect.contains(photoRect),
                     qPrintable(QStringLiteral("photo %1..%2 in card %3..%4")
                                    .arg(photoRect.left()).arg(photoRect.right()).arg(cardRect.left()).arg(cardRect.right())));
        }
        QQuickItem *options = shown("whatsNewOptions");
        QVERIFY(options);
        int count = 0;
        for (QQuickItem *child : options->childItems())
            count += child->inherits("QQuickRepeater") ? 0 : 1;
        QCOMPARE(count, rows);
        QSignalSpy closed(m_qml->root(), SIGNAL(closed()));
        QVERIFY(click("continueButton"));
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(tst_ProfileScreen)
#include "tst_ProfileScreen.moc"

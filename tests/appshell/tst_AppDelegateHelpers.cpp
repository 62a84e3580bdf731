/*
 * Checks four helpers of the app shell without launching the app: the recipe link made from
 * notification data, the device model text, English names for language codes, and the channel that
 * passes links from one instance to another. Links and language names are tested from tables, each
 * filled by the _data() method next to the test. The channel test plays both instances in one
 * process, with the sender on its own thread and the listener on the test's thread.
 */
#include "App/AppDelegate.h"
#include "App/DeviceModel.h"
#include "App/InstanceChannel.h"
#include "App/NotificationLink.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <atomic>
#include <thread>

class tst_AppDelegateHelpers : public QObject
{
    Q_OBJECT

private slots:
    void notificationLink_data();
    void notificationLink();
    void deviceModel();
    void languageNames_data();
    void languageNames();
    void instanceChannelHandsLinksOver();
    void instanceChannelWithoutARunningInstance();
};

void tst_AppDelegateHelpers::notificationLink_data()
{
    QTest::addColumn<QVariantMap>("userInfo");
    QTest::addColumn<QString>("link");

    const QString id = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
    // timerID is left out of the link; only the id and the step go in, after tab=all.
    QTest::newRow("recipe and step") << QVariantMap{{"recipeID", id}, {"recipeStep", "3"}, {"timerID", "x"}}
                                     << "savoro://recipe?tab=all&recipeID=" + id + "&recipeStep=3";
    QTest::newRow("no step") << QVariantMap{{"recipeID", id}} << "savoro://recipe?tab=all&recipeID=" + id;
    QTest::newRow("lower-case id written upper case") << QVariantMap{{"recipeID", id.toLower()}}
                                                       << "savoro://recipe?tab=all&recipeID=" + id;
    // Pasted in unchanged, this step would add a second tab parameter. A bad step costs only the
    // step, while a bad id, as in the next row, costs the whole link.
    QTest::newRow("step that is no number is left out")
        << QVariantMap{{"recipeID", id}, {"recipeStep", "3&tab=search"}} << "savoro://recipe?tab=all&recipeID=" + id;
    QTest::newRow("id with extra query is refused") << QVariantMap{{"recipeID", id + "&tab=search"}} << QString();
    QTest::newRow("no recipe") << QVariantMap{{"aps", QVariantMap{}}} << QString();
}

void tst_AppDelegateHelpers::notificationLink()
{
    QFETCH(QVariantMap, userInfo);
    QFETCH(QString, link);
    // "No link" is turned into an empty string, which is why the refusing rows expect QString().
    QCOMPARE(NotificationLink::recipeLink(userInfo).value_or(QString()), link);
}

void tst_AppDelegateHelpers::languageNames_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");
    // The region does not matter, whether it follows a hyphen or an underscore: pt_BR gives
    // Portuguese.
    QTest::newRow("each code named") << QStringList{"ru", "de-AT", "pt_BR"}
                                     << QStringList{"Russian", "German", "Portuguese"};
    // The user properties carry the list as the device has it: one entry per code.
    QTest::newRow("two codes of one language") << QStringList{"en-GB", "ru", "en-US"}
                                               << QStringList{"English", "Russian", "English"};
    // Dropped codes leave no gap, so the result can be shorter than the input and positions need
    // not match: three codes give one name here.
    QTest::newRow("a code without a name is dropped") << QStringList{"zz", "fr", ""} << QStringList{"French"};
    QTest::newRow("none named") << QStringList{"zz"} << QStringList{};
}

void tst_AppDelegateHelpers::languageNames()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, names);
    QCOMPARE(AppDelegate::englishLanguageNames(codes), names);
}

void tst_AppDelegateHelpers::deviceModel()
{
    qputenv("SIMULATOR_MODEL_IDENTIFIER", "iPhone15,2");
    QCOMPARE(DeviceModel::deviceModelIdentifier(), QStringLiteral("iPhone15,2(Simulator)"));
    // Set but empty still counts as set: the suffix remains, with nothing before it.
    qputenv("SIMULATOR_MODEL_IDENTIFIER", "");
    QCOMPARE(DeviceModel::deviceModelIdentifier(), QStringLiteral("(Simulator)"));
    qunsetenv("SIMULATOR_MODEL_IDENTIFIER");
    // The real value depends on the machine, so only its form is checked: not empty, shorter than
    // 256 characters, and without zero characters carried over from a C buffer.
    const QString machine = DeviceModel::deviceModelIdentifier();
    QVERIFY(!machine.isEmpty());
    QVERIFY(machine.size() < 256);
    QVERIFY(!machine.contains(QChar(0)));
}

void tst_AppDelegateHelpers::instanceChannelHandsLinksOver()
{
    const QString name = QDir::temp().filePath(QStringLiteral("channel-test.socket"));
    InstanceChannel first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &InstanceChannel::messageReceived);
    InstanceChannel second(name);
    // The sender blocks until the listener answers, so it runs on a thread of its own.
    std::atomic<int> sent = -1;
    // sent has three states: -1 while the call is running, then 0 for refused or 1 for handed
    // over.
    std::thread sender([&] { sent = second.sendToRunningInstance({"savoro://profile", "savoro://newRecipe"}) ? 1 : 0; });
    // The polling keeps this thread's event loop running, so the listener can answer. Joining the
    // thread right away would block the listener while the sender waits for it.
    QTRY_VERIFY(sent >= 0);
    sender.join();
    QCOMPARE(int(sent), 1);
    QCOMPARE(received.size(), 2);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("savoro://profile"));
    QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("savoro://newRecipe"));
}

void tst_AppDelegateHelpers::instanceChannelWithoutARunningInstance()
{
    InstanceChannel lonely(QDir::temp().filePath(QStringLiteral("nobody.socket")));
    QVERIFY(!lonely.sendToRunningInstance({"savoro://profile"}, 300));
}

QTEST_GUILESS_MAIN(tst_AppDelegateHelpers)
#include "tst_AppDelegateHelpers.moc"

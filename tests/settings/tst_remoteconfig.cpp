/*
 * Checks how remote values reach the settings: a fetch goes from the configuration to a client,
 * the client's answer activates values and runs the completion, and the settings then read those
 * values or their defaults. A fake client controls when and how the answer comes, and the client
 * that reads a local file is run as well. Cases about timing pass a release configuration, because
 * under the testing one a fetch completes at once without asking the client.
 */
#include "Settings/LocalRemoteConfigClient.h"
#include "Settings/SettingsService.h"

#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// A service that answers as told: at once with success or an error, later on
// request, or never.
class FakeClient : public RemoteConfigClient
{
public:
    // `later` and `never` schedule nothing, so the fetch stays open until a test calls answerNow()
    // itself.
    enum class Answer { success, error, later, never };

    Answer answer = Answer::success;
    // What the service would deliver. It becomes readable through value() only after a successful
    // answer has copied it to `activated`.
    QJsonObject remoteValues;

    // Keeps the completion for answerNow(). Even the immediate answers go through a zero timer, so
    // the completion runs from the event loop and not inside this call; if `context` is destroyed
    // first, the timer's call is dropped.
    void fetchAndActivate(QObject *context, Completion completion) override
    {
        pending = std::move(completion);
        if (answer == Answer::success || answer == Answer::error)
            QTimer::singleShot(0, context, [this] { answerNow(); });
    }
    std::optional<QJsonValue> value(const QString &key) const override
    {
        // A missing key gives no value at all, which keeps it distinct from a key holding JSON
        // null.
        if (!activated.contains(key))
            return std::nullopt;
        return activated.value(key);
    }
    // Needs an earlier fetchAndActivate(), which fills `pending`.
    void answerNow()
    {
        if (answer == Answer::error) {
            pending(QStringLiteral("service unavailable"));
            return;
        }
        // Values are activated before the completion runs, so a completion that reads a setting
        // sees the new value. The error path returns before this and leaves the old values in
        // place.
        activated = remoteValues;
        pending(std::nullopt);
    }

    QJsonObject activated;
    Completion pending;
};

const AppEnvironment::Configuration release = AppEnvironment::Configuration::appStore;

// Replaces the whole file; closing it on return flushes the text before a client reads it. QVERIFY
// here leaves only this helper, and the calling test goes on.
void writeRemoteFile(const QByteArray &contents)
{
    QFile file(LocalRemoteConfigClient::defaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

} // namespace

class RemoteConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchCompletesOnce_data();
    void fetchCompletesOnce();
    void testingConfigurationCompletesAtOnce();
    void noCompletionOnceTheConfigurationIsGone_data();
    void noCompletionOnceTheConfigurationIsGone();
    void localFileGivesTheValues();
    void settingKeysAreSnakeCase_data();
    void settingKeysAreSnakeCase();
    void settingFallsBackToItsDefault_data();
    void settingFallsBackToItsDefault();
    void builtInFeedsCoverEveryLanguage();
};

void RemoteConfigTest::fetchCompletesOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("error"); // empty: success
    QTest::addColumn<bool>("valueApplied");
    QTest::newRow("success") << int(FakeClient::Answer::success) << QString() << true;
    QTest::newRow("service error") << int(FakeClient::Answer::error) << QStringLiteral("service unavailable") << false;
    // The client says nothing in this row; the message comes from the configuration's own time
    // limit.
    QTest::newRow("time-out") << int(FakeClient::Answer::never) << QStringLiteral("Timeout") << false;
}

void RemoteConfigTest::fetchCompletesOnce()
{
    QFETCH(int, answer);
    QFETCH(QString, error);
    QFETCH(bool, valueApplied);
    auto client = std::make_shared<FakeClient>();
    client->answer = FakeClient::Answer(answer);
    // The setting's default is true, so a remote false shows whether the value was applied.
    client->remoteValues = {{"setting_discover_enabled", false}};
    // Only the time-out case waits for the clock.
    AppRemoteConfig config(client, client->answer == FakeClient::Answer::never ? 5ms : AppRemoteConfig::defaultTimeout,
                           release);
    SettingsService settings(config);

    QStringList completions;
    // Both flags start as true, so the checks for false below pass only if the completion really
    // set them.
    bool fetchedAtCompletion = true;
    bool valueAtCompletion = true;
    config.fetch([&](const std::optional<AppRemoteConfig::FetchError> &result) {
        completions.append(result ? result->message : QString());
        fetchedAtCompletion = config.isFetched();
        valueAtCompletion = settings.discoverEnabled.value();
    });
    // The completion must not run inside fetch(); the event loop has not turned yet.
    QVERIFY(completions.isEmpty());
    QTRY_COMPARE(completions, QStringList{error});
    QVERIFY(!fetchedAtCompletion); // the flag follows the completion
    // With the value applied the setting reads false. After an error or a time-out it still reads
    // its default, true.
    QCOMPARE(valueAtCompletion, !valueApplied);
    // The flag is set after a failed fetch too: it says that the attempt is over, not that it
    // succeeded.
    QVERIFY(config.isFetched());

    // A late answer after the time-out completes nothing a second time.
    if (answer == int(FakeClient::Answer::never)) {
        client->answerNow();
        QCOMPARE(completions.size(), 1);
    }
}

void RemoteConfigTest::testingConfigurationCompletesAtOnce()
{
    auto client = std::make_shared<FakeClient>();
    client->answer = FakeClient::Answer::never;
    // Without further arguments the configuration follows the current environment, which is the
    // testing one here.
    AppRemoteConfig config(client);
    QSignalSpy fetched(&config, &AppRemoteConfig::isFetchedChanged);
    int completions = 0;
    config.fetch([&](const std::optional<AppRemoteConfig::FetchError> &result) {
        QVERIFY(!result);
        ++completions;
    });
    // Checked without running the event loop, so the completion has to have run inside fetch().
    QCOMPARE(completions, 1);
    QVERIFY(config.isFetched());
    QCOMPARE(fetched.size(), 1);
    QVERIFY(!client->pending); // the service was never asked
}

void RemoteConfigTest::noCompletionOnceTheConfigurationIsGone_data()
{
    QTest::addColumn<bool>("localFile");
    QTest::newRow("late service answer") << false;
    QTest::newRow("background file read") << true;
}

void RemoteConfigTest::noCompletionOnceTheConfigurationIsGone()
{
    QFETCH(bool, localFile);
    auto fake = std::make_shared<FakeClient>();
    fake->answer = FakeClient::Answer::later;
    std::shared_ptr<RemoteConfigClient> client = fake;
    if (localFile) {
        writeRemoteFile("{\"setting_discover_enabled\": false}");
        client = std::make_shared<LocalRemoteConfigClient>();
    }
    // Declared outside the block because the completion holds a reference to it and must find it
    // alive if it wrongly runs.
    int completions = 0;
    {
        // Destroyed at the end of the block, before an event has been processed, so neither the
        // answer nor the 5 ms limit has had its turn.
        AppRemoteConfig config(client, 5ms, release);
        config.fetch([&](const std::optional<AppRemoteConfig::FetchError> &) { ++completions; });
    }
    // Calls the kept completion directly, with its configuration gone; it has to notice that and
    // do nothing.
    if (!localFile)
        fake->answerNow();
    // The file is read on the global pool; what it hands back is queued to this thread.
    QThreadPool::globalInstance()->waitForDone();
    // Must follow the wait for the pool: only then is the result of the file read already in this
    // thread's queue, where a wrong completion would show.
    QCoreApplication::processEvents();
    QCOMPARE(completions, 0);
}

void RemoteConfigTest::localFileGivesTheValues()
{
    auto client = std::make_shared<LocalRemoteConfigClient>();
    AppRemoteConfig config(client, AppRemoteConfig::defaultTimeout, release);
    SettingsService settings(config);
    const auto fetch = [&] {
        // The outer optional tells whether the completion has run, the inner one whether it
        // brought an error.
        std::optional<std::optional<AppRemoteConfig::FetchError>> outcome;
        config.fetch([&](const std::optional<AppRemoteConfig::FetchError> &result) { outcome = result; });
        // QTRY_VERIFY contains a plain `return`, which a lambda with a result does not allow; the
        // inner lambda returns nothing.
        [&] { QTRY_VERIFY(outcome.has_value()); }();
        return *outcome;
    };

    // An earlier case may have left the file. Without one the fetch still succeeds, and the
    // settings show their defaults.
    QFile::remove(LocalRemoteConfigClient::defaultFilePath());
    QVERIFY(!fetch());
    QVERIFY(settings.shareLinkEnabled.value());

    writeRemoteFile(R"({"setting_share_link_enabled": false,
                        "setting_discover_feed_url_list": {"en": ["https://example.org/feed", "file:///etc/passwd"]}})");
    QVERIFY(!fetch());
    QVERIFY(!settings.shareLinkEnabled.value());
    // The `file:` address is dropped from the list, while the web address beside it is kept.
    QCOMPARE(settings.discoverFeedURLList.value(),
             (SettingsService::FeedURLList{{"en", {QUrl(QStringLiteral("https://example.org/feed"))}}}));

    writeRemoteFile("{\"setting_share_link_enabled\": tru");
    const std::optional<AppRemoteConfig::FetchError> broken = fetch();
    QVERIFY(broken);
    QVERIFY(!settings.shareLinkEnabled.value()); // the values activated before stay
}

void RemoteConfigTest::settingKeysAreSnakeCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    AppRemoteConfig config(std::make_shared<FakeClient>());
    SettingsService settings(config);
    // A run of capitals counts as one word: `sharePDFEnabled` gives `share_pdf`, not
    // `share_p_d_f`. The rows take the keys as strings, since the settings end with this function.
    const std::pair<const Setting<bool> *, const char *> switches[] = {
        {&settings.discoverEnabled, "setting_discover_enabled"},
        {&settings.sharePreviewEnabled, "setting_share_preview_enabled"},
        {&settings.sharePDFEnabled, "setting_share_pdf_enabled"},
        {&settings.shareImageEnabled, "setting_share_image_enabled"},
        {&settings.shareMarkdownEnabled, "setting_share_markdown_enabled"},
        {&settings.shareTextEnabled, "setting_share_text_enabled"},
        {&settings.shareLinkEnabled, "setting_share_link_enabled"},
    };
    for (const auto &[setting, key] : switches)
        QTest::newRow(key) << setting->key() << QString::fromLatin1(key);
    QTest::newRow("feeds") << settings.discoverFeedURLList.key() << "setting_discover_feed_url_list";
}

void RemoteConfigTest::settingKeysAreSnakeCase()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(name, key);
}

void RemoteConfigTest::settingFallsBackToItsDefault_data()
{
    QTest::addColumn<QJsonValue>("remote");
    QTest::addColumn<bool>("expected");
    QTest::newRow("remote off") << QJsonValue(false) << false;
    QTest::newRow("text is no Boolean") << QJsonValue(QStringLiteral("false")) << true;
    // The number 0 must not be converted to false; only a JSON Boolean overrides the default.
    QTest::newRow("number is no Boolean") << QJsonValue(0) << true;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true;
}

void RemoteConfigTest::settingFallsBackToItsDefault()
{
    QFETCH(QJsonValue, remote);
    QFETCH(bool, expected);
    auto client = std::make_shared<FakeClient>();
    // Fills the activated values directly, so no fetch is needed. The undefined value stands for
    // leaving the key out.
    if (!remote.isUndefined())
        client->activated = {{"setting_discover_enabled", remote}};
    AppRemoteConfig config(client);
    QCOMPARE(SettingsService(config).discoverEnabled.value(), expected);
}

void RemoteConfigTest::builtInFeedsCoverEveryLanguage()
{
    const SettingsService::FeedURLList feeds = SettingsService::defaultDiscoverFeedURLList();
    // Compared as a list, so a language too many fails as much as one too few.
    QCOMPARE(feeds.keys(), (QStringList{"de", "en", "fr", "it", "ru"}));
    for (const QList<QUrl> &urls : feeds) {
        QVERIFY(!urls.isEmpty());
        for (const QUrl &url : urls)
            QCOMPARE(url.scheme(), QStringLiteral("https"));
    }
}

QTEST_GUILESS_MAIN(RemoteConfigTest)
#include "tst_remoteconfig.moc"

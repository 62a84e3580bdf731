/*
 * Checks how AppSettings behaves around the fetch of the remote configuration. Until the fetch
 * ends, by an answer or by its time-out, the settings stay unbound; then the app target opens the
 * mirrored store and picks a discover language, while the share extension does neither. start()
 * builds the objects of one running program and waitForBinding() runs the event loop until they
 * are bound. Stored preferences and install facts outlive a single test, so init() clears them
 * first. The executable also serves as the second process that writes to the cloud store.
 */
#include "../analytics/AnalyticsFakes.h"

#include "Data/CoreData/CoreDataService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/RemoteConfigClient.h"
#include "Settings/UbiquitousKeyValueStore.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using Configuration = AppEnvironment::Configuration;
using namespace std::chrono_literals;

namespace {

// A remote configuration that answers at once with fixed values, or never.
class ScriptedRemoteConfigClient final : public RemoteConfigClient
{
public:
    QJsonObject values;
    // When false, the completion is dropped unused, so the fetch can end only by the time-out
    // given to AppRemoteConfig.
    bool answers = true;
    int fetches = 0;

    void fetchAndActivate(QObject *, Completion completion) override
    {
        ++fetches;
        if (answers)
            completion(std::nullopt);
    }
    std::optional<QJsonValue> value(const QString &key) const override
    {
        // A missing key must give an empty optional: QJsonObject::value() would return an
        // undefined QJsonValue, which a caller would take for a configured value.
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
};

// The keys that init() removes. A preference that a test changes has to be listed here, or its
// value reaches the tests that run later.
const QStringList preferenceKeys{"AppSettings.hideEmptyCategories", "AppSettings.showDiscover",
                                 "AppSettings.discoverLanguage"};

} // namespace

// The settings run here outside the testing configurations, so that their keys live in
// the real cloud key-value file of this run's app group and other processes' writes
// reach them.
class tst_AppSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultDiscoverLanguage_data();
    void defaultDiscoverLanguage();
    void mainAppOpensStoreMirroredAfterFetch();
    void storeAlreadyMirroredIsNotSetUpAgain();
    void extensionLeavesStoreAndLanguageAlone();
    void bindingAfterFetchTimeOut();
    void releasedBeforeFetchCompletes();

    void installProperties_data();
    void installProperties();
    void preferenceProperties();
    void languageName_data();
    void languageName();

    void changeByAnotherProcess();
    void systemPreferredLanguages_data();
    void systemPreferredLanguages();

private:
    // Keeps the parts of one program together so that tests can reach behind the settings. Members
    // are destroyed in reverse order, so settings goes first, while the store and the
    // configuration it was given are still there.
    struct Program
    {
        // Held by its concrete type, so that tests can set its answers and read the fetch count
        // after AppRemoteConfig has taken its share.
        std::shared_ptr<ScriptedRemoteConfigClient> client = std::make_shared<ScriptedRemoteConfigClient>();
        std::shared_ptr<AppRemoteConfig> remoteConfig;
        std::shared_ptr<SettingsService> settingsService;
        std::shared_ptr<CoreDataService> store;
        std::unique_ptr<AppSettings> settings;
    };
    // A program's settings with its own remote configuration and store.
    std::unique_ptr<Program> start(AppTarget target, QStringList preferredLanguages = {"en"},
                                   QJsonObject remoteValues = {}, bool remoteAnswers = true,
                                   std::chrono::milliseconds timeout = 10s);
    static void waitForBinding(const Program &program);

    std::unique_ptr<FakeAnalytics> m_analytics;
};

// Qt Test calls this before each test function and again before each data row, so rows do not see
// one another's stored values.
void tst_AppSettings::init()
{
    // In a testing configuration the keys would not live in the real cloud file, and
    // changeByAnotherProcess() could not work. A failure here makes Qt Test skip the test
    // function.
    QVERIFY(!AppEnvironment::configuration().isTesting());
    for (const QString &key : preferenceKeys)
        UbiquitousKeyValueStore::defaultStore().removeObject(key);
    AppEnvironment::installBuild().setValue(std::nullopt);
    AppEnvironment::installVersion().setValue(std::nullopt);
    AppEnvironment::installDate().setValue(std::nullopt);
    // A new recorder for each test lets the counts start at zero. It must exist before start(),
    // because AppSettings sends the install properties while it is being created.
    m_analytics = std::make_unique<FakeAnalytics>(Configuration::debug);
}

// The client gets its values and its answer mode before anything can fetch from it, and
// AppSettings comes last because it takes all the other parts. Nothing is bound on return: the
// caller has to run the event loop, which leaves time to attach signal spies first.
std::unique_ptr<tst_AppSettings::Program> tst_AppSettings::start(AppTarget target, QStringList preferredLanguages,
                                                                 QJsonObject remoteValues, bool remoteAnswers,
                                                                 std::chrono::milliseconds timeout)
{
    auto program = std::make_unique<Program>();
    program->client->values = remoteValues;
    program->client->answers = remoteAnswers;
    program->remoteConfig = std::make_shared<AppRemoteConfig>(program->client, timeout, Configuration::debug);
    program->settingsService = std::make_shared<SettingsService>(*program->remoteConfig);
    program->store = std::make_shared<CoreDataService>(target);
    program->settings = std::make_unique<AppSettings>(target, program->remoteConfig, program->settingsService,
                                                      program->store, [preferredLanguages] { return preferredLanguages; });
    return program;
}

// Category editing serves as the sign of binding because it turns on in the app and in the share
// extension alike. Cloud sync would not do, as it stays off in the extension.
void tst_AppSettings::waitForBinding(const Program &program)
{
    QTRY_VERIFY(program.settings->isCategoryEditingEnabled());
}

void tst_AppSettings::defaultDiscoverLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QJsonObject>("remoteValues");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");

    const QJsonObject builtIn;
    // The keys of the inner object are the languages on offer, here ru and de, in place of the
    // built-in ones.
    const QJsonObject withoutEnglish{
        {"setting_discover_feed_url_list", QJsonObject{{"ru", QJsonArray{"https://example.ru/feed"}},
                                                       {"de", QJsonArray{"https://example.de/feed"}}}}};
    // A preferred language must match a key as a whole: de-DE does not find the built-in de, so
    // the second entry, en, is taken. preferenceProperties() shows that plain de is found.
    QTest::newRow("region does not match") << QStringList{"de-DE", "en"} << builtIn << "" << "en";
    QTest::newRow("none matches") << QStringList{"uk-UA"} << builtIn << "" << "en";
    QTest::newRow("first match wins") << QStringList{"fr", "en"} << builtIn << "" << "fr";
    QTest::newRow("no preferred language") << QStringList{} << builtIn << "" << "en";
    QTest::newRow("remote list") << QStringList{"it", "ru"} << withoutEnglish << "" << "ru";
    // The fallback is en even when the list on offer does not contain it.
    QTest::newRow("remote list without en") << QStringList{"fr"} << withoutEnglish << "" << "en";
    QTest::newRow("already chosen") << QStringList{"fr", "en"} << builtIn << "it" << "it";
}

void tst_AppSettings::defaultDiscoverLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QJsonObject, remoteValues);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    // Written before the program starts, like a choice left by an earlier run.
    if (!stored.isEmpty())
        UbiquitousKeyValueStore::defaultStore().setValue("AppSettings.discoverLanguage", stored);

    const auto program = start(AppTarget::app, preferred, remoteValues);
    QCOMPARE(program->settings->discoverLanguage(), stored); // not before the fetch
    // Attached after creation but before the event loop runs, so it catches the change that
    // binding makes.
    QSignalSpy changed(program->settings.get(), &AppSettings::discoverLanguageChanged);
    waitForBinding(*program);
    QCOMPARE(program->settings->discoverLanguage(), chosen);
    QCOMPARE(UbiquitousKeyValueStore::defaultStore().string("AppSettings.discoverLanguage").value_or(""), chosen);
    // Choosing a default is one change; a language that was already stored is left alone and gives
    // no signal.
    QCOMPARE(changed.size(), stored.isEmpty() ? 1 : 0);
}

void tst_AppSettings::mainAppOpensStoreMirroredAfterFetch()
{
    const auto program = start(AppTarget::app);
    QSignalSpy cloudSync(program->settings.get(), &AppSettings::isCloudSyncEnabledChanged);
    QSignalSpy setUps(program->store.get(), &CoreDataService::withCloudChanged);
    QSignalSpy loaded(program->store.get(), &CoreDataService::persistentContainerDidChange);

    QVERIFY(!program->settings->isCloudSyncEnabled());
    // withCloud() is an optional: empty means that the store has not been set up yet, which
    // differs from a store set up without the cloud.
    QVERIFY(!program->store->withCloud());
    QTRY_VERIFY(program->settings->isCloudSyncEnabled());
    QCOMPARE(program->store->withCloud(), std::optional<bool>(true));
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(program->store->readContext());
    // Leaves time for a repeated set-up to show itself, since the counts below must still be one.
    QTest::qWait(50);
    QCOMPARE(setUps.size(), 1);
    QCOMPARE(cloudSync.size(), 1);
}

void tst_AppSettings::storeAlreadyMirroredIsNotSetUpAgain()
{
    const auto program = start(AppTarget::app);
    // Sets the store up mirrored before the settings bind. The spy comes after it, so the expected
    // count of zero concerns set-ups made by the settings alone.
    program->store->setupNewPersistentContainer(true, false);
    QSignalSpy setUps(program->store.get(), &CoreDataService::withCloudChanged);
    QTRY_VERIFY(program->settings->isCloudSyncEnabled());
    QTest::qWait(50);
    QCOMPARE(setUps.size(), 0);
}

// The extension binds like the app, but the store must stay without any set-up and the language
// empty, although fr is a language the app would choose.
void tst_AppSettings::extensionLeavesStoreAndLanguageAlone()
{
    const auto program = start(AppTarget::shareExtension, {"fr"});
    QSignalSpy setUps(program->store.get(), &CoreDataService::withCloudChanged);
    waitForBinding(*program);
    QTest::qWait(50);
    QVERIFY(!program->settings->isCloudSyncEnabled());
    QVERIFY(!program->store->withCloud());
    QCOMPARE(setUps.size(), 0);
    QCOMPARE(program->settings->discoverLanguage(), "");
    // Only the install facts went out: the preference properties wait for a language.
    QCOMPARE(m_analytics->product->calls("setUserProperties").size(), 1);
    QVERIFY(m_analytics->product->calls("setUserProperties").first().parameters->contains("app_current_version"));
}

void tst_AppSettings::bindingAfterFetchTimeOut()
{
    {
        // While the fetch is unanswered and its time is not up, nothing is bound.
        const auto waiting = start(AppTarget::app, {"en"}, {}, false, 60s);
        // Waits until the fetch is really under way; otherwise the checks below would pass merely
        // because nothing had started.
        QTRY_COMPARE(waiting->client->fetches, 1);
        QCoreApplication::processEvents();
        QVERIFY(!waiting->settings->isCategoryEditingEnabled());
        QVERIFY(!waiting->store->withCloud());
    }
    // Once the time is up, the settings bind as after an answer.
    const auto program = start(AppTarget::app, {"en"}, {}, false, 200ms);
    waitForBinding(*program);
    QTRY_COMPARE(program->store->withCloud(), std::optional<bool>(true));
    // Without an answer the built-in languages apply, and the preferred en is among them.
    QCOMPARE(program->settings->discoverLanguage(), "en");
}

void tst_AppSettings::releasedBeforeFetchCompletes()
{
    auto program = start(AppTarget::app, {"en"}, {}, false, 100ms);
    // The settings must go away in the middle of the fetch, not before it, or no completion would
    // be pending.
    QTRY_COMPARE(program->client->fetches, 1);
    QSignalSpy fetched(program->remoteConfig.get(), &AppRemoteConfig::isFetchedChanged);
    // Destroys the settings alone. The program keeps the configuration and the store alive, so the
    // time-out still fires and the store can be examined afterwards.
    program->settings.reset();
    // The fetch ends by its time-out; its completion, had it reached the released
    // settings, would have run by then.
    QVERIFY(fetched.wait(5000));
    QCoreApplication::processEvents();
    QVERIFY(!program->store->withCloud());
    QVERIFY(!UbiquitousKeyValueStore::defaultStore().string("AppSettings.discoverLanguage"));
}

// The C++ types of the values count as well as the numbers: an absent build is an int 0, a stored
// one a qint64, and a stored date a double in seconds.
void tst_AppSettings::installProperties_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("nothing stored") << false
                                    << QVariantMap{{"app_install_build", 0},
                                                   {"app_install_version", "0"},
                                                   {"app_install_date", 0},
                                                   {"app_current_build", AppEnvironment::currentBuild()},
                                                   {"app_current_version", AppEnvironment::currentVersion()}};
    QTest::newRow("stored") << true
                            << QVariantMap{{"app_install_build", qint64(17)},
                                           {"app_install_version", "1.4.2"},
                                           {"app_install_date", 1714564800.25},
                                           {"app_current_build", AppEnvironment::currentBuild()},
                                           {"app_current_version", AppEnvironment::currentVersion()}};
}

void tst_AppSettings::installProperties()
{
    QFETCH(bool, stored);
    QFETCH(QVariantMap, expected);
    if (stored) {
        AppEnvironment::installBuild().setValue(17);
        AppEnvironment::installVersion().setValue(QString("1.4.2"));
        // 1714564800250 milliseconds become 1714564800.25 seconds. A quarter has an exact binary
        // form, so the comparison with the expected double needs no tolerance.
        AppEnvironment::installDate().setValue(QDateTime::fromMSecsSinceEpoch(1714564800250, Qt::UTC));
    }
    const auto program = start(AppTarget::widgetExtension);
    // Sent at creation, before any event-loop turn, with the kinds the properties need.
    const QList<RecordedCall> sent = m_analytics->product->calls("setUserProperties");
    QCOMPARE(sent.size(), 1);
    const QVariantMap properties = *sent.first().parameters;
    QCOMPARE(properties, expected);
    // QVariant treats equal numbers of different types as equal, so an int 17 would pass for a
    // qint64 17 above. The types are therefore compared one by one.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(properties.value(it.key()).typeId(), it.value().typeId());
}

void tst_AppSettings::preferenceProperties()
{
    const auto program = start(AppTarget::app, {"de-DE", "de"});
    waitForBinding(*program);
    // Install and preference properties go out through the same call; the discover_language key
    // picks out the latter.
    const auto preferenceCalls = [this] {
        QList<QVariantMap> calls;
        for (const RecordedCall &call : m_analytics->product->calls("setUserProperties"))
            if (call.parameters->contains("discover_language"))
                calls.append(*call.parameters);
        return calls;
    };
    QTRY_COMPARE(preferenceCalls().size(), 1);
    QCOMPARE(preferenceCalls().first(),
             (QVariantMap{{"hide_empty_categories", false}, {"show_discover", true}, {"discover_language", "German"}}));

    program->settings->setHideEmptyCategories(false); // unchanged, still sent again
    // No waiting here: the setters send the properties before they return.
    QCOMPARE(preferenceCalls().size(), 2);
    program->settings->setShowDiscover(false);
    QCOMPARE(preferenceCalls().size(), 3);
    QCOMPARE(preferenceCalls().last().value("show_discover"), QVariant(false));
    program->settings->setDiscoverLanguage("en");
    QCOMPARE(preferenceCalls().last().value("discover_language"), QVariant("English"));

    // The app-backend client gets them as text.
    QHash<QString, QString> texts;
    for (const RecordedCall &call : m_analytics->backend->calls("setUserProperty"))
        texts.insert(call.name, call.text);
    QCOMPARE(texts.value("show_discover"), "false");
    QCOMPARE(texts.value("discover_language"), "English");
}

// Unlike the choice of a default language, naming one ignores the region: fr-CA gives French.
// Codes that name no language give "unknown" instead of an empty text.
void tst_AppSettings::languageName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("en") << "en" << "English";
    QTest::newRow("ru") << "ru" << "Russian";
    QTest::newRow("with region") << "fr-CA" << "French";
    QTest::newRow("not a language") << "xx" << "unknown";
    QTest::newRow("C") << "C" << "unknown";
}

void tst_AppSettings::languageName()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(AppSettings::languageName(code), name);
}

void tst_AppSettings::changeByAnotherProcess()
{
    const auto program = start(AppTarget::app);
    waitForBinding(*program);
    // The default language has to be settled before the spies are attached, or its own change
    // would be counted with that of the other process.
    QTRY_COMPARE(program->settings->discoverLanguage(), "en");
    QSignalSpy hideChanged(program->settings.get(), &AppSettings::hideEmptyCategoriesChanged);
    QSignalSpy languageChanged(program->settings.get(), &AppSettings::discoverLanguageChanged);
    const qsizetype sentBefore = m_analytics->product->calls("setUserProperties").size();

    QProcess writer;
    // Starts this same executable in its writing mode. The values are JSON, so the language
    // carries its own quotes; a bare it would not parse.
    writer.start(QCoreApplication::applicationFilePath(),
                 {"--write-cloud", "AppSettings.hideEmptyCategories", "true", "AppSettings.discoverLanguage", "\"it\""});
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.exitCode(), 0);

    // The signals follow once the store has noticed the other program's write.
    QTRY_COMPARE(hideChanged.size(), 1);
    QTRY_COMPARE(languageChanged.size(), 1);
    QVERIFY(program->settings->hideEmptyCategories());
    QCOMPARE(program->settings->discoverLanguage(), "it");
    // Each sending carries the full set of preferences, so the last one holds both changes,
    // whichever was noticed first.
    const QVariantMap last = *m_analytics->product->calls("setUserProperties").last().parameters;
    QCOMPARE(last.value("hide_empty_categories"), QVariant(true));
    QCOMPARE(last.value("discover_language"), QVariant("Italian"));
    QVERIFY(m_analytics->product->calls("setUserProperties").size() > sentBefore);
}

// LANGUAGE is a colon-separated list and goes before LANG. The underscore becomes a hyphen, and
// the encoding and the modifier are cut off: sr_RS.UTF-8@latin gives sr-RS. The C locale expresses
// no preference and gives an empty list.
void tst_AppSettings::systemPreferredLanguages_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("LANGUAGE list") << QByteArray("de_DE:en") << QByteArray("C.UTF-8") << QStringList{"de-DE", "en"};
    QTest::newRow("LANG only") << QByteArray() << QByteArray("uk_UA.UTF-8") << QStringList{"uk-UA"};
    QTest::newRow("modifier") << QByteArray() << QByteArray("sr_RS.UTF-8@latin") << QStringList{"sr-RS"};
    QTest::newRow("C locale") << QByteArray() << QByteArray("C.UTF-8") << QStringList{};
}

void tst_AppSettings::systemPreferredLanguages()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, expected);
    const QByteArray savedLanguage = qgetenv("LANGUAGE");
    const QByteArray savedAll = qgetenv("LC_ALL");
    const QByteArray savedLang = qgetenv("LANG");
    qputenv("LANGUAGE", language);
    // LC_ALL takes precedence over LANG in the usual locale rules, so a value from the surrounding
    // shell could hide the row's LANG.
    qunsetenv("LC_ALL");
    qputenv("LANG", lang);
    const QStringList languages = AppSettings::systemPreferredLanguages();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed environment to later tests.
    qputenv("LANGUAGE", savedLanguage);
    qputenv("LC_ALL", savedAll);
    qputenv("LANG", savedLang);
    QCOMPARE(languages, expected);
}

// Also the other program of the cross-process test: `--write-cloud KEY JSON...`
// writes each key's JSON value into the cloud key-value store and exits.
int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--write-cloud") == 0) {
        QCoreApplication app(argc, argv);
        const QStringList args = app.arguments().mid(2);
        // Takes the arguments in pairs; a last key without a value is ignored.
        for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
            // A JSON document has an array or an object at its top, so a bare value is wrapped
            // first: true becomes [true], and its first element is then stored.
            const QJsonDocument value = QJsonDocument::fromJson("[" + args.at(i + 1).toUtf8() + "]");
            UbiquitousKeyValueStore::defaultStore().setValue(args.at(i), value.array().first().toVariant());
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_AppSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appsettings.moc"

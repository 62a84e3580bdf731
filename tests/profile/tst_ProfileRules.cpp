// The profile's and the launch sheets' rules: version order, the widgets article,
// the version text, which links open, the sync row, the support mail's contents,
// the feature-list resources, which sheet a launch offers and the tutorial video's copy.

#include "Onboarding/LaunchSheets.h"
#include "Onboarding/WhatsNew.h"
#include "Profile/ProfileLinks.h"
#include "Profile/ProfileTexts.h"
#include "Profile/ProfileViewModel.h"
#include "Profile/SupportMail.h"
#include "Profile/TutorialVideo.h"
#include "Settings/AppRemoteConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using SyncState = CoreDataService::CloudSyncState;

namespace {

// Puts the property list envelope around a body without checking it, so the tests can also pass
// the wrong shape or two values.
QByteArray plist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// Builds one feature entry with the three keys the decoder asks for; extra goes into the same dict
// after them. The texts are not escaped for XML, so callers must pass none with < or &.
QByteArray option(const char *image, const char *title, const char *description, const QByteArray &extra = {})
{
    return QByteArray("<dict><key>image</key><string>") + image + "</string><key>title</key><string>" + title
        + "</string><key>description</key><string>" + description + "</string>" + extra + "</dict>";
}

// True only when every byte was accepted. The file is closed, and so flushed, when the function
// returns.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened reads as empty, which fails the comparisons here, as they all
// expect some content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ProfileRules : public QObject
{
    Q_OBJECT

    AppRemoteConfig m_remoteConfig;

    // Supplies the model with recorders in place of a browser and a log. The lambdas keep the raw
    // pointers, so opened and logged must outlive the model; the tests declare them before it.
    // mail may be null for tests that send nothing, and an empty logs path names no folder.
    ProfileViewModel::Sources sources(QList<QUrl> *opened, QStringList *logged, std::shared_ptr<MailView> mail,
                                      const QString &logs = {})
    {
        ProfileViewModel::Sources s;
        s.links = std::make_shared<ProfileLinks>(m_remoteConfig);
        s.openInBrowser = [opened](const QUrl &url) { opened->append(url); return true; };
        s.mailView = std::move(mail);
        s.logsDirectory = logs;
        s.writeLog = [logged](const QString &line) { logged->append(line); };
        return s;
    }

private slots:
    void versionsNewestFirst_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QStringList>("sorted");
        // The parts are compared as numbers: 10 is more than 9, whereas as text "1.10" would come
        // before "1.9".
        QTest::newRow("1.10 after 1.9") << QStringList{"1.2", "1.10", "1.9"} << QStringList{"1.10", "1.9", "1.2"};
        QTest::newRow("majors") << QStringList{"9.9", "10.0", "2.0", "9.10"} << QStringList{"10.0", "9.10", "9.9", "2.0"};
        // 02 counts as 2 and so sorts below 3, but the version comes back spelled as it was given.
        QTest::newRow("leading zero") << QStringList{"1.02", "1.3"} << QStringList{"1.3", "1.02"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void versionsNewestFirst()
    {
        QFETCH(QStringList, versions);
        QFETCH(QStringList, sorted);
        QCOMPARE(ProfileTexts::versionsNewestFirst(versions), sorted);
    }

    void widgetsArticle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<QString>("address");
        // The language code fills both halves of the locale, giving "ru-ru", and the device kind
        // picks the article number.
        QTest::newRow("Russian phone") << "ru" << false << "https://support.example/ru-ru/HT207122";
        QTest::newRow("German tablet") << "de" << true << "https://support.example/de-de/HT211328";
        // An empty language falls back to English, so the path never begins with a lone dash.
        QTest::newRow("no language") << "" << false << "https://support.example/en-en/HT207122";
    }
    void widgetsArticle()
    {
        QFETCH(QString, language);
        QFETCH(bool, pad);
        QFETCH(QString, address);
        QCOMPARE(ProfileTexts::widgetsArticle(QStringLiteral("https://support.example/"), language, pad).toString(), address);
    }

    void versionText()
    {
        // The label comes without a colon; the function adds it and puts the build number in
        // brackets.
        QCOMPARE(ProfileTexts::versionText(QStringLiteral("Version"), QStringLiteral("2.3"), 145),
                 QStringLiteral("Version: 2.3 (145)"));
    }

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://tolmerin.dev/savoro/terms" << true;
        QTest::newRow("http") << "http://tolmerin.dev/" << true;
        // This row and the next are turned down for their scheme: only http and https lead to a
        // web page.
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // The scheme alone is not enough: three slashes leave the host empty, and there is no site
        // to open.
        QTest::newRow("no host") << "https:///terms" << false;
        QTest::newRow("mail") << "mailto:support@tolmerin.dev" << false;
    }
    void onlyWebAddressesOpen()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        // Strict parsing keeps Qt from repairing an odd address before the rule gets to see it.
        QCOMPARE(ProfileTexts::isWebAddress(QUrl(address, QUrl::StrictMode)), opens);
    }

    void linksFollowTheLanguage()
    {
        QList<QUrl> opened;
        QStringList logged;
        ProfileViewModel model(sources(&opened, &logged, nullptr));
        // The language is switched on a live model between two taps, so the address must be chosen
        // at each tap and not once at construction.
        model.setRussian(false);
        QVERIFY(model.openLink(QStringLiteral("featureBoard")));
        model.setRussian(true);
        QVERIFY(model.openLink(QStringLiteral("featureBoard")));
        // An unknown name answers false and opens nothing, which is why the count below stays at
        // two.
        QVERIFY(!model.openLink(QStringLiteral("no such link")));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0), QUrl(ProfileLinks(m_remoteConfig).featureBoardURL.value()));
        QCOMPARE(opened.at(1), QUrl(ProfileLinks(m_remoteConfig).featureBoardRussianURL.value()));
        // Were both addresses the same, the two comparisons above would pass without any switch of
        // language.
        QVERIFY(opened.at(0) != opened.at(1));
    }

    void syncRowShowsEveryState_data()
    {
        QTest::addColumn<SyncState>("state");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("tone");
        QTest::newRow("no network") << SyncState::noNetwork << "bolt.horizontal.icloud" << "gray";
        QTest::newRow("no account") << SyncState::accountNotAvailable << "lock.icloud" << "gray";
        QTest::newRow("error") << SyncState::error << "exclamationmark.icloud" << "red";
        QTest::newRow("not syncing") << SyncState::notSyncing << "xmark.icloud" << "red";
        QTest::newRow("not started") << SyncState::notStarted << "bolt.horizontal.icloud" << "gray";
        // No symbol is the sign for the row to show a spinner instead of a picture.
        QTest::newRow("in progress: a spinner") << SyncState::inProgress << "" << "gray";
        QTest::newRow("succeeded") << SyncState::succeeded << "icloud" << "green";
        QTest::newRow("unknown") << SyncState::unknown << "icloud.slash" << "red";
    }
    void syncRowShowsEveryState()
    {
        QFETCH(SyncState, state);
        QFETCH(QString, symbol);
        QFETCH(QString, tone);
        // The look depends on the state alone and is a static function, so no model has to be
        // built.
        const ProfileViewModel::SyncLook look = ProfileViewModel::syncLook(state);
        QCOMPARE(look.symbol, symbol);
        QCOMPARE(look.tone, tone);
    }

    void withoutAStoreTheRowSaysNotAvailable()
    {
        QList<QUrl> opened;
        QStringList logged;
        ProfileViewModel model(sources(&opened, &logged, nullptr));
        // sources() sets no store, and the model then reports the same state, with the same
        // symbol, as a missing account.
        QCOMPARE(model.syncState(), QStringLiteral("accountNotAvailable"));
        QCOMPARE(model.syncSymbol(), QStringLiteral("lock.icloud"));
    }

    void supportMailCarriesTheFactsAndTheLogs()
    {
        QTemporaryDir logs;
        QVERIFY(writeFile(logs.filePath("2026-12-27.log"), "old day\n"));
        QVERIFY(writeFile(logs.filePath("2026-12-28.log"), "yesterday\n"));
        // Six bytes more than 1 MiB: the attachment is cut to 1 MiB by dropping the oldest bytes
        // at the front, so "NEWEST" at the end survives.
        QByteArray big(1024 * 1024, 'a');
        big += "NEWEST";
        QVERIFY(writeFile(logs.filePath("2026-12-29.log"), big));
        QVERIFY(writeFile(logs.filePath("rotate.lock"), ""));
        // Only files are attached, so this folder must not turn up among the names below.
        QVERIFY(QDir(logs.path()).mkdir("folder"));
        QList<QUrl> opened;
        QStringList logged;
        QStringList handed;
        auto mail = std::make_shared<MailView>(QStringLiteral("/usr/bin/xdg-email"), QString(),
                                               [&](const QString &, const QStringList &a) { handed = a; return true; });
        ProfileViewModel model(sources(&opened, &logged, mail, logs.path()));
        // Made before contact(), so the signal cannot be missed however soon the mail is ready.
        QSignalSpy finished(&model, &ProfileViewModel::mailFinished);

        model.contact(QStringLiteral("problem"));
        // Checked before any waiting: the tap is logged at once, while the mail is put together
        // afterwards.
        QCOMPARE(logged, QStringList{QStringLiteral("Нажали \"У меня проблема\"")});
        QVERIFY(finished.wait(5000));
        // Read only after mailFinished; before a mail has been made there is no last message to
        // refer to.
        const MailMessage &message = *model.lastMessage();
        QCOMPARE(message.toRecipients, QStringList{ProfileLinks(m_remoteConfig).supportEmail.value()});
        QCOMPARE(message.subject, SupportMail::subject(SupportMail::Kind::problem));
        QStringList names;
        for (const MailMessage::Attachment &attachment : message.attachments) {
            names << attachment.filename;
            QCOMPARE(attachment.mimeType, QStringLiteral("text/plain"));
        }
        // The list is in order of name, which for dated log files is also the order of days. The
        // empty lock file is included.
        QCOMPARE(names, (QStringList{"2026-12-27.log", "2026-12-28.log", "2026-12-29.log", "rotate.lock"}));
        QCOMPARE(message.attachments.at(2).data.size(), 1024 * 1024);
        QVERIFY(message.attachments.at(2).data.endsWith("NEWEST"));
        QVERIFY(message.htmlBody.startsWith(QStringLiteral("<br><br><br><hr>UUID: ")));
        QVERIFY(message.htmlBody.endsWith(QStringLiteral("<br><hr>")));
        // Three breaks stand before the first rule. The other four come after it, and the last of
        // them stands directly before the closing rule.
        QCOMPARE(message.htmlBody.count(QStringLiteral("<br>")), 3 + 4);
        // Line ends inside the facts have to become tags, as HTML would show a plain line break as
        // a space.
        QVERIFY(!message.htmlBody.contains(u'\n'));
        QVERIFY(!handed.isEmpty());
        // An empty text means no alert: the hand-over succeeded and the user need not be told
        // anything.
        QCOMPARE(model.alertText(), QString());
    }

    void eachKindHasItsLineAndSubject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("suggestion") << "suggestion" << "Нажали \"Предложить идею\"";
        QTest::newRow("problem") << "problem" << "Нажали \"У меня проблема\"";
        QTest::newRow("translation") << "translation" << "Нажали \"Ошибка в переводе\"";
    }
    void eachKindHasItsLineAndSubject()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        // These are the same names contact() takes. The result may be empty, so it is checked
        // before it is used.
        const auto parsed = ProfileViewModel::mailKind(kind);
        QVERIFY(parsed);
        QCOMPARE(SupportMail::logLine(*parsed), line);
        QVERIFY(!SupportMail::subject(*parsed).isEmpty());
    }

    void withNowhereToSendTheUserIsTold()
    {
        QList<QUrl> opened;
        QStringList logged;
        // Neither a mail program nor a folder, so this view can neither hand over nor save a
        // message.
        auto nowhere = std::make_shared<MailView>(QString(), QString(), [](const QString &, const QStringList &) { return false; });
        ProfileViewModel model(sources(&opened, &logged, nowhere));
        model.contact(QStringLiteral("translation"));
        // The tap is logged even though no mail can follow.
        QCOMPARE(logged.size(), 1);
        QVERIFY(!model.alertText().isEmpty());
        // There is no waiting here: the model has given up by the time contact() returns, without
        // starting on a mail.
        QVERIFY(!model.composingMail());
        QVERIFY(!model.lastMessage());
    }

    void featureLists_data()
    {
        QTest::addColumn<QByteArray>("welcome");
        QTest::addColumn<int>("welcomeCount");
        QTest::addColumn<QByteArray>("byVersion");
        QTest::addColumn<QStringList>("versions");

        const QByteArray good = option("tag", "Welcome.Categories.Title", "Welcome.Categories.Description");
        // Version 1.10 has an empty list and still counts as a version. Sorted by number, it comes
        // before 1.7.
        QTest::newRow("good") << plist("<array>" + good + good + "</array>") << 2
                              << plist("<dict><key>1.7</key><array>" + good + "</array><key>1.10</key><array/></dict>")
                              << QStringList{"1.10", "1.7"};
        // Keys beyond the three required ones do no harm, so a resource may gain new ones.
        QTest::newRow("other keys ignored")
            << plist("<array>" + option("tag", "a", "b", "<key>extra</key><integer>3</integer>") + "</array>") << 1
            << plist("<dict/>") << QStringList{};
        // One bad entry empties the whole result. The good option next to it is lost, and so is
        // version 1.7 because of the broken 1.8.
        QTest::newRow("one option lacks a key: all empty")
            << plist("<array>" + good + "<dict><key>image</key><string>x</string><key>title</key><string>t</string></dict></array>")
            << 0 << plist("<dict><key>1.7</key><array>" + good + "</array><key>1.8</key><array><dict/></array></dict>")
            << QStringList{};
        // Having the right keys is not enough: an integer for the image, or a string where a list
        // belongs, counts as broken too.
        QTest::newRow("a value of the wrong type")
            << plist("<array><dict><key>image</key><integer>1</integer><key>title</key><string>t</string>"
                     "<key>description</key><string>d</string></dict></array>")
            << 0 << plist("<dict><key>1.7</key><string>not a list</string></dict>") << QStringList{};
        // Each decoder is given the other's outer type, a dict for the array and an array for the
        // dict, and answers with an empty result.
        QTest::newRow("the other resource's shape") << plist("<dict/>") << 0 << plist("<array/>") << QStringList{};
        // Data that cannot be parsed ends in an empty result as well, so callers have one case of
        // failure to handle.
        QTest::newRow("malformed") << QByteArray("<plist><array><dict>") << 0
                                   << QByteArray("not a property list") << QStringList{};
        QTest::newRow("two values") << plist("<array/><array/>") << 0 << plist("<dict/><dict/>") << QStringList{};
    }
    void featureLists()
    {
        QFETCH(QByteArray, welcome);
        QFETCH(int, welcomeCount);
        QFETCH(QByteArray, byVersion);
        QFETCH(QStringList, versions);
        QCOMPARE(int(WhatsNew::decodeWelcome(welcome).size()), welcomeCount);
        // Sorting the keys first makes the comparison independent of the order in which the
        // container returns them.
        QCOMPARE(ProfileTexts::versionsNewestFirst(WhatsNew::decodeOptionsByVersion(byVersion).keys()), versions);
    }

    void theShippedListsRead()
    {
        // The numbers are those of the lists built into the program and change along with them. As
        // one bad entry empties a list, a mistake in the resource shows up here as 0.
        QCOMPARE(WhatsNew::welcomeOptions().size(), 8);
        QCOMPARE(ProfileTexts::versionsNewestFirst(WhatsNew::optionsByVersion().keys()),
                 (QStringList{"1.7", "1.6", "1.5", "1.4", "1.3", "1.2"}));
        // The lists hold translation keys and not finished texts.
        QCOMPARE(WhatsNew::optionsByVersion().value("1.2").first().title,
                 QStringLiteral("WhatsNew.1_2.Options.ContextMenu.title"));
    }

    void titleNamesTheBrandOnce_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Translations that already name the brand keep their wording around it.
        QTest::newRow("English welcome") << "Welcome to Savoro" << true << "Welcome to " << "!";
        // The title is cut around the brand: before ends with the space, and after holds what
        // follows plus the welcome's "!".
        QTest::newRow("Russian welcome") << "Добро пожаловать в Savoro" << true << "Добро пожаловать в " << "!";
        // The brand may stand at the start. before is then empty, and the "!" still goes to the
        // very end, not directly behind the brand.
        QTest::newRow("brand first") << "Savoro heißt dich willkommen" << true << "" << " heißt dich willkommen!";
        // Without it, the brand follows the title.
        QTest::newRow("update") << "What's New" << false << "What's New " << "";
        // The brand is added after a space and the "!" follows it, which reads as title, brand,
        // "!".
        QTest::newRow("welcome without the brand") << "Bienvenue" << true << "Bienvenue " << "!";
        // The search heeds upper and lower case, so SAVORO stays part of the title and the brand
        // is added behind it.
        QTest::newRow("another case is not the brand") << "welcome to SAVORO" << true << "welcome to SAVORO " << "!";
    }
    void titleNamesTheBrandOnce()
    {
        QFETCH(QString, title);
        QFETCH(bool, welcome);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Read in a row, the three parts make up the whole title; keeping the brand apart lets it
        // be drawn in its own way.
        const WhatsNew::Title made = WhatsNew::title(title, QStringLiteral("Savoro"), welcome);
        QCOMPARE(made.before, before);
        QCOMPARE(made.brand, QStringLiteral("Savoro"));
        QCOMPARE(made.after, after);
    }

    // The player and the desktop's player get a copy of the shipped video in the private
    // folder: made when missing, remade when it differs, and a symlink planted in its
    // place is replaced, never written through.
    void tutorialVideoCopy_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("no copy yet") << "none";
        QTest::newRow("a stale copy") << "stale";
        QTest::newRow("a symlink in its place") << "symlink";
        QTest::newRow("the same copy") << "same";
    }
    void tutorialVideoCopy()
    {
        QFETCH(QString, before);
        const QByteArray video = readFile(TutorialVideo::resourcePath());
        QVERIFY(video.startsWith("\x1A\x45\xDF\xA3")); // a Matroska (WebM) file
        // Keeps the shipped video below 1 MiB, as it is part of the program and is copied from
        // there.
        QVERIFY(video.size() < 1024 * 1024);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString copy = QDir(folder.path()).filePath(QStringLiteral("sharing-tutorial.webm"));
        const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("victim"));
        // Lies outside the private folder and is the target of the planted link; its content shows
        // whether anything was written through.
        QVERIFY(writeFile(outside, "not to be touched"));
        // The stale copy is the first 1000 bytes of the real video, so looking at the beginning
        // alone could not tell the two apart.
        if (before == u"stale")
            QVERIFY(writeFile(copy, video.left(1000)));
        else if (before == u"symlink")
            QVERIFY(QFile::link(outside, copy));
        else if (before == u"same")
            QVERIFY(writeFile(copy, video));

        const QUrl url = TutorialVideo::localCopy(folder.path());
        QCOMPARE(url, QUrl::fromLocalFile(copy));
        // Asked separately, because reading the copy would follow a link and might find the right
        // bytes in the other file.
        QVERIFY(!QFileInfo(copy).isSymLink());
        QCOMPARE(readFile(copy), video);
        QCOMPARE(readFile(outside), QByteArray("not to be touched"));
    }

    void withoutAPrivateFolderThereIsNoVideo()
    {
        // An empty path needs its own check, since QDir takes it for the current directory.
        QVERIFY(TutorialVideo::localCopy(QString()).isEmpty());
    }

    void launchSheetChoice_data()
    {
        // The two flags are variants because they have three states: true, false and never set. An
        // empty sheet means that none is offered.
        QTest::addColumn<QVariant>("welcome");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QVariant>("currentVersion");
        QTest::addColumn<QString>("versionKey");
        QTest::addColumn<bool>("catalogueBroken");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("dismissalClears");

        // Both sheets would be due, but only one is offered and the welcome goes first.
        QTest::newRow("first launch: welcome, even with news") << QVariant(true) << true << QVariant(true) << "1.7" << false
                                                             << "welcome" << true;
        // Both flags are false: there is nothing to show and nothing to clear.
        QTest::newRow("same version again") << QVariant(false) << true << QVariant(false) << "1.7" << false << "" << false;
        QTest::newRow("a new version") << QVariant(false) << true << QVariant(true) << "1.7" << false << "1.7" << true;
        // The catalogue has no entry for 1.0, so no sheet appears, yet the flag is still one to
        // clear.
        QTest::newRow("a new version without news") << QVariant(false) << true << QVariant(true) << "1.0" << false << ""
                                                    << true;
        // Switching the news off suppresses the sheet but not the clearing, which in these rows
        // follows from either flag being true.
        QTest::newRow("news switched off") << QVariant(false) << false << QVariant(true) << "1.7" << false << "" << true;
        // The broken catalogue decodes to no versions at all, so this ends like a version without
        // news.
        QTest::newRow("a broken resource") << QVariant(false) << true << QVariant(true) << "1.7" << true << "" << true;
        QTest::newRow("flags unset") << QVariant() << true << QVariant() << "1.7" << false << "" << false;
    }
    void launchSheetChoice()
    {
        QFETCH(QVariant, welcome);
        QFETCH(bool, wanted);
        QFETCH(QVariant, currentVersion);
        QFETCH(QString, versionKey);
        QFETCH(bool, catalogueBroken);
        QFETCH(QString, sheet);
        QFETCH(bool, dismissalClears);
        // An invalid variant becomes an empty optional, which keeps "never set" apart from false.
        const auto flag = [](const QVariant &v) { return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt; };
        const LaunchSheets::Flags flags{flag(welcome), wanted, flag(currentVersion)};
        // The broken form has an entry without any keys, which makes the decoder drop the whole
        // catalogue, version 1.7 included.
        const QByteArray catalogue = catalogueBroken
            ? plist("<dict><key>1.7</key><array><dict/></array></dict>")
            : plist("<dict><key>1.7</key><array>" + option("tag", "t", "d") + "</array></dict>");
        // The welcome option is titled "w" and the one in the catalogue "t", so the title tells
        // which list a sheet was filled from.
        const auto chosen = LaunchSheets::choose(flags, versionKey, {WhatsNew::Option{"star", "w", "d"}},
                                                 WhatsNew::decodeOptionsByVersion(catalogue));
        // Checks that a sheet is present first; the branches below read from it only if there is
        // one.
        QCOMPARE(chosen.has_value(), !sheet.isEmpty());
        if (chosen && sheet == u"welcome") {
            QVERIFY(chosen->isWelcome());
            QCOMPARE(chosen->options.size(), 1);
        } else if (chosen) {
            // A sheet with news carries the version it was chosen for, here the same text as the
            // key that was looked up.
            QCOMPARE(chosen->version.value(), sheet);
            QCOMPARE(chosen->options.first().title, QStringLiteral("t"));
        }
        // Asked for each row, with or without a sheet, as clearing the flags depends on them alone
        // and not on what was shown.
        QCOMPARE(LaunchSheets::dismissalClearsFlags(flags), dismissalClears);
    }
};

QTEST_MAIN(tst_ProfileRules)
#include "tst_ProfileRules.moc"

/*
 * Serves the profile pages: cloud sync status, links, the tutorial video, release history and mail
 * to support. What it needs from outside comes in as a set of sources, taken from the app's
 * registered services by default or given by the caller. Most answers are computed at the call,
 * while setters and actions change a little state and emit signals. Mail is the one flow with a
 * wait: contact() starts collecting attachments, and mailComposed() builds and presents the
 * message when they are ready.
 */
#include "Profile/ProfileViewModel.h"

#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Environment/AppEnvironment.h"
#include "Localization/L10n.h"
#include "Logging/FileManager.h"
#include "Logging/ProgramLoggers.h"
#include "Onboarding/WhatsNew.h"
#include "Profile/ProfileLinks.h"
#include "Profile/ProfileTexts.h"
#include "Profile/TutorialVideo.h"
#include "Settings/AppRemoteConfig.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QVariantMap>

namespace Localizable = L10n::Localizable;
using SyncState = CoreDataService::CloudSyncState;

namespace {

ProfileViewModel::Sources registeredSources()
{
    ProfileViewModel::Sources sources;
    if (const auto storage = MainDependenciesResolver::instance().storage()) {
        // Only the bare pointer is passed on, so the sources take no share in owning the store.
        if (const auto store = storage->safe<CoreDataService>())
            sources.store = store.get();
        if (const auto remote = storage->safe<AppRemoteConfig>())
            sources.links = std::make_shared<ProfileLinks>(*remote);
    }
    // The links are read later without a null check, so this fallback covers both a missing
    // storage and a missing remote configuration. The static gives one built-in configuration that
    // lasts for the rest of the process.
    if (!sources.links) {
        static const AppRemoteConfig builtIn;
        sources.links = std::make_shared<ProfileLinks>(builtIn);
    }
    sources.openInBrowser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    sources.mailView = std::make_shared<MailView>();
    sources.logsDirectory = FileManager::logsDirectory();
    sources.writeLog = [](const QString &line) { ProgramLoggers::app().info(line.toStdString(), Scrivano::Category::app); };
    return sources;
}

} // namespace

ProfileViewModel::ProfileViewModel(QObject *parent) : ProfileViewModel(registeredSources(), parent) {}

// Sources given by a caller must include links; the store, browser, mail and log entries are
// checked before use. The locale's name is cut at the underscore, so "ru_RU" is tested as "ru".
ProfileViewModel::ProfileViewModel(Sources sources, QObject *parent)
    : QObject(parent), m_sources(std::move(sources)), m_russian(ProfileTexts::isRussian(QLocale().name().section(u'_', 0, 0)))
{
    if (m_sources.store)
        connect(m_sources.store, &CoreDataService::cloudSyncStateChanged, this, &ProfileViewModel::syncStateChanged);
}

ProfileViewModel::~ProfileViewModel() = default;

QString ProfileViewModel::syncState() const
{
    // Having no store is reported as having no account; syncSymbol() and syncTone() make the same
    // choice, so text and icon agree.
    const SyncState state = m_sources.store ? m_sources.store->cloudSyncState() : SyncState::accountNotAvailable;
    // The enumerator's own name is the answer, and syncStatusText() ends its text key with it:
    // inProgress looks up "Profile.CloudSyncStatus.inProgress". Renaming an enumerator therefore
    // needs a matching change in the text table.
    return QString::fromLatin1(QMetaEnum::fromType<SyncState>().valueToKey(int(state)));
}

QString ProfileViewModel::syncStatusText() const
{
    return L10n::text(QStringLiteral("Localizable"), QStringLiteral("Profile.CloudSyncStatus.") + syncState());
}

// Maps a state to a symbol name and a tone. There is no default branch, so a compiler can warn
// about an enumerator left out; unknown and values outside the enumeration reach the return at the
// end.
ProfileViewModel::SyncLook ProfileViewModel::syncLook(SyncState state)
{
    switch (state) {
    case SyncState::noNetwork:
        return {QStringLiteral("bolt.horizontal.icloud"), QStringLiteral("gray")};
    case SyncState::accountNotAvailable:
        return {QStringLiteral("lock.icloud"), QStringLiteral("gray")};
    case SyncState::error:
        return {QStringLiteral("exclamationmark.icloud"), QStringLiteral("red")};
    case SyncState::notSyncing:
        return {QStringLiteral("xmark.icloud"), QStringLiteral("red")};
    case SyncState::notStarted:
        return {QStringLiteral("bolt.horizontal.icloud"), QStringLiteral("gray")};
    case SyncState::inProgress:
        // This is the one state without a symbol, so a view must cope with an empty name.
        return {QString(), QStringLiteral("gray")};
    case SyncState::succeeded:
        return {QStringLiteral("icloud"), QStringLiteral("green")};
    case SyncState::unknown:
        break;
    }
    return {QStringLiteral("icloud.slash"), QStringLiteral("red")};
}

QString ProfileViewModel::syncSymbol() const
{
    return syncLook(m_sources.store ? m_sources.store->cloudSyncState() : SyncState::accountNotAvailable).symbol;
}

QString ProfileViewModel::syncTone() const
{
    return syncLook(m_sources.store ? m_sources.store->cloudSyncState() : SyncState::accountNotAvailable).tone;
}

QString ProfileViewModel::widgetsRowTitle() const
{
    // On Linux the product type is the distribution's name, such as "ubuntu", so the test is for
    // Windows and everything else reads as Linux.
    return Localizable::Profile::Faq::Widgets::title(QSysInfo::productType() == u"windows" ? QStringLiteral("Windows")
                                                                                          : QStringLiteral("Linux"));
}

QUrl ProfileViewModel::tutorialVideo() const
{
    // The copy is made at the first request and its address kept. An empty address is kept too, so
    // a failed copy is not tried again by this object.
    if (!m_tutorialVideo)
        m_tutorialVideo = TutorialVideo::localCopy();
    return *m_tutorialVideo;
}

void ProfileViewModel::playerUnavailable(const QString &reason)
{
    // Every report is logged, but the switch to the desktop's player happens and is signalled
    // once.
    if (m_sources.writeLog)
        m_sources.writeLog(QStringLiteral("Tutorial player unavailable, the desktop's player is offered: ") + reason);
    if (m_usesDesktopPlayer)
        return;
    m_usesDesktopPlayer = true;
    emit usesDesktopPlayerChanged();
}

bool ProfileViewModel::playTutorial()
{
    // The copy lies in the app's private temporary folder: the desktop opens a file of
    // ours, never a path that came from outside.
    const QUrl video = tutorialVideo();
    return !video.isEmpty() && QDesktopServices::openUrl(video);
}

void ProfileViewModel::shareApp()
{
    m_sharing = true;
    emit sharingChanged();
}

void ProfileViewModel::closeShare()
{
    m_sharing = false;
    emit sharingChanged();
}

void ProfileViewModel::setRussian(bool russian)
{
    // The flag starts from the locale and can be overridden here; in linkAddress() it decides
    // which feature board opens.
    if (m_russian == russian)
        return;
    m_russian = russian;
    emit languageChanged();
}

void ProfileViewModel::setPad(bool pad)
{
    if (m_pad == pad)
        return;
    m_pad = pad;
    emit padChanged();
    // The widgets article's address depends on the pad flag as well as the language, so both
    // signals go out.
    emit languageChanged();
}

bool ProfileViewModel::showsRateRows() const
{
    // The rating rows belong to the store build; other configurations do not show them.
    return AppEnvironment::configuration() == AppEnvironment::Configuration::appStore;
}

QString ProfileViewModel::versionText() const
{
    return ProfileTexts::versionText();
}

QVariantList ProfileViewModel::whatsNewHistory() const
{
    const QString table = QStringLiteral("Localizable");
    const auto &catalogue = WhatsNew::optionsByVersion();
    QVariantList history;
    // The map's keys come sorted as text, which puts 1.10 before 1.2, hence the numeric sort. The
    // result runs 1.10, 1.9, 1.2.
    for (const QString &version : ProfileTexts::versionsNewestFirst(catalogue.keys())) {
        QVariantList options;
        for (const WhatsNew::Option &option : catalogue.value(version))
            options.append(QVariantMap{{QStringLiteral("title"), L10n::text(table, option.title)},
                                       {QStringLiteral("description"), L10n::text(table, option.description)}});
        history.append(QVariantMap{{QStringLiteral("version"), version}, {QStringLiteral("options"), options}});
    }
    return history;
}

QString ProfileViewModel::widgetsArticle() const
{
    // "pt_BR" is cut to "pt". The neutral "C" locale names no language, so it is passed as empty
    // and the article falls back to English.
    const QString language = QLocale().name().section(u'_', 0, 0);
    return ProfileTexts::widgetsArticle(m_sources.links->vendorSupportBaseURL.value(),
                                        language == u"C" ? QString() : language, m_pad)
        .toString();
}

QString ProfileViewModel::linkAddress(const QString &link) const
{
    const ProfileLinks &links = *m_sources.links;
    if (link == u"featureBoard")
        return m_russian ? links.featureBoardRussianURL.value() : links.featureBoardURL.value();
    if (link == u"termsOfUse")
        return links.termsOfUseURL.value();
    if (link == u"privacyPolicy")
        return links.privacyPolicyURL.value();
    if (link == u"review")
        return links.reviewURL.value();
    if (link == u"beta")
        return links.betaURL.value();
    if (link == u"store")
        return links.storeURL.value();
    if (link == u"vk")
        return links.vkURL.value();
    if (link == u"twitter")
        return links.twitterURL.value();
    if (link == u"facebook")
        return links.facebookURL.value();
    if (link == u"widgets")
        return widgetsArticle();
    // An unknown name gives an empty address, which openLink() then turns down.
    return {};
}

bool ProfileViewModel::openLink(const QString &link)
{
    // Addresses can come from the remote configuration, so they are parsed strictly, without
    // repair of malformed input, and must be web addresses before the browser sees them. False
    // means that nothing was opened.
    const QUrl url(linkAddress(link), QUrl::StrictMode);
    if (!ProfileTexts::isWebAddress(url) || !m_sources.openInBrowser)
        return false;
    return m_sources.openInBrowser(url);
}

std::optional<SupportMail::Kind> ProfileViewModel::mailKind(const QString &name)
{
    if (name == u"problem")
        return SupportMail::Kind::problem;
    if (name == u"suggestion")
        return SupportMail::Kind::suggestion;
    if (name == u"translation")
        return SupportMail::Kind::translation;
    return std::nullopt;
}

void ProfileViewModel::contact(const QString &kindName)
{
    const std::optional<SupportMail::Kind> kind = mailKind(kindName);
    // A second request during composing is dropped; it would replace the watcher that the first
    // one still waits for.
    if (!kind || m_composingMail)
        return;
    // The log line comes before the mail check, so a request is recorded even if it cannot be
    // sent.
    if (m_sources.writeLog)
        m_sources.writeLog(SupportMail::logLine(*kind));
    if (!m_sources.mailView || !m_sources.mailView->canSendMail()) {
        setAlertText(Localizable::Profile::ContactDeveloper::Email::notConfiguredError());
        return;
    }
    m_composingMail = true;
    emit composingMailChanged();
    m_attachments = std::make_unique<QFutureWatcher<QList<MailMessage::Attachment>>>();
    // The connection is made before the future is set, so the finish of a future that is already
    // done is not missed. With this object as context, the handler cannot run after its
    // destruction.
    connect(m_attachments.get(), &QFutureWatcherBase::finished, this, [this, kind] {
        mailComposed(*kind, m_attachments->result());
    });
    m_attachments->setFuture(SupportMail::attachmentsLater(m_sources.logsDirectory));
}

// Runs after contact() has made sure that there is a mail view, so it is used here without a
// check.
void ProfileViewModel::mailComposed(SupportMail::Kind kind, const QList<MailMessage::Attachment> &attachments)
{
    m_lastMessage = SupportMail::message(kind, m_sources.links->supportEmail.value(), SupportMail::currentFacts(),
                                         attachments);
    const MailView::Outcome outcome = m_sources.mailView->present(*m_lastMessage);
    // The flag stays set until present() returns, and mailFinished comes last, when the flag and
    // any alert are already up to date.
    m_composingMail = false;
    emit composingMailChanged();
    // A saved message shows its file path. A failure shows the general text and not the detail,
    // and a hand-over to the mail program shows no alert.
    if (outcome.kind == MailView::Outcome::Kind::savedAsFile)
        setAlertText(outcome.detail);
    else if (outcome.kind == MailView::Outcome::Kind::failed)
        setAlertText(Localizable::Profile::ContactDeveloper::Email::notConfiguredError());
    emit mailFinished();
}

void ProfileViewModel::closeAlert()
{
    // Empty text stands for no alert.
    setAlertText({});
}

void ProfileViewModel::setAlertText(const QString &text)
{
    // The same text twice gives one signal, so an alert has to be closed before an identical one
    // is announced again.
    if (m_alertText == text)
        return;
    m_alertText = text;
    emit alertTextChanged();
}

// There is no memory of earlier reports: each call reports a view under the name the caller gives.
void ProfileViewModel::screenAppeared(const QString &screenName)
{
    LoggedAnalyticsModifier(screenName, QStringLiteral("View")).contentDidAppear();
}

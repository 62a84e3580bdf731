#pragma once

#include "Data/CoreData/CoreDataService.h"
#include "Profile/MailView.h"
#include "Profile/SupportMail.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class ProfileLinks;

// The profile screen and its pages: the iCloud status row from the store's sync
// summary, which rows the build and the language show, the outside links (opened in
// the browser, http and https only), the contact menu with its support mail, the
// share row, the help pages' addresses and the what's-new history.
class ProfileViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The sync summary's raw name ("inProgress"), its localised text, and its symbol
    // and tone ("gray", "red", "green"); no symbol while a sync is in progress.
    Q_PROPERTY(QString syncState READ syncState NOTIFY syncStateChanged)
    Q_PROPERTY(QString syncStatusText READ syncStatusText NOTIFY syncStateChanged)
    Q_PROPERTY(QString syncSymbol READ syncSymbol NOTIFY syncStateChanged)
    Q_PROPERTY(QString syncTone READ syncTone NOTIFY syncStateChanged)
    Q_PROPERTY(bool isRussian READ isRussian WRITE setRussian NOTIFY languageChanged)
    Q_PROPERTY(bool showsRateRows READ showsRateRows CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    // A message for the user: the alert title after a contact button ("" for none).
    Q_PROPERTY(QString alertText READ alertText NOTIFY alertTextChanged)
    Q_PROPERTY(bool composingMail READ composingMail NOTIFY composingMailChanged)
    // Each {version, options: [{title, description}]}, newest version first.
    Q_PROPERTY(QVariantList whatsNewHistory READ whatsNewHistory CONSTANT)
    Q_PROPERTY(QString widgetsArticle READ widgetsArticle NOTIFY languageChanged)
    Q_PROPERTY(bool pad READ pad WRITE setPad NOTIFY padChanged)
    // The FAQ's widgets row, naming this kind of device.
    Q_PROPERTY(QString widgetsRowTitle READ widgetsRowTitle CONSTANT)
    // The tutorial video as a local file for the player; empty when it cannot be had.
    Q_PROPERTY(QUrl tutorialVideo READ tutorialVideo CONSTANT)
    // The page found no media player in this installation: it offers the desktop's.
    Q_PROPERTY(bool usesDesktopPlayer READ usesDesktopPlayer NOTIFY usesDesktopPlayerChanged)
    // The share row's sheet is up, with the store page's address to share.
    Q_PROPERTY(bool sharing READ sharing NOTIFY sharingChanged)

public:
    // What the screen needs from outside: where links and mail go. The defaults are
    // the registered services, the desktop's browser and mail program.
    struct Sources {
        CoreDataService *store = nullptr;
        std::shared_ptr<const ProfileLinks> links;
        std::function<bool(const QUrl &)> openInBrowser;
        std::shared_ptr<const MailView> mailView;
        QString logsDirectory;
        std::function<void(const QString &)> writeLog;
    };

    explicit ProfileViewModel(QObject *parent = nullptr);
    ProfileViewModel(Sources sources, QObject *parent = nullptr);
    ~ProfileViewModel() override;

    QString syncState() const;
    QString syncStatusText() const;
    QString syncSymbol() const;
    QString syncTone() const;
    bool isRussian() const { return m_russian; }
    void setRussian(bool russian);
    bool showsRateRows() const;
    QString versionText() const;
    QString alertText() const { return m_alertText; }
    bool composingMail() const { return m_composingMail; }
    QVariantList whatsNewHistory() const;
    QString widgetsArticle() const;
    bool pad() const { return m_pad; }
    void setPad(bool pad);

    // The address behind a link row: "featureBoard", "termsOfUse", "privacyPolicy",
    // "review", "beta", "store", "vk", "twitter", "facebook", "widgets".
    Q_INVOKABLE QString linkAddress(const QString &link) const;
    // Opens it in the browser; false when it is not an http or https address.
    Q_INVOKABLE bool openLink(const QString &link);
    // A contact button: "problem", "suggestion" or "translation". Logs the tap and
    // composes the mail with the log files, read off the main thread.
    Q_INVOKABLE void contact(const QString &kind);
    Q_INVOKABLE void closeAlert();
    // The message the last contact produced, for tests.
    const std::optional<MailMessage> &lastMessage() const { return m_lastMessage; }

    // Reports a page: "Profile", "Sharing Tutorial", "Autoimport Help", "What's new".
    Q_INVOKABLE void screenAppeared(const QString &screenName);

    static std::optional<SupportMail::Kind> mailKind(const QString &name);

    // The status row's symbol (none while a sync runs: a spinner shows) and its tone.
    struct SyncLook {
        QString symbol;
        QString tone;
    };
    static SyncLook syncLook(CoreDataService::CloudSyncState state);

    QString widgetsRowTitle() const;
    QUrl tutorialVideo() const;
    bool usesDesktopPlayer() const { return m_usesDesktopPlayer; }
    // The page's player could not be made (the media module is missing): from now on
    // the video goes to the desktop's player. `reason` is logged.
    Q_INVOKABLE void playerUnavailable(const QString &reason);
    // Hands the tutorial video to the desktop's player; false when it could not.
    Q_INVOKABLE bool playTutorial();
    bool sharing() const { return m_sharing; }
    Q_INVOKABLE void shareApp();
    Q_INVOKABLE void closeShare();
    Q_INVOKABLE QString storeAddress() const { return linkAddress(QStringLiteral("store")); }

signals:
    void syncStateChanged();
    void languageChanged();
    void alertTextChanged();
    void composingMailChanged();
    void padChanged();
    void sharingChanged();
    void usesDesktopPlayerChanged();
    // The support mail left the app (or could not).
    void mailFinished();

private:
    void mailComposed(SupportMail::Kind kind, const QList<MailMessage::Attachment> &attachments);
    void setAlertText(const QString &text);

    Sources m_sources;
    bool m_russian = false;
    bool m_pad = false;
    QString m_alertText;
    bool m_composingMail = false;
    bool m_sharing = false;
    bool m_usesDesktopPlayer = false;
    mutable std::optional<QUrl> m_tutorialVideo;
    std::optional<MailMessage> m_lastMessage;
    std::unique_ptr<QFutureWatcher<QList<MailMessage::Attachment>>> m_attachments;
};

/*
 * Sends notifications to the desktop service over D-Bus without waiting for the answers, and turns
 * the service's signals back into `activated` and `dismissed`. The service numbers notifications
 * itself, so present() learns the number only when the reply arrives; remember() then records it
 * in two maps, one for each direction. dismiss() looks up the number by identifier, while the
 * signal handlers look up the identifier by number. Both maps must change together, or a signal
 * would be matched to the wrong notification.
 */
#include "FreedesktopNotificationPresenter.h"

#include "Logging/ProgramLoggers.h"
#include "Notifications/UserNotificationResponse.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const char *category = "Notifications";

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

FreedesktopNotificationPresenter::FreedesktopNotificationPresenter(const QDBusConnection &bus, QObject *parent)
    : UserNotificationPresenter(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
    // Asked without waiting: a blocking call could stall the program on a slow service.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        // On an error the optional stays empty, so bodies go on being escaped.
        if (reply.isValid())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
    });
}

bool FreedesktopNotificationPresenter::isAvailable() const
{
    if (!m_bus.isConnected())
        return false;
    QDBusConnectionInterface *names = m_bus.interface();
    if (names->isServiceRegistered(service))
        return true;
    // A service that is not running still counts if the bus can start it on demand, as the first
    // Notify call then launches it.
    const QDBusReply<QStringList> activatable = names->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(service);
}

void FreedesktopNotificationPresenter::present(const UserNotification &notification, bool withSound)
{
    const UserNotificationContent &content = notification.request.content;
    // The service takes a single body text, so a subtitle becomes its first line: "Soup" and
    // "Ready" give "Soup", a line break, "Ready".
    QString body = content.subtitle.isEmpty() ? content.body : content.subtitle + u'\n' + content.body;
    // Services that read markup in the body would take a "<" in a recipe name as a tag.
    // Until the service said whether it does, assume it does.
    if (m_bodyMarkup.value_or(true))
        body = body.toHtmlEscaped();
    // Urgency 1 is normal. The specification wants a byte here, hence the uchar; a plain int would
    // go out with another D-Bus type.
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    if (withSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);

    QDBusMessage message = call(QStringLiteral("Notify"));
    // The argument order and types are fixed by Notify. The 0 asks for a new notification instead
    // of replacing one, actions come as pairs of key and label, and -1 leaves the display time to
    // the service.
    message << QStringLiteral("Savoro") << uint(0) << QString() << content.title << body
            << QStringList{UserNotificationResponse::defaultActionIdentifier, content.title} << hints << int(-1);
    const QString identifier = notification.request.identifier;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, identifier](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // After a failure no number is recorded and no signal is emitted; the log entry is the
        // only trace.
        if (reply.isError()) {
            ProgramLoggers::kit().error("Failed to show notification " + identifier.toStdString() + ": "
                                            + reply.error().message().toStdString(),
                                        category);
            return;
        }
        remember(identifier, reply.value());
    });
}

void FreedesktopNotificationPresenter::dismiss(const QString &identifier)
{
    const auto serverID = m_serverIDs.constFind(identifier);
    // No number is known yet, for instance because the Notify reply is still under way. The wish
    // is noted and remember() carries it out.
    if (serverID == m_serverIDs.constEnd()) {
        m_dismissWhenShown.insert(identifier);
        return;
    }
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << *serverID;
    // The maps stay untouched here; onNotificationClosed() clears them and emits `dismissed` once
    // the service confirms the closing.
    m_bus.asyncCall(message);
}

void FreedesktopNotificationPresenter::remember(const QString &identifier, uint serverID)
{
    // When an identifier is shown again, the number of its earlier notification is forgotten, so a
    // late click or close signal for that one no longer reaches the new one.
    if (const auto earlier = m_serverIDs.constFind(identifier); earlier != m_serverIDs.constEnd())
        m_identifiers.remove(*earlier);
    m_identifiers.insert(serverID, identifier);
    m_serverIDs.insert(identifier, serverID);
    // Must come after both inserts: dismiss() now finds the number and closes the notification
    // instead of noting the wish again.
    if (m_dismissWhenShown.remove(identifier))
        dismiss(identifier);
}

void FreedesktopNotificationPresenter::onActionInvoked(uint serverID, const QString &actionKey)
{
    const auto identifier = m_identifiers.constFind(serverID);
    // Numbers missing from the map do not belong to a notification remembered here and are
    // ignored.
    if (identifier != m_identifiers.constEnd() && actionKey == QLatin1String("default"))
        emit activated(*identifier);
}

void FreedesktopNotificationPresenter::onNotificationClosed(uint serverID, uint reason)
{
    Q_UNUSED(reason);
    // take() returns an empty string for an unknown number, which ends the handler. Otherwise
    // expiry, closing by the user and closing through dismiss() are all reported alike.
    const QString identifier = m_identifiers.take(serverID);
    if (identifier.isEmpty())
        return;
    m_serverIDs.remove(identifier);
    emit dismissed(identifier);
}

#pragma once

#include <QString>
#include <QStringList>

// The install-attribution client. This system has none, so the gateway records
// each call, with what the client would have been given, as one JSON line in
// "Attribution/calls.jsonl" in the app group; no key is ever written.
class AttributionGateway
{
public:
    explicit AttributionGateway(QString recordFilePath = defaultRecordFilePath());

    static QString defaultRecordFilePath();

    // Configures the client with the user's identifier.
    void setup();
    // Starts the client on every activation of the app.
    void didBecomeActive();
    // Every link the app is opened with goes to the attribution client as well.
    void handleOpenURL(const QString &url);

    // The calls made so far, in order ("setup", "didBecomeActive").
    QStringList recordedCalls() const { return m_calls; }

private:
    void record(const QString &call, const QString &userIdentifier, const QString &url = {});

    QString m_recordFilePath;
    QStringList m_calls;
};

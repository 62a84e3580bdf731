#include "WebView1.h"

#include <Core/LogLine.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

WebView1::WebView1(QObject *parent)
    : QObject(parent)
{
}

void WebView1::setUrlType(const WebUrlType &url)
{
    // Every new value loads again from the start, also the same address.
    m_url = url;
    emit urlChanged();
}

void WebView1::setUrl(const QUrl &url)
{
    setUrlType({m_url.kind, url});
}

void WebView1::setLocal(bool local)
{
    setUrlType({local ? WebUrlType::Kind::local : WebUrlType::Kind::remote, m_url.url});
}

void WebView1::receiveJSONMessage(const QVariantMap &message)
{
    const QByteArray printed = QJsonDocument(QJsonObject::fromVariantMap(message)).toJson(QJsonDocument::Compact);
    write(QStringLiteral("JSON value received from web is: ") + QString::fromUtf8(printed));
}

void WebView1::receiveTextMessage(const QString &message)
{
    // The page's text cannot start a line of its own or steer a terminal.
    write(QStringLiteral("String value received from web is: ")
        + QString::fromStdString(Scrivano::LogLine::value(message.toStdString())));
}

void WebView1::write(const QString &line) const
{
    if (m_output) {
        m_output(line);
        return;
    }
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

#pragma once

#include <QString>
#include <QUrl>

// What a scriptable web view loads: a file of ours (`local`, which may read the other
// files of its folder and nothing above it) or a web address (`remote`).
struct WebUrlType
{
    enum class Kind { local, remote };

    Kind kind = Kind::remote;
    QUrl url;

    static WebUrlType local(const QUrl &fileUrl) { return {Kind::local, fileUrl}; }
    static WebUrlType remote(const QUrl &address) { return {Kind::remote, address}; }

    // The folder a local file may read from (the URL without its last path component),
    // as a cleaned absolute path ending in "/"; empty for a remote address.
    QString readableFolder() const;
    // The origin that pages loaded from `url` have: "https://host:port", "file://".
    static QString originOf(const QUrl &url);

    friend bool operator==(const WebUrlType &, const WebUrlType &) = default;
};

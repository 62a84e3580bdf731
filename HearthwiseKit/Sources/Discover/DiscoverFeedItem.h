#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// One Discover card: an entry of a recipe feed. Identified by `id`, which is unique
// within the service's lists.
struct DiscoverFeedItem {
    QString id;
    QString source;
    QString title;
    std::optional<QUrl> image;
    QUrl url;
    QDateTime pubDate;

    friend bool operator==(const DiscoverFeedItem &, const DiscoverFeedItem &) = default;
};

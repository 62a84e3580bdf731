#pragma once

#include "Model/Recipe.h"
#include "Model/SearchableItemAttributeSet.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// The user activity of an open recipe, which hand-off, suggestions and the search
// index would pick up. This system has no such service: becoming current writes the
// activity as it would be offered to "UserActivities.jsonl" in the app group, and the
// recipe itself is already in the app's search index through the store.
class RecipeUserActivity
{
public:
    static constexpr QLatin1String activityType{"dev.tolmerin.Hearthwise.RecipeDetail"};

    explicit RecipeUserActivity(const Recipe &recipe);

    QString type() const { return activityType; }
    QString title;
    // Only http and https pages are offered to other devices.
    std::optional<QUrl> webpageURL;
    SearchableItemAttributeSet contentAttributeSet;
    QVariantMap userInfo;
    bool isEligibleForPrediction = true;
    bool isEligibleForPublicIndexing = true;
    bool isEligibleForSearch = true;
    bool isEligibleForHandoff = true;

    void becomeCurrent() const;
    void resignCurrent() const;
    bool isCurrent() const { return m_current; }

    static QString outboxPath();

private:
    void record(const QString &event) const;

    mutable bool m_current = false;
};

/*
 * Describes an open recipe as an activity and appends a JSON entry to an outbox file when it
 * becomes or resigns current. The constructor fills the description from the recipe, and record()
 * reads the public fields at the time of the call, so later edits to them show up in the next
 * entry.
 */
#include "Recipe/RecipeUserActivity.h"

#include "Coding/UuidText.h"
#include "Data/Analytics/JsonLinesOutbox.h"

#include <QJsonObject>

RecipeUserActivity::RecipeUserActivity(const Recipe &recipe)
    : title(recipe.name)
    , contentAttributeSet(recipe.contentAttributeSet())
    , userInfo{{QStringLiteral("id"), UuidText::toText(recipe.id)}}
{
    if (recipe.url) {
        const QString scheme = recipe.url->scheme();
        if (scheme == u"http" || scheme == u"https")
            webpageURL = *recipe.url;
    }
}

QString RecipeUserActivity::outboxPath()
{
    return JsonLinesOutbox::pathInAppGroup(QStringLiteral("UserActivities.jsonl"));
}

void RecipeUserActivity::becomeCurrent() const
{
    m_current = true;
    record(QStringLiteral("becomeCurrent"));
}

void RecipeUserActivity::resignCurrent() const
{
    // Keeps a resign entry from being written without a become entry before it.
    if (!m_current)
        return;
    m_current = false;
    record(QStringLiteral("resignCurrent"));
}

void RecipeUserActivity::record(const QString &event) const
{
    // Static, so every activity in the process appends through one outbox.
    static JsonLinesOutbox outbox(outboxPath());
    QJsonObject entry{
        {QStringLiteral("event"), event},
        {QStringLiteral("activityType"), type()},
        {QStringLiteral("title"), title},
        {QStringLiteral("userInfo"), QJsonObject::fromVariantMap(userInfo)},
        {QStringLiteral("eligibleForSearch"), isEligibleForSearch},
        {QStringLiteral("eligibleForHandoff"), isEligibleForHandoff},
    };
    if (webpageURL)
        entry.insert(QStringLiteral("webpageURL"), webpageURL->toString());
    outbox.append(entry);
}

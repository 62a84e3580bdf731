/*
 * Turns a notification's user info into a recipe link, rebuilding each value from its parsed form
 * instead of copying the text.
 */
#include "App/NotificationLink.h"

#include "Coding/UuidText.h"
#include "Model/Deeplink.h"

#include <QRegularExpression>

namespace NotificationLink {

[[nodiscard]] std::optional<QString> recipeLink(const QVariantMap &userInfo)
{
    const std::optional<QUuid> recipeID = UuidText::fromText(userInfo.value(Deeplink::recipeID).toString());
    if (!recipeID)
        return std::nullopt;
    QString link = QStringLiteral("savoro://recipe?") + Deeplink::tab + QStringLiteral("=all&") + Deeplink::recipeID
                   + u'=' + UuidText::toText(*recipeID);
    const QString step = userInfo.value(Deeplink::recipeStep).toString();
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    // Eighteen digits at most fit a 64-bit integer, so the conversion cannot overflow; a step of
    // "007" is written as 7.
    if (integer.match(step).hasMatch())
        link += u'&' + QString(Deeplink::recipeStep) + u'=' + QString::number(step.toLongLong());
    return link;
}

} // namespace NotificationLink

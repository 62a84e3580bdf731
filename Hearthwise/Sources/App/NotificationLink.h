#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The link a tapped cooking-timer notification opens:
// "savoro://recipe?tab=all&recipeID=<UUID>[&recipeStep=<n>]". Built only from
// values that validate (a UUID, a decimal integer), so a notification carrying other
// text under these keys opens nothing rather than a link of its making.
namespace NotificationLink {

// Absent when the user info has no valid "recipeID"; a "recipeStep" that is no
// integer is left out.
[[nodiscard]] std::optional<QString> recipeLink(const QVariantMap &userInfo);

} // namespace NotificationLink

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Which pasted text may start an import: the text trimmed of surrounding blanks must
// be one whole web address, http or https with a host. Anything else (no text, a
// bare word, another scheme such as file: or javascript:, blanks or control
// characters inside) gives no address.
namespace PasteboardLink {

[[nodiscard]] std::optional<QUrl> recipeUrl(const std::optional<QString> &text);

} // namespace PasteboardLink

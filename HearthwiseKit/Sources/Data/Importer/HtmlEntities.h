#pragma once

#include <QStringView>

#include <optional>

// Named character references ("amp", "frac34") and their code points.
namespace HtmlEntities {

[[nodiscard]] std::optional<char32_t> codePoint(QStringView name);

} // namespace HtmlEntities

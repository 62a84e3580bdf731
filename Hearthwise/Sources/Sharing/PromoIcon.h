#pragma once

#include <QByteArray>

#include <optional>

// The app's icon for the share page's promotion, as a PNG data: URL. Drawn from the
// "savoro-icon" asset once per process, on first use from any thread; when the asset
// is missing or cannot be drawn there is none, and that finding is kept too.
namespace PromoIcon {

const std::optional<QByteArray> &dataURL();

} // namespace PromoIcon

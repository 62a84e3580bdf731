#pragma once

#include <string_view>

namespace Scrivano {

// The ordered levels of a line; a logger drops every line below its own level.
enum class Level { trace, debug, info, notice, warning, error, critical };

// The label a line shows for its level: a symbol, one blank, the level's name.
std::string_view levelLabel(Level level);

} // namespace Scrivano

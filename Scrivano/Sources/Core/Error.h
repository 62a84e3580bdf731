#pragma once

#include "Core/MetadataValue.h"

#include <cstdint>
#include <string>

namespace Scrivano {

// An error as the error form of Logger::critical records it: a domain, a code and
// user info, as crash reports group them. Callers map their own typed errors to it,
// for example {"CoreDataService", 3, {{"path", path}}, "database is locked"}.
struct Error
{
    std::string domain;
    std::int64_t code = 0;
    Metadata userInfo;
    // The error's own text; when empty, "Error Domain=<domain> Code=<code>" stands for it.
    std::string text;

    std::string description() const;
};

} // namespace Scrivano

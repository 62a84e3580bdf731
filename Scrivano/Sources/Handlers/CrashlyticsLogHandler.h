#pragma once

#include "Core/Error.h"
#include "Handlers/StoredLogHandler.h"

#include <optional>
#include <string>

namespace Scrivano {

// Hands each line at or above its level (error, until a fan-out sets another) to the
// process's crash-reporting client as a breadcrumb, and records the error a line
// carries ("errorDomain", "errorCode", "errorUserInfo") as a non-fatal error.
class CrashlyticsLogHandler final : public StoredLogHandler
{
public:
    explicit CrashlyticsLogHandler(std::string subsystem);

    const std::string &subsystem() const { return m_subsystem; }

    void log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
             std::string_view source, const CallSite &site) override;

    // The error a line's metadata describes; none when a key is missing or holds a value
    // of the wrong kind, or when the code is not a whole decimal 64-bit number.
    [[nodiscard]] static std::optional<Error> errorFromMetadata(const Metadata &metadata);

private:
    const std::string m_subsystem;
};

} // namespace Scrivano

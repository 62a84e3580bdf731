#pragma once

#include "Core/CallSite.h"
#include "Core/Level.h"
#include "Core/MetadataValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Scrivano {

// A destination of lines. The logger compares a line with logLevel() before it calls
// log(); a handler may apply a check of its own. Handlers are called from any thread,
// several at once.
class LogHandler
{
public:
    virtual ~LogHandler() = default;

    virtual Level logLevel() const = 0;
    virtual void setLogLevel(Level level) = 0;

    // The handler's own metadata: stored and returned, never part of a line.
    virtual Metadata metadata() const = 0;
    virtual void setMetadata(Metadata metadata) = 0;
    [[nodiscard]] virtual std::optional<MetadataValue> metadataValue(const std::string &key) const = 0;
    // Sets the key, or removes it when the value is empty.
    virtual void setMetadataValue(const std::string &key, std::optional<MetadataValue> value) = 0;

    // One line. `metadata` is the line's own metadata, absent when the caller gave
    // none; `source` names the logging module and is not written by our handlers.
    virtual void log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
                     std::string_view source, const CallSite &site) = 0;
};

} // namespace Scrivano

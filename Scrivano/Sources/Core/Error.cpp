/*
 * Gives an error its printable text, which Logger::critical appends to the message.
 */
#include "Core/Error.h"

namespace Scrivano {

std::string Error::description() const
{
    if (!text.empty())
        return text;
    return "Error Domain=" + domain + " Code=" + std::to_string(code);
}

} // namespace Scrivano

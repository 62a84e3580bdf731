#include "Core/CallSite.h"

namespace Scrivano {

std::string_view CallSite::functionName(std::string_view signature)
{
    auto open = signature.find('(');
    const auto op = signature.find("operator");
    if (op != std::string_view::npos && op < open) {
        // An operator's symbol may itself hold brackets or a '(' ("operator()"), so the
        // name runs from "operator" to the parameter list after the symbol.
        const auto symbol = op + 8;
        open = signature.find('(', signature.substr(symbol, 2) == "()" ? symbol + 2 : symbol);
        return signature.substr(op, open == std::string_view::npos ? open : open - op);
    }
    const std::string_view name = signature.substr(0, open);
    // The bare name follows the last blank or "::" outside template brackets.
    int depth = 0;
    for (auto i = name.size(); i-- > 0;) {
        const char c = name[i];
        if (c == '>')
            ++depth;
        else if (c == '<' && depth > 0)
            --depth;
        else if (depth == 0 && (c == ' ' || c == ':'))
            return name.substr(i + 1);
    }
    return name;
}

} // namespace Scrivano

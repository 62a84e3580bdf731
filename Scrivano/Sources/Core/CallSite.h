#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

namespace Scrivano {

// Where a line was logged: the caller's source file path, function and line. Made
// implicitly from std::source_location, so a level operation's defaulted argument
// records its caller. The texts are views of text that lives for the whole program
// (the compiler's own names, or literals).
struct CallSite
{
    std::string_view file;
    std::string_view function;
    std::uint32_t line = 0;

    CallSite(std::string_view file, std::string_view function, std::uint32_t line)
        : file(file), function(function), line(line)
    {
    }
    CallSite(const std::source_location &location)
        : file(location.file_name()), function(functionName(location.function_name())),
          line(location.line())
    {
    }

    // The bare name of a function from the compiler's full signature:
    // "void CoreDataService::saveRecipe(const Recipe&)" gives "saveRecipe".
    static std::string_view functionName(std::string_view signature);
};

} // namespace Scrivano

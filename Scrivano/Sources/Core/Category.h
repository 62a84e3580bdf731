#pragma once

#include <string>

namespace Scrivano {

// The part of the program a line comes from; its text stands in every line. Any text
// makes a category, so a caller may write "Importer" where a category is expected.
struct Category
{
    std::string rawValue;

    Category(std::string rawValue) : rawValue(std::move(rawValue)) {}
    Category(const char *rawValue) : rawValue(rawValue ? rawValue : "") {}

    static const Category general;  // "General"
    static const Category app;      // "Application"
    static const Category ui;       // "UI"
    static const Category coreData; // "CoreData"
    static const Category network;  // "Network"

    friend bool operator==(const Category &, const Category &) = default;
};

} // namespace Scrivano

#pragma once

#include "Data/CoreData/SqliteError.h"

#include <QString>

#include <optional>

class SqliteDatabase;

// A collection for the search benchmarks: recipes with a three-word name and ten
// ingredient lines from a kitchen vocabulary, four short steps, no pictures. A fixed
// number of recipes get the rare word (so that results do not grow with the
// collection), and one in `commonEvery` the common word. Deterministic.
namespace SearchCollection {

struct Shape
{
    int recipes = 10000;
    int ingredients = 10;
    int rareRecipes = 25;
    int commonEvery = 20;
};

QString rareWord();   // "saffron"
QString commonWord(); // "chicken"

std::optional<SqliteError> fill(SqliteDatabase &database, const Shape &shape);

} // namespace SearchCollection

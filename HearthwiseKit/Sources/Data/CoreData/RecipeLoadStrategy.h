#pragma once

// How much of a recipe a read converts: `full` leaves out picture bytes (lists),
// `fullWithImages` has everything, `widget` has the recipe's picture but no sections,
// steps or categories.
enum class RecipeLoadStrategy { full, fullWithImages, widget };

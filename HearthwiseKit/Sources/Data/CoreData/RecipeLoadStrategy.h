#pragma once

// How much of a recipe a read converts: `full` leaves out picture bytes (lists),
// `fullWithImages` has everything, `widget` has the recipe's picture but no sections,
// steps or categories, `fields` only the recipe's own fields (the rows of long lists,
// which show a few of them and load the rest by id when they need it).
enum class RecipeLoadStrategy { full, fullWithImages, widget, fields };

/*
 * Defines the built-in categories, initialised at start-up in no fixed order relative to other
 * files' globals.
 */
#include "Core/Category.h"

namespace Scrivano {

const Category Category::general("General");
const Category Category::app("Application");
const Category Category::ui("UI");
const Category Category::coreData("CoreData");
const Category Category::network("Network");

} // namespace Scrivano

// The categories and values every program shares. Function-local statics build
// each once per process, on first use, under the language's thread-safe guard.
#include "Model/RecipeCategory.h"

#include "Localization/L10n.h"

namespace {

namespace Texts = L10n::Localizable::RecipeCategory;

// Sets the last byte and leaves the others zero, so a static category has the same id in each run
// and process. The number must be unique and within 1 to 255: uchar would turn 257 into 1, and 0
// would give a null id.
QUuid fixedId(int last)
{
    return QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, uchar(last));
}

// The type suffix must not be "custom", or isStatic() would take the category for one the user
// made. The recipe count starts at 0.
RecipeCategory staticCategory(int idNumber, const QString &name, const char *symbol, quint64 colorHex,
                              const char *type, const CategoryPredicate &predicate)
{
    return RecipeCategory(fixedId(idNumber), QStringLiteral("dev.tolmerin.Hearthwise.SmartCategory.") + QLatin1String(type),
                          name, colorHex, RecipeCategory::ImageKind::systemImage(QLatin1String(symbol)),
                          false, 0, predicate);
}

using Filters = CategoryPredicate::Filters;
// The trailing underscore is needed because "and" is an operator token in C++.
constexpr auto and_ = QueryPredicate::CompoundType::and_;

} // namespace

const RecipeCategory &RecipeCategory::all()
{
    // The localised name is read on first use and then kept, so a later language change does not
    // reach it.
    static const RecipeCategory category = staticCategory(1, Texts::Static::all(), "tray.full.fill", 0x58585A,
                                                          "all", CategoryPredicate(std::nullopt, std::nullopt, and_));
    return category;
}

const RecipeCategory &RecipeCategory::new_()
{
    static const RecipeCategory category =
        staticCategory(2, Texts::Static::recentlyAdded(), "clock", 0x007AFF, "new",
                       CategoryPredicate(10, Sort(Sort::Kind::created, false), and_));
    return category;
}

const RecipeCategory &RecipeCategory::favorite()
{
    static const RecipeCategory category = staticCategory(3, Texts::Static::favorites(), "star.fill", 0xFFCC00,
                                                          "favorite", CategoryPredicate(std::nullopt, std::nullopt, and_, true));
    return category;
}

const RecipeCategory &RecipeCategory::noCategory()
{
    // The empty arguments hold the places before the categories filter, which is the one condition
    // set here.
    static const RecipeCategory category =
        staticCategory(4, Texts::Static::uncategorized(), "tray.fill", 0x727E87, "noCategory",
                       CategoryPredicate(std::nullopt, std::nullopt, and_, std::nullopt, std::nullopt,
                                         Filters::Categories::no()));
    return category;
}

const QList<RecipeCategory> &RecipeCategory::staticCategories()
{
    // The list holds copies, made in this order, and calling it builds whichever of the four do
    // not exist yet.
    static const QList<RecipeCategory> categories{all(), new_(), favorite(), noCategory()};
    return categories;
}

const QList<quint64> &RecipeCategory::defaultColors()
{
    // The second entry equals defaultCategoryColorHex, the colour given to the plain categories
    // below.
    static const QList<quint64> colors{0xFF3B30, 0xEA8D32, 0xFFCC00, 0x19C759, 0x51AAF2, 0x007AFF,
                                       0x5856D6, 0xEA426A, 0xC077DB, 0x9D8563, 0x727E87, 0xD9A69F};
    return colors;
}

const QList<RecipeCategory> &RecipeCategory::defaultCategories()
{
    // The lambda runs once, during initialisation. Building the list on each call would hand out
    // new random ids and break comparisons between calls.
    static const QList<RecipeCategory> categories = [] {
        // Pairs the function that returns each name with its picture number; the name is looked up
        // in the loop.
        const std::pair<QString (*)(), int> entries[] = {
            {&Texts::salads, 21}, {&Texts::snacks, 97}, {&Texts::soups, 61},    {&Texts::mainDishes, 106},
            {&Texts::fish, 47},   {&Texts::baked, 91},  {&Texts::pancakes, 74}, {&Texts::cakes, 18},
            {&Texts::desserts, 68},
        };
        QList<RecipeCategory> list;
        for (const auto &[name, picture] : entries)
            list.append(RecipeCategory(QUuid::createUuid(), name(), defaultCategoryColorHex,
                                       ImageKind::categoryImage(picture), false, 0));
        // A copy with its fixed id, so it equals noCategory().
        list.append(noCategory());
        return list;
    }();
    return categories;
}

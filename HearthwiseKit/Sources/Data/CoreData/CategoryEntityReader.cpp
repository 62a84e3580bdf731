/*
 * Turns rows of CategoryEntity into RecipeCategory records. Both read methods select columns() and
 * pass each row to convert(), which decides between user-made smart, static and plain categories
 * by the stored type. For the two smart kinds, convert() runs a further count query on the same
 * database while the outer statement is still being stepped. A row that cannot be converted is
 * skipped without an error; only a failing outer query is reported.
 */
#include "CategoryEntityReader.h"

#include "EntityCount.h"
#include "SqliteDatabase.h"
#include "SqlKeyList.h"
#include "StoreValues.h"

#include "Coding/JsonCoding.h"


namespace {

// Positions in the result row, not names: the order must match columns() exactly, or values are
// read from the wrong column.
enum Column { pk, id, name, imageInfo, smartType, smartPredicate, colorHex, isHidden, numberOfRecipes, categoryIndex };

[[nodiscard]] std::optional<RecipeCategory::ImageKind> imageKind(const SqliteStatement &row)
{
    auto decoded = JsonCoding::decode<RecipeCategory::ImageKind>(row.text(imageInfo).toUtf8());
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// Stored colours are never negative; should one be, its low 24 bits are the colour.
quint64 colour(const SqliteStatement &row)
{
    // Masking keeps the value within 0 to 0xFFFFFF: a stored -1 has all bits set and becomes
    // 0xFFFFFF.
    return quint64(row.int64(colorHex)) & 0xFFFFFF;
}

} // namespace

CategoryEntityReader::CategoryEntityReader(SqliteDatabase &database)
    : m_database(database)
{
}

QString CategoryEntityReader::columns()
{
    // A plain category's count is taken from its filings when it is read: nothing
    // writes the stored column, so it would stay 0. The filings' index on
    // (category, recipe) makes this one index range per category.
    return QStringLiteral(
        "e.pk, e.id, e.name, e.imageInfo, e.smartType, e.smartPredicate, e.colorHex, e.isHidden, "
        "(SELECT COUNT(*) FROM RecipeCategoryList filing WHERE filing.category = e.pk), "
        "e.\"index\"");
}

// A failed count becomes nullopt, which makes convert() drop the category instead of showing it
// with a count of 0.
std::optional<qint64> CategoryEntityReader::countOf(const CategoryPredicate &predicate)
{
    auto counted = EntityCount::count(m_database, predicate.nsFetchRequest());
    if (const qint64 *value = std::get_if<qint64>(&counted))
        return *value;
    return std::nullopt;
}

std::optional<RecipeCategory> CategoryEntityReader::convert(const SqliteStatement &row)
{
    const auto storedId = StoreValues::uuid(row, id);
    if (!storedId)
        return std::nullopt;
    const QUuid uuid = *storedId;
    const auto storedName = row.optionalText(name);
    const bool hasImage = !row.isNull(imageInfo);

    if (!row.isNull(smartType)) {
        const QString type = row.text(smartType);
        // A row of the user-made type that lacks name, picture or rules does not return here; it
        // goes on to the search among the static types.
        if (type == RecipeCategory::defaultSmartCategoryType() && storedName && hasImage && !row.isNull(smartPredicate)) {
            auto predicate = JsonCoding::decode<CategoryPredicate>(row.blob(smartPredicate));
            if (!predicate)
                return std::nullopt;
            const auto count = countOf(*predicate);
            const auto image = imageKind(row);
            if (!count || !image)
                return std::nullopt;
            return RecipeCategory(uuid, type, *storedName, colour(row), *image, row.int64(isHidden) != 0, *count,
                *predicate);
        }
        // Only the identifier and the hidden flag come from the row; name, colour, picture and
        // rules come from the definition, so a changed definition shows without rewriting the
        // store.
        for (const RecipeCategory &staticCategory : RecipeCategory::staticCategories()) {
            if (staticCategory.smartType != type)
                continue;
            if (!staticCategory.smartPredicate)
                return std::nullopt;
            const auto count = countOf(*staticCategory.smartPredicate);
            if (!count)
                return std::nullopt;
            return RecipeCategory(uuid, type, staticCategory.name, staticCategory.colorHex, staticCategory.image,
                row.int64(isHidden) != 0, *count, *staticCategory.smartPredicate);
        }
        return std::nullopt;
    }

    // Rows without a smart type are plain and need both name and picture; their count is the
    // subquery's result in columns().
    if (!storedName || !hasImage)
        return std::nullopt;
    const auto image = imageKind(row);
    if (!image)
        return std::nullopt;
    return RecipeCategory(uuid, *storedName, colour(row), *image, row.int64(isHidden) != 0, row.int64(numberOfRecipes));
}

// Appends to the caller's list without clearing it, in the order the query gives. If a later row
// fails to be read, the records appended before it stay in the list.
std::optional<SqliteError> CategoryEntityReader::read(const CompiledQuery &query, QList<RecipeCategory> &categories)
{
    SqliteStatement statement = m_database.prepare(query.selectSql(columns()));
    statement.bindAll(query.selectArguments());
    return statement.forEachRow([&](const SqliteStatement &row) {
        if (auto category = convert(row))
            categories.append(std::move(*category));
    });
}

std::optional<SqliteError> CategoryEntityReader::readByKeys(const QList<qint64> &keys,
    QHash<qint64, RecipeCategory> &categories, QHash<qint64, qint64> *indexByKey)
{
    // Passing the keys as one JSON array keeps the SQL text the same for any number of them. The
    // rows come in no promised order, which is why the result is a hash by key.
    SqliteStatement statement = m_database.prepare(QStringLiteral("SELECT ") + columns()
        + QStringLiteral(" FROM CategoryEntity AS e WHERE e.pk IN (SELECT value FROM json_each(?))"));
    statement.bind(1, sqlKeyList(keys));
    return statement.forEachRow([&](const SqliteStatement &row) {
        if (auto category = convert(row)) {
            categories.insert(row.int64(pk), std::move(*category));
            // Filled only for converted rows, so both hashes gain the same keys.
            if (indexByKey)
                indexByKey->insert(row.int64(pk), row.int64(categoryIndex));
        }
    });
}

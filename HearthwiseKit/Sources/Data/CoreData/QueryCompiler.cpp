/*
 * Walks a request's predicate tree depth first and turns each node into an SQL condition,
 * collecting the values beside the text. Text and argument list grow in step: a fragment adds its
 * arguments in the order of its question marks, and compounds join fragments in the order they
 * were compiled. A node that cannot be expressed records an error and yields a placeholder
 * condition, so the walk finishes and compile() returns the error instead of a query. The
 * conditions name the queried table by the alias e, which the statement using them has to provide.
 */
#include "QueryCompiler.h"

#include "FoldedText.h"
#include "SearchTextIndex.h"

#include <QHash>

namespace QueryCompiler {

namespace {

using Operator = QueryPredicate::Operator;

// Scalar attributes a query may compare or sort on, by entity; the column has the
// attribute's name.
const QHash<QString, QStringList> &scalarAttributes()
{
    static const QHash<QString, QStringList> attributes = {
        {QStringLiteral("RecipeEntity"),
            {QStringLiteral("cookingTime"), QStringLiteral("created"), QStringLiteral("isFavorite"),
                QStringLiteral("modified"), QStringLiteral("name"), QStringLiteral("openCount"),
                QStringLiteral("opened"), QStringLiteral("preparationTime"), QStringLiteral("totalTime")}},
        {QStringLiteral("CategoryEntity"),
            {QStringLiteral("colorHex"), QStringLiteral("index"), QStringLiteral("isHidden"), QStringLiteral("name"),
                QStringLiteral("numberOfRecipes")}},
    };
    return attributes;
}

QString sqlOperator(Operator op)
{
    switch (op) {
    case Operator::equal:
        return QStringLiteral("=");
    case Operator::notEqual:
        return QStringLiteral("<>");
    case Operator::less:
        return QStringLiteral("<");
    case Operator::lessOrEqual:
        return QStringLiteral("<=");
    case Operator::greater:
        return QStringLiteral(">");
    case Operator::greaterOrEqual:
        return QStringLiteral(">=");
    }
    return QStringLiteral("=");
}

SqlValue sqlValue(const QueryPredicate::Value &value)
{
    // SQLite has no boolean type, so a flag is compared as the integer 1 or 0.
    if (const bool *flag = std::get_if<bool>(&value))
        return qint64(*flag ? 1 : 0);
    if (const qint64 *integer = std::get_if<qint64>(&value))
        return *integer;
    return std::get<double>(value);
}

// Compiles one predicate for one entity. The result of compile() may be used only while `error` is
// empty, and `arguments` must be bound in its own order, since the placeholders carry no numbers.
class Compiler
{
public:
    explicit Compiler(const QString &entity)
        : m_entity(entity)
    {
    }

    std::optional<QString> error;
    std::vector<SqlValue> arguments;

    QString compile(const QueryPredicate &predicate)
    {
        return std::visit([this](const auto &node) { return compileNode(node); }, predicate.node());
    }

private:
    QString fail(const QString &message)
    {
        // The first problem is kept, as later ones would hide where the description went wrong.
        // The returned "0" is a valid condition that merely lets the surrounding text be
        // completed.
        if (!error)
            error = message;
        return QStringLiteral("0");
    }

    bool requireRecipes(const char *what)
    {
        if (m_entity == QLatin1String("RecipeEntity"))
            return true;
        fail(QStringLiteral("%1 applies to recipes, not to %2").arg(QLatin1String(what), m_entity));
        return false;
    }

    QString compileNode(const QueryPredicate::Constant &node) { return node.value ? QStringLiteral("1") : QStringLiteral("0"); }

    QString compileNode(const QueryPredicate::Compound &node)
    {
        // Subpredicates are compiled from left to right and joined in that order, which keeps
        // their arguments matched to the placeholders. Each joined list gets its own parentheses,
        // so an OR inside an AND keeps its meaning.
        QStringList parts;
        for (const QueryPredicate &sub : node.subpredicates)
            parts << compile(sub);
        switch (node.type) {
        case QueryPredicate::CompoundType::and_:
            return parts.isEmpty() ? QStringLiteral("1") : QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        case QueryPredicate::CompoundType::or_:
            return parts.isEmpty() ? QStringLiteral("0") : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        case QueryPredicate::CompoundType::not_:
            // None of them holds; with none given, nothing is excluded.
            return parts.isEmpty() ? QStringLiteral("1")
                                   : QStringLiteral("NOT (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        return fail(QStringLiteral("unknown compound type %1").arg(quint64(node.type)));
    }

    QString compileNode(const QueryPredicate::Comparison &node)
    {
        // A column name cannot be a bound parameter, so the key path goes into the SQL text
        // itself. This check against the fixed list must come before that; a new attribute has to
        // be added to the list to be usable here.
        if (!scalarAttributes().value(m_entity).contains(node.keyPath))
            return fail(QStringLiteral("%1 has no attribute \"%2\" to compare").arg(m_entity, node.keyPath));
        // Comparing openCount with 3 by greaterOrEqual gives `e."openCount" >= ?` and the argument
        // 3.
        arguments.push_back(sqlValue(node.value));
        return QStringLiteral("e.\"%1\" %2 ?").arg(node.keyPath, sqlOperator(node.op));
    }

    QString compileNode(const QueryPredicate::IngredientTextContains &node)
    {
        if (!requireRecipes("an ingredient text condition"))
            return QStringLiteral("0");
        // As with the platform's CONTAINS, no text contains the empty text.
        const QString needle = FoldedText::fold(node.text);
        if (needle.isEmpty())
            return QStringLiteral("0");
        // The index serves the texts that canLookUp() accepts. Others fall through to a scan of
        // the folded ingredient texts, where the needle is bound as it is instead of as an index
        // phrase.
        if (SearchTextIndex::canLookUp(needle)) {
            arguments.emplace_back(SearchTextIndex::phrase(needle));
            return SearchTextIndex::ingredientTextCondition();
        }
        arguments.emplace_back(needle);
        return QStringLiteral(
            "EXISTS (SELECT 1 FROM IngredientSectionEntity AS s JOIN IngredientEntity AS i ON i.section = s.pk "
            "WHERE s.recipe = e.pk AND instr(i.textFolded, ?) > 0)");
    }

    QString compileNode(const QueryPredicate::NameContains &node)
    {
        // Recipes and categories both keep a folded copy of their name.
        const QString needle = FoldedText::fold(node.text);
        // instr() finds an empty needle at position 1, so without this test an empty text would
        // match every name.
        if (needle.isEmpty())
            return QStringLiteral("0");
        // Recipe names have an index; the few categories are scanned.
        if (m_entity == QLatin1String("RecipeEntity") && SearchTextIndex::canLookUp(needle)) {
            arguments.emplace_back(SearchTextIndex::phrase(needle));
            return SearchTextIndex::recipeNameCondition();
        }
        arguments.emplace_back(needle);
        return QStringLiteral("instr(e.nameFolded, ?) > 0");
    }

    QString compileNode(const QueryPredicate::NameIn &node)
    {
        // An empty list matches nothing. The names are compared as given, without the folding that
        // NameContains applies.
        if (node.names.isEmpty())
            return QStringLiteral("0");
        QStringList placeholders;
        for (const QString &name : node.names) {
            placeholders << QStringLiteral("?");
            arguments.emplace_back(name);
        }
        return QStringLiteral("e.name IN (") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    QString compileNode(const QueryPredicate::CategoryNamed &node)
    {
        if (!requireRecipes("a category name condition"))
            return QStringLiteral("0");
        arguments.emplace_back(node.name);
        return QStringLiteral("EXISTS (SELECT 1 FROM RecipeCategoryList AS rc JOIN CategoryEntity AS c "
                              "ON c.pk = rc.category WHERE rc.recipe = e.pk AND c.name = ?)");
    }

    QString compileNode(const QueryPredicate::CategoryCount &node)
    {
        if (!requireRecipes("a category count"))
            return QStringLiteral("0");
        // The %1 stays open here, because countCondition() decides whether it becomes a count or a
        // plain 1.
        return countCondition(QStringLiteral("SELECT %1 FROM RecipeCategoryList AS rc WHERE rc.recipe = e.pk"),
            QStringLiteral("count(*)"), node.op, node.count);
    }

    QString compileNode(const QueryPredicate::ListedCategoryCount &node)
    {
        if (!requireRecipes("a listed category count"))
            return QStringLiteral("0");
        QStringList placeholders;
        for (const QUuid &id : node.ids) {
            placeholders << QStringLiteral("?");
            // Bound as the 16 raw bytes of the identifier, not as its text form. With no
            // identifiers the list becomes `IN ()`, which SQLite accepts and which matches no row.
            arguments.emplace_back(id.toRfc4122());
        }
        // Distinct identifiers: duplicates of one category (as a sync can leave them)
        // count once, as the rule's identifiers do.
        return countCondition(QStringLiteral("SELECT %1 FROM RecipeCategoryList AS rc JOIN CategoryEntity AS c "
                                             "ON c.pk = rc.category WHERE rc.recipe = e.pk AND c.id IN (")
                + placeholders.join(QLatin1Char(',')) + QLatin1Char(')'),
            QStringLiteral("count(DISTINCT c.id)"), node.op, node.count);
    }

    // `select` has a %1 for the counted expression. Comparisons with 0 become
    // EXISTS tests, which stop at the first row.
    QString countCondition(const QString &select, const QString &counted, Operator op, qint64 count)
    {
        if (count == 0 && op == Operator::greater)
            return QStringLiteral("EXISTS (") + select.arg(QStringLiteral("1")) + QLatin1Char(')');
        if (count == 0 && op == Operator::equal)
            return QStringLiteral("NOT EXISTS (") + select.arg(QStringLiteral("1")) + QLatin1Char(')');
        // The count is added last because its placeholder follows those inside `select`. Two
        // listed identifiers and "at least 2" give the arguments id, id, 2, and the condition
        // `(SELECT count(DISTINCT c.id) ...) >= ?`.
        arguments.emplace_back(count);
        return QLatin1Char('(') + select.arg(counted) + QStringLiteral(") ") + sqlOperator(op) + QStringLiteral(" ?");
    }

    QString m_entity;
};

} // namespace

// Checks the entity first, since its name becomes the table name. The sort order is built after
// the predicate, and a problem there is returned directly.
[[nodiscard]] std::variant<CompiledQuery, QString> compile(const FetchRequest &request)
{
    if (!scalarAttributes().contains(request.entityName))
        return QStringLiteral("no entity \"%1\" in the store").arg(request.entityName);

    CompiledQuery query;
    query.table = request.entityName;
    // Zero stands for no limit, and a negative limit is treated the same way.
    query.limit = request.fetchLimit > 0 ? request.fetchLimit : 0;

    Compiler compiler(request.entityName);
    // Without a predicate the condition text stays empty.
    if (request.predicate)
        query.where = compiler.compile(*request.predicate);
    if (compiler.error)
        return *compiler.error;
    query.arguments = std::move(compiler.arguments);

    QStringList order;
    for (const SortDescriptor &descriptor : request.sortDescriptors) {
        if (descriptor.isRandom()) {
            order << QStringLiteral("RANDOM()");
            continue;
        }
        // As with comparisons, the key is written into the SQL and must therefore be in the
        // entity's list.
        if (!scalarAttributes().value(request.entityName).contains(descriptor.key))
            return QStringLiteral("%1 has no attribute \"%2\" to sort by").arg(request.entityName, descriptor.key);
        order << QStringLiteral("e.\"%1\" %2").arg(descriptor.key, descriptor.ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    }
    // Without sort descriptors this is an empty text; with several, the earlier ones take
    // precedence, as in any ORDER BY.
    query.orderBy = order.join(QStringLiteral(", "));
    return query;
}

// Gives a compile problem the same type as a failed statement, so that a read has one kind of
// error to pass on.
SqliteError asError(const QString &problem)
{
    SqliteError error;
    error.code = error.extendedCode = 1; // SQLITE_ERROR
    error.message = problem;
    error.context = QStringLiteral("compile query");
    return error;
}

} // namespace QueryCompiler

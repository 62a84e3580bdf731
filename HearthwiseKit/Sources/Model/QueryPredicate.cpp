/*
 * Renders a predicate tree as one line of readable text. description() visits the root node with
 * Describe, which formats leaves directly and calls description() again for each child of a
 * compound, so the text nests as the tree does. Small helpers write operators, values and quoted
 * texts the same way for each node type.
 */
#include "Model/QueryPredicate.h"

#include "Coding/UuidText.h"

#include <QLocale>
#include <QStringList>

namespace {

QString operatorText(QueryPredicate::Operator op)
{
    switch (op) {
    case QueryPredicate::Operator::equal: return QStringLiteral("==");
    case QueryPredicate::Operator::notEqual: return QStringLiteral("!=");
    case QueryPredicate::Operator::less: return QStringLiteral("<");
    case QueryPredicate::Operator::lessOrEqual: return QStringLiteral("<=");
    case QueryPredicate::Operator::greater: return QStringLiteral(">");
    case QueryPredicate::Operator::greaterOrEqual: return QStringLiteral(">=");
    }
    return QString();
}

QString valueText(const QueryPredicate::Value &value)
{
    // The branches test the exact alternative: without the bool one, true would fall through to
    // the number format and read as 1. Doubles use the shortest digits that read back as the same
    // value, so 90.0 gives "90", like the integer 90, and 90.5 stays "90.5".
    return std::visit(
        [](const auto &v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_same_v<V, qint64>)
                return QString::number(v);
            else
                return QString::number(v, 'g', QLocale::FloatingPointShortest);
        },
        value);
}

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes go first; in the reverse order, those added before quotes would be doubled as
    // well. The text a"b becomes "a\"b".
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// One overload per alternative of QueryPredicate::Node; std::visit does not compile if a node type
// has none.
struct Describe {
    QString operator()(const QueryPredicate::Constant &c) const
    {
        return c.value ? QStringLiteral("TRUEPREDICATE") : QStringLiteral("FALSEPREDICATE");
    }
    QString operator()(const QueryPredicate::Compound &c) const
    {
        QStringList parts;
        // Recurses once per nesting level and keeps the order of the subpredicates. An empty list
        // leaves just the name and parentheses, such as "AND()".
        for (const QueryPredicate &sub : c.subpredicates)
            parts.append(sub.description());
        const auto name = [&c] {
            switch (c.type) {
            case QueryPredicate::CompoundType::and_: return QStringLiteral("AND");
            case QueryPredicate::CompoundType::or_: return QStringLiteral("OR");
            case QueryPredicate::CompoundType::not_: return QStringLiteral("NOT");
            }
            return QString();
        };
        return name() + u'(' + parts.join(QStringLiteral(", ")) + u')';
    }
    QString operator()(const QueryPredicate::Comparison &c) const
    {
        return c.keyPath + u' ' + operatorText(c.op) + u' ' + valueText(c.value);
    }
    QString operator()(const QueryPredicate::IngredientTextContains &c) const
    {
        return QStringLiteral("ANY ingredient.text CONTAINS[cd] ") + quoted(c.text);
    }
    QString operator()(const QueryPredicate::NameContains &c) const
    {
        return QStringLiteral("name CONTAINS[cd] ") + quoted(c.text);
    }
    QString operator()(const QueryPredicate::NameIn &c) const
    {
        QStringList names;
        for (const QString &name : c.names)
            names.append(quoted(name));
        // Each name is quoted before joining, so a comma inside a name stays distinct from the
        // separator; no names give "name IN {}".
        return QStringLiteral("name IN {") + names.join(QStringLiteral(", ")) + u'}';
    }
    QString operator()(const QueryPredicate::CategoryNamed &c) const
    {
        return QStringLiteral("ANY categoryList.name == ") + quoted(c.name);
    }
    QString operator()(const QueryPredicate::CategoryCount &c) const
    {
        return QStringLiteral("categoryList.@count ") + operatorText(c.op) + u' ' + QString::number(c.count);
    }
    QString operator()(const QueryPredicate::ListedCategoryCount &c) const
    {
        QStringList ids;
        for (const QUuid &id : c.ids)
            ids.append(UuidText::toText(id));
        // Two ids A and B with equal and 2 read "categoryList[id IN {A, B}].@count == 2"; an empty
        // list leaves "{}".
        return QStringLiteral("categoryList[id IN {") + ids.join(QStringLiteral(", ")) + QStringLiteral("}].@count ")
            + operatorText(c.op) + u' ' + QString::number(c.count);
    }
};

} // namespace

QString QueryPredicate::description() const
{
    return std::visit(Describe{}, m_node);
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <type_traits>
#include <variant>

// Which recipes a store query selects: a small expression tree that the store
// compiles to SQL. Every value a user typed (ingredient texts, identifiers)
// stays a value in its node, to be bound as a statement parameter; nothing here
// is SQL or predicate text.
//
// Nodes, all evaluated against one recipe:
//   Constant                 true (every recipe) or false (none)
//   Compound                 and_: all subpredicates hold (none given: true)
//                            or_:  at least one holds (none given: false)
//                            not_: none of them holds, i.e. NOT (a OR b ...);
//                                  with one subpredicate its negation, with none: true
//   Comparison               recipe attribute `keyPath` compared with `value`;
//                            key paths: "isFavorite" (Bool), "cookingTime" (integer seconds,
//                            compared numerically with a double or integer value)
//   IngredientTextContains   some ingredient of some section has a text containing `text`,
//                            ignoring letter case and diacritics (a plain substring, no
//                            wildcards: '%', '_' and quotes are ordinary characters)
//   NameContains             the record's name contains `text`, ignoring letter case and
//                            diacritics, with the same plain-substring rule
//   NameIn                   the record's name is exactly one of `names` (case and
//                            diacritics count; none given: false)
//   CategoryNamed            one of the recipe's categories has exactly the name `name`
//   CategoryCount            the number of categories the recipe is filed in, compared with `count`
//   ListedCategoryCount      the number of the recipe's categories whose id is one of `ids`
//                            (0 when `ids` is empty), compared with `count`
//
// Walk a tree with std::visit on node(), recursing into Compound::subpredicates.
// description() renders a tree for logs and tests only; never build SQL from it.
class QueryPredicate
{
public:
    // Raw values are those stored in a rule set's "compoundRawValue".
    enum class CompoundType : quint64 { not_ = 0, and_ = 1, or_ = 2 };
    enum class Operator { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };
    using Value = std::variant<bool, qint64, double>;

    struct Constant {
        bool value = true;
        bool operator==(const Constant &) const = default;
    };
    struct Compound {
        CompoundType type = CompoundType::and_;
        QList<QueryPredicate> subpredicates;
        bool operator==(const Compound &) const = default;
    };
    struct Comparison {
        QString keyPath;
        Operator op = Operator::equal;
        Value value;
        bool operator==(const Comparison &) const = default;
    };
    struct IngredientTextContains {
        QString text;
        bool operator==(const IngredientTextContains &) const = default;
    };
    struct NameContains {
        QString text;
        bool operator==(const NameContains &) const = default;
    };
    struct NameIn {
        QStringList names;
        bool operator==(const NameIn &) const = default;
    };
    struct CategoryNamed {
        QString name;
        bool operator==(const CategoryNamed &) const = default;
    };
    struct CategoryCount {
        Operator op = Operator::equal;
        qint64 count = 0;
        bool operator==(const CategoryCount &) const = default;
    };
    struct ListedCategoryCount {
        QList<QUuid> ids;
        Operator op = Operator::equal;
        qint64 count = 0;
        bool operator==(const ListedCategoryCount &) const = default;
    };

    using Node = std::variant<Constant, Compound, Comparison, IngredientTextContains, NameContains, NameIn,
                              CategoryNamed, CategoryCount, ListedCategoryCount>;

    // From any node, e.g. QueryPredicate(QueryPredicate::CategoryCount{Operator::equal, 0}).
    template <typename AnyNode>
        requires std::is_constructible_v<Node, AnyNode>
    QueryPredicate(AnyNode node) : m_node(std::move(node))
    {
    }

    static QueryPredicate constant(bool value) { return Constant{value}; }
    static QueryPredicate compound(CompoundType type, QList<QueryPredicate> subpredicates)
    {
        return Compound{type, std::move(subpredicates)};
    }
    static QueryPredicate comparison(const QString &keyPath, Operator op, Value value)
    {
        return Comparison{keyPath, op, value};
    }

    const Node &node() const { return m_node; }

    // A readable rendering, e.g.
    //   AND(isFavorite == true, OR(ANY ingredient.text CONTAINS[cd] "salt"))
    // where NOT(a, b) means that none of a and b holds.
    QString description() const;

    bool operator==(const QueryPredicate &) const = default;

private:
    Node m_node;
};

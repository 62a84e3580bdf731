#pragma once

#include "Data/Importer/HtmlTree.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// XPath 1.0 evaluated on an HtmlTree: location paths on every axis but
// namespace, predicates, filter expressions, unions, comparisons, arithmetic
// and the core function library, which is what the readers and the host
// rules are written in. The tree keeps no comments or processing
// instructions, so comment() and processing-instruction() select nothing;
// variables, namespaces and id() are not supported (such an expression does
// not compile).
class HtmlXPath
{
public:
    struct Expression;

    // Null when the expression is not XPath this class reads.
    static std::shared_ptr<const HtmlXPath> compile(QStringView expression);
    ~HtmlXPath();

    // The nodes the expression selects from `context`, in document order;
    // empty when its value is not a node set.
    std::vector<HtmlTree::NodeRef> select(const HtmlTree &tree, HtmlTree::NodeRef context) const;
    // The expression's value as XPath's string() gives it; a null string
    // when the evaluation fails.
    QString evaluate(const HtmlTree &tree, HtmlTree::NodeRef context) const;

    explicit HtmlXPath(std::unique_ptr<Expression> root);

private:
    std::unique_ptr<Expression> m_root;
};

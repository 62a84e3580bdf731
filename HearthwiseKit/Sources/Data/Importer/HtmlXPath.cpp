/*
 * Compiles XPath expressions and runs them against an HtmlTree. compile() cuts the text into
 * tokens, Reader builds a tree of Expression nodes from them by recursive descent, and optimize()
 * then rewrites steps and notes shortcuts in them; a failure while reading gives nullptr instead
 * of an object. The finished tree is only read afterwards: select() and evaluate() each make their
 * own Evaluator, which walks it recursively and holds the one failure flag of that run. Node lists
 * travel between steps as NodeRef values, sorted and without duplicates, and that numeric order is
 * what the code takes for document order.
 */
#include "Data/Importer/HtmlXPath.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using NodeRef = HtmlTree::NodeRef;
using Index = HtmlTree::Index;

namespace {

// The parser produces the first twelve of these; descendantOrSelfAttribute has no spelling in an
// expression and is set by optimizeSteps() alone.
enum class Axis {
    child, descendant, descendantOrSelf, self, parent, ancestor, ancestorOrSelf, following,
    followingSibling, preceding, precedingSibling, attribute,
    // "//@x": the attributes of every element in a subtree, without listing every node first.
    descendantOrSelfAttribute,
};
// What a step asks of a node: "*" gives element, a bare name gives name, and text() and node()
// give their own kinds. The tests comment() and processing-instruction() are accepted by the
// parser but become nothing, which matches no node.
enum class Test { element, name, text, node, nothing };
enum class Op {
    orOp, andOp, eq, ne, lt, le, gt, ge, add, sub, mul, div, mod, negate, unionOp, path, literal, number, function
};
enum class Function {
    last, position, count, localName, name, string, concat, startsWith, contains, substringBefore,
    substringAfter, substring, stringLength, normalizeSpace, translate, boolean, notFunction, trueFunction,
    falseFunction, number, sum, floor, ceiling, round,
};

// On these axes collect() yields the nearest node first, so places count away from the starting
// node. apply() uses this to know when a list must be turned round to get back to document order.
bool isReverse(Axis axis)
{
    return axis == Axis::parent || axis == Axis::ancestor || axis == Axis::ancestorOrSelf || axis == Axis::preceding
        || axis == Axis::precedingSibling;
}

} // namespace

struct Step {
    Axis axis = Axis::child;
    Test test = Test::node;
    // Set only when test is Test::name. It stays text here, because the number that stands for a
    // name belongs to a tree and is looked up at each run.
    QByteArray name;
    // Applied in order, each to the survivors of the one before, so swapping two of them can
    // change the result: "[@x][1]" is the first node that has x, "[1][@x]" is the first node if it
    // has x.
    std::vector<std::unique_ptr<HtmlXPath::Expression>> predicates;
    // The first predicate asks for no more than this many nodes ("[1]", "[position() <= 20]").
    qsizetype limit = -1;
    // The first predicate does not depend on places: it is tried as the axis yields nodes.
    bool streamsFirstPredicate = false;
};

struct HtmlXPath::Expression {
    // Decides which of the fields below mean anything: operands serve operators and functions,
    // while filter, filterPredicates, absolute and steps serve Op::path.
    Op op = Op::literal;
    std::vector<std::unique_ptr<Expression>> operands;  // of an operator; a function's arguments
    // A path: the primary expression it starts from (or none), with its
    // predicates, then its steps.
    std::unique_ptr<Expression> filter;
    // These count places over the whole node list of the filter, unlike the predicates of a step,
    // which count anew for each starting node. So "(//x)[1]" is one node, while "//x[1]" gives one
    // for each parent that has an x.
    std::vector<std::unique_ptr<Expression>> filterPredicates;
    // The path starts at the root instead of the context node. path() looks at this only when
    // there is no filter.
    bool absolute = false;
    std::vector<Step> steps;
    QByteArray literal;
    double number = 0;
    Function function = Function::string;
};

using Expression = HtmlXPath::Expression;

namespace {

// ---------------------------------------------------------------- tokens

struct Token {
    // An axis token already includes its "::". An operatorName is "and", "or", "div", "mod" or the
    // multiplying "*"; the other operators stay symbols. The end type is the default, so a fresh
    // Token marks the end of the list.
    enum class Type { symbol, name, literal, number, axis, function, nodeType, operatorName, end } type = Type::end;
    QByteArray text;
    double number = 0;
};

// Bytes from 0x80 up belong to longer UTF-8 sequences and are taken as letters, so names outside
// ASCII pass through whole without being decoded.
bool isNameStart(uchar c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// "-" and "." are part of a name, so "a-b" is one name, and a subtraction after a name needs a
// blank: "a - b".
bool isNameChar(uchar c) { return isNameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the token before makes the next '*' or name an operator.
bool operatorMayFollow(const std::vector<Token> &tokens)
{
    if (tokens.empty())
        return false;
    // Names such as "div" are not reserved, so the token before has to decide. In "div div div"
    // the first has nothing before it and is a name, the second follows a name and is an operator,
    // and the third follows an operator and is a name again.
    const Token &last = tokens.back();
    if (last.type == Token::Type::operatorName || last.type == Token::Type::axis)
        return false;
    if (last.type != Token::Type::symbol)
        return true;
    static const char *const opening[] = {"@", "::", "(", "[", ",", "/", "//", "|", "+", "-", "=", "!=", "<", "<=",
        ">", ">=", "*"};
    for (const char *symbol : opening) {
        if (last.text == symbol)
            return false;
    }
    return true;
}

// Returns false on text that can't be a token, and then leaves tokens partly filled. On success
// the list always ends with an end token, which Reader counts on.
bool tokenize(const QByteArray &source, std::vector<Token> &tokens)
{
    const qsizetype size = source.size();
    qsizetype i = 0;
    auto peekNonBlank = [&](qsizetype from) {
        while (from < size && isBlank(source[from]))
            ++from;
        return from;
    };
    while (true) {
        i = peekNonBlank(i);
        if (i >= size)
            break;
        const char c = source[i];
        Token token;
        if (c == '"' || c == '\'') {
            // A literal runs to the next quote of the same kind. There is no escape, but the other
            // kind of quote may stand inside.
            const qsizetype close = source.indexOf(c, i + 1);
            if (close < 0)
                return false;
            token.type = Token::Type::literal;
            token.text = source.mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (std::isdigit(uchar(c)) || (c == '.' && i + 1 < size && std::isdigit(uchar(source[i + 1])))) {
            // Digits with an optional fraction; neither a sign nor an exponent is read here. A
            // minus sign becomes a symbol of its own and is handled by unary().
            qsizetype j = i;
            while (j < size && std::isdigit(uchar(source[j])))
                ++j;
            if (j < size && source[j] == '.') {
                ++j;
                while (j < size && std::isdigit(uchar(source[j])))
                    ++j;
            }
            token.type = Token::Type::number;
            token.number = source.mid(i, j - i).toDouble();
            i = j;
        } else if (isNameStart(uchar(c))) {
            qsizetype j = i;
            while (j < size && isNameChar(uchar(source[j])))
                ++j;
            // A prefixed name needs namespaces, which pages read as HTML do not have.
            if (j + 1 < size && source[j] == ':' && source[j + 1] != ':')
                return false;
            token.text = source.mid(i, j - i);
            i = j;
            // Blanks may stand between a name and the "::" or "(" that settles its kind, so the
            // look ahead skips them, while i stays just after the name unless an axis is found.
            const qsizetype next = peekNonBlank(i);
            if (operatorMayFollow(tokens)) {
                // Where an operator is due, no other word can follow, so input such as "a b" is
                // refused here already and not in the parser.
                if (token.text != "and" && token.text != "or" && token.text != "div" && token.text != "mod")
                    return false;
                token.type = Token::Type::operatorName;
            } else if (next + 1 < size && source[next] == ':' && source[next + 1] == ':') {
                token.type = Token::Type::axis;
                i = next + 2;
            } else if (next < size && source[next] == '(') {
                // These four are node tests although they look like calls. Typed as functions they
                // would end up in primary(), which does not know them.
                const bool nodeType = token.text == "text" || token.text == "node" || token.text == "comment"
                    || token.text == "processing-instruction";
                token.type = nodeType ? Token::Type::nodeType : Token::Type::function;
            } else {
                token.type = Token::Type::name;
            }
        } else {
            // The two-character symbols come first because the first match wins: with "/" before
            // "//" the longer one would never be found. A "." before a digit doesn't get this far,
            // since the number branch has taken it.
            static const char *const symbols[] = {"//", "::", "..", "!=", "<=", ">=", "/", "(", ")", "[", "]", ".",
                "@", ",", "|", "+", "-", "=", "<", ">", "*"};
            const char *found = nullptr;
            for (const char *symbol : symbols) {
                const qsizetype length = qsizetype(std::strlen(symbol));
                if (source.mid(i, length) == symbol) {
                    found = symbol;
                    break;
                }
            }
            if (!found)
                return false;
            token.type = Token::Type::symbol;
            token.text = found;
            i += qsizetype(std::strlen(found));
            // "*" after a value is the multiplication; before one, any element.
            if (token.text == "*" && operatorMayFollow(tokens))
                token.type = Token::Type::operatorName;
        }
        tokens.push_back(std::move(token));
    }
    // The closing end token also keeps the list from being empty, which Reader::peek() needs for
    // its clamp.
    tokens.push_back(Token{});
    return true;
}

// ---------------------------------------------------------------- parser

class Reader
{
public:
    // The list must not be empty and must close with an end token, as tokenize() leaves it.
    explicit Reader(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::unique_ptr<Expression> whole()
    {
        std::unique_ptr<Expression> expression = orExpression();
        // Tokens left over mean the text was only valid up to some point, for example "a ]", so
        // the whole expression is refused.
        if (!expression || peek().type != Token::Type::end)
            return nullptr;
        return expression;
    }

private:
    const Token &peek(qsizetype ahead = 0) const
    {
        // Clamped to the last token, so reading beyond the end keeps returning the end token. With
        // an empty list the subtraction would wrap round.
        const size_t at = std::min(m_next + size_t(ahead), m_tokens.size() - 1);
        return m_tokens[at];
    }
    bool isSymbol(const char *text, qsizetype ahead = 0) const
    {
        // The type is compared as well as the text, because a quoted '/' is a literal token with
        // the same text as the symbol.
        return peek(ahead).type == Token::Type::symbol && peek(ahead).text == text;
    }
    bool isOperator(const char *text) const
    {
        return peek().type == Token::Type::operatorName && peek().text == text;
    }
    bool accept(const char *symbol)
    {
        if (!isSymbol(symbol))
            return false;
        ++m_next;
        return true;
    }

    // Takes a null on either side and passes it on, so a failed operand anywhere turns the whole
    // expression into nullptr without a check at each call.
    static std::unique_ptr<Expression> binary(Op op, std::unique_ptr<Expression> left, std::unique_ptr<Expression> right)
    {
        if (!left || !right)
            return nullptr;
        auto expression = std::make_unique<Expression>();
        expression->op = op;
        expression->operands.push_back(std::move(left));
        expression->operands.push_back(std::move(right));
        return expression;
    }

    struct Operator {
        const char *text;
        bool isName;  // "and", "div", the multiplying "*"; the others are symbols
        Op op;
    };

    // One level of binary operators, all left-associative, over the next
    // tighter level.
    std::unique_ptr<Expression> operands(std::unique_ptr<Expression> (Reader::*tighter)(),
        std::initializer_list<Operator> operators)
    {
        // The result so far becomes the left side of the next operator, which makes the level
        // left-associative: "8 - 3 - 2" is read as (8 - 3) - 2 and gives 3. A right side that
        // fails makes left null and ends the loop.
        std::unique_ptr<Expression> left = (this->*tighter)();
        while (left) {
            const Operator *found = nullptr;
            for (const Operator &candidate : operators) {
                if (candidate.isName ? isOperator(candidate.text) : isSymbol(candidate.text)) {
                    found = &candidate;
                    break;
                }
            }
            if (!found)
                break;
            ++m_next;
            left = binary(found->op, std::move(left), (this->*tighter)());
        }
        return left;
    }

    // From here down each level calls the next tighter one: or, and, equality, relational,
    // additive, multiplicative, unary, then "|". In "1 + 2 * 3" the additive level therefore gets
    // the finished product as its right side.
    std::unique_ptr<Expression> orExpression() { return operands(&Reader::andExpression, {{"or", true, Op::orOp}}); }
    std::unique_ptr<Expression> andExpression() { return operands(&Reader::equality, {{"and", true, Op::andOp}}); }
    std::unique_ptr<Expression> equality()
    {
        return operands(&Reader::relational, {{"=", false, Op::eq}, {"!=", false, Op::ne}});
    }
    std::unique_ptr<Expression> relational()
    {
        return operands(&Reader::additive,
            {{"<", false, Op::lt}, {"<=", false, Op::le}, {">", false, Op::gt}, {">=", false, Op::ge}});
    }
    std::unique_ptr<Expression> additive()
    {
        return operands(&Reader::multiplicative, {{"+", false, Op::add}, {"-", false, Op::sub}});
    }
    std::unique_ptr<Expression> multiplicative()
    {
        return operands(&Reader::unary, {{"*", true, Op::mul}, {"div", true, Op::div}, {"mod", true, Op::mod}});
    }
    std::unique_ptr<Expression> unary()
    {
        // The recursion allows several signs in a row, as in "--3". The sign is taken before the
        // union is read, so "-a | b" negates the number made from the whole union.
        if (accept("-")) {
            std::unique_ptr<Expression> operand = unary();
            if (!operand)
                return nullptr;
            auto expression = std::make_unique<Expression>();
            expression->op = Op::negate;
            expression->operands.push_back(std::move(operand));
            return expression;
        }
        std::unique_ptr<Expression> left = path();
        while (left && accept("|"))
            left = binary(Op::unionOp, std::move(left), path());
        return left;
    }

    bool startsStep() const
    {
        // Tells a location step from a primary expression by one token. It works because the
        // tokenizer has already separated names from functions and the any-element "*" from the
        // multiplication.
        const Token &token = peek();
        return token.type == Token::Type::name || token.type == Token::Type::axis
            || token.type == Token::Type::nodeType || isSymbol("*") || isSymbol("@") || isSymbol(".")
            || isSymbol("..");
    }

    // The step that "//" stands for. It must keep exactly this form, axis, test and no predicates,
    // because optimizeSteps() and isAnyDescendantOrSelf() recognise it by these three.
    static Step anyDescendantOrSelf()
    {
        Step step;
        step.axis = Axis::descendantOrSelf;
        step.test = Test::node;
        return step;
    }

    // Reads one of three forms: a path from the root, a path from the context node, or a primary
    // expression that may carry predicates and further steps, such as "(//a)[1]/b".
    std::unique_ptr<Expression> path()
    {
        auto expression = std::make_unique<Expression>();
        expression->op = Op::path;
        if (isSymbol("/") || isSymbol("//")) {
            expression->absolute = true;
            if (accept("//")) {
                expression->steps.push_back(anyDescendantOrSelf());
                if (!steps(*expression))
                    return nullptr;
            } else {
                ++m_next;
                // A lone "/" is a full expression that means the root, so steps are optional here;
                // after "//" at least one is required.
                if (startsStep() && !steps(*expression))
                    return nullptr;
            }
            return expression;
        }
        if (startsStep()) {
            if (!steps(*expression))
                return nullptr;
            return expression;
        }
        expression->filter = primary();
        if (!expression->filter)
            return nullptr;
        while (accept("[")) {
            std::unique_ptr<Expression> predicate = orExpression();
            if (!predicate || !accept("]"))
                return nullptr;
            expression->filterPredicates.push_back(std::move(predicate));
        }
        if (isSymbol("/") || isSymbol("//")) {
            if (accept("//"))
                expression->steps.push_back(anyDescendantOrSelf());
            else
                ++m_next;
            if (!steps(*expression))
                return nullptr;
        }
        // A plain value such as 3 or a call is handed back without a path around it. Besides
        // saving a level this matters for meaning: evaluating a path demands nodes from its
        // filter, and isNumeric() and limitOf() look at the outermost op of a predicate.
        if (expression->filterPredicates.empty() && expression->steps.empty())
            return std::move(expression->filter);
        return expression;
    }

    // Appends to expression.steps and needs at least one step. On false the list may be partly
    // filled, so the caller has to drop the expression.
    bool steps(Expression &expression)
    {
        if (!step(expression))
            return false;
        while (isSymbol("/") || isSymbol("//")) {
            if (accept("//"))
                expression.steps.push_back(anyDescendantOrSelf());
            else
                ++m_next;
            if (!step(expression))
                return false;
        }
        return true;
    }

    bool step(Expression &expression)
    {
        Step step;
        // "." and ".." return before any predicate is read, so ".[x]" does not compile;
        // "self::node()[x]" does. Their test is the default, Test::node.
        if (accept(".")) {
            step.axis = Axis::self;
            expression.steps.push_back(std::move(step));
            return true;
        }
        if (accept("..")) {
            step.axis = Axis::parent;
            expression.steps.push_back(std::move(step));
            return true;
        }
        if (peek().type == Token::Type::axis) {
            static const QHash<QByteArray, Axis> axes{{"child", Axis::child}, {"descendant", Axis::descendant},
                {"descendant-or-self", Axis::descendantOrSelf}, {"self", Axis::self}, {"parent", Axis::parent},
                {"ancestor", Axis::ancestor}, {"ancestor-or-self", Axis::ancestorOrSelf},
                {"following", Axis::following}, {"following-sibling", Axis::followingSibling},
                {"preceding", Axis::preceding}, {"preceding-sibling", Axis::precedingSibling},
                {"attribute", Axis::attribute}};
            // The tokenizer takes any name before "::" as an axis, so unknown ones are turned away
            // here.
            const auto found = axes.constFind(peek().text);
            if (found == axes.constEnd())
                return false;
            step.axis = *found;
            ++m_next;
        } else if (accept("@")) {
            step.axis = Axis::attribute;
        }
        // With neither an axis nor "@" the step keeps the default, Axis::child. The reference
        // stays valid while m_next moves, because the token list is not changed during reading.
        const Token &test = peek();
        if (isSymbol("*")) {
            step.test = Test::element;
            ++m_next;
        } else if (test.type == Token::Type::name) {
            step.test = Test::name;
            step.name = test.text;
            ++m_next;
        } else if (test.type == Token::Type::nodeType) {
            const QByteArray type = test.text;
            ++m_next;
            if (!accept("("))
                return false;
            // A target name in processing-instruction('x') is skipped without being stored, since
            // the test matches nothing either way.
            if (type == "processing-instruction" && peek().type == Token::Type::literal)
                ++m_next;
            if (!accept(")"))
                return false;
            step.test = type == "text" ? Test::text : type == "node" ? Test::node : Test::nothing;
        } else {
            return false;
        }
        while (accept("[")) {
            std::unique_ptr<Expression> predicate = orExpression();
            if (!predicate || !accept("]"))
                return false;
            step.predicates.push_back(std::move(predicate));
        }
        expression.steps.push_back(std::move(step));
        return true;
    }

    std::unique_ptr<Expression> primary()
    {
        // Reads a literal, a number, an expression in parentheses or a function call. Parentheses
        // leave no node behind, so "[(3)]" is still seen as the number 3 by the analysis below.
        const Token token = peek();
        auto expression = std::make_unique<Expression>();
        if (token.type == Token::Type::literal) {
            ++m_next;
            expression->op = Op::literal;
            expression->literal = token.text;
            return expression;
        }
        if (token.type == Token::Type::number) {
            ++m_next;
            expression->op = Op::number;
            expression->number = token.number;
            return expression;
        }
        if (accept("(")) {
            std::unique_ptr<Expression> inner = orExpression();
            if (!inner || !accept(")"))
                return nullptr;
            return inner;
        }
        if (token.type != Token::Type::function)
            return nullptr;
        static const QHash<QByteArray, Function> functions{{"last", Function::last},
            {"position", Function::position}, {"count", Function::count}, {"local-name", Function::localName},
            {"name", Function::name}, {"string", Function::string}, {"concat", Function::concat},
            {"starts-with", Function::startsWith}, {"contains", Function::contains},
            {"substring-before", Function::substringBefore}, {"substring-after", Function::substringAfter},
            {"substring", Function::substring}, {"string-length", Function::stringLength},
            {"normalize-space", Function::normalizeSpace}, {"translate", Function::translate},
            {"boolean", Function::boolean}, {"not", Function::notFunction}, {"true", Function::trueFunction},
            {"false", Function::falseFunction}, {"number", Function::number}, {"sum", Function::sum},
            {"floor", Function::floor}, {"ceiling", Function::ceiling}, {"round", Function::round}};
        // Only the name is checked here. The number and kinds of arguments are checked by
        // Evaluator::call(), so "count()" compiles and fails when it is run.
        const auto found = functions.constFind(token.text);
        if (found == functions.constEnd())
            return nullptr;
        ++m_next;
        if (!accept("("))
            return nullptr;
        expression->op = Op::function;
        expression->function = *found;
        // The argument list may be empty. Otherwise each argument is a full expression, and a
        // comma promises another, so "f(a,)" is refused.
        if (!accept(")")) {
            do {
                std::unique_ptr<Expression> argument = orExpression();
                if (!argument)
                    return nullptr;
                expression->operands.push_back(std::move(argument));
            } while (accept(","));
            if (!accept(")"))
                return nullptr;
        }
        return expression;
    }

    std::vector<Token> m_tokens;
    size_t m_next = 0;
};

// ---------------------------------------------------------------- analysis

bool usesPosition(const Expression &expression)
{
    if (expression.op == Op::function
        && (expression.function == Function::last || expression.function == Function::position))
        return true;
    // Only the filter of a path is evaluated in the outer context; its steps and predicates set up
    // places of their own. So "[a[last()]]" does not depend on where the outer node stands, and
    // the search does not go into them.
    if (expression.op == Op::path)
        return expression.filter && usesPosition(*expression.filter);
    return std::any_of(expression.operands.begin(), expression.operands.end(),
        [](const auto &operand) { return usesPosition(*operand); });
}

// Whether the result is sure to be a number, judged by the operator or function alone. A numeric
// predicate is compared with the node's place, so "[count(a)]" is positional even though it never
// mentions position().
bool isNumeric(const Expression &expression)
{
    switch (expression.op) {
    case Op::number:
    case Op::add:
    case Op::sub:
    case Op::mul:
    case Op::div:
    case Op::mod:
    case Op::negate:
        return true;
    case Op::function:
        switch (expression.function) {
        case Function::last:
        case Function::position:
        case Function::count:
        case Function::stringLength:
        case Function::number:
        case Function::sum:
        case Function::floor:
        case Function::ceiling:
        case Function::round:
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

// Whether a predicate's outcome depends on where a node stands among the others.
bool isPositional(const Expression &predicate)
{
    return isNumeric(predicate) || usesPosition(predicate);
}

bool isPositionCall(const Expression &expression)
{
    return expression.op == Op::function && expression.function == Function::position
        && expression.operands.empty();
}

// "[3]", "[position() <= 20]", "[position() < 4]", "[position() = 2]": no
// node past that place can be chosen.
qsizetype limitOf(const Expression &predicate)
{
    // Places start at 1, so a number below 1 chooses nothing. A fraction is rounded down to a
    // limit, "[2.5]" to 2, and the predicate itself then rejects both nodes.
    if (predicate.op == Op::number)
        return predicate.number >= 1 ? qsizetype(predicate.number) : 0;
    if ((predicate.op == Op::le || predicate.op == Op::lt || predicate.op == Op::eq) && isPositionCall(*predicate.operands[0])
        && predicate.operands[1]->op == Op::number) {
        const double bound = std::floor(predicate.operands[1]->number);
        // "position() < 4" stops at 3, but "position() < 4.5" still admits 4, so one is taken off
        // only when the bound is whole. For "=" and "<=" the bound itself is the last place.
        const double last = predicate.op == Op::lt && bound == predicate.operands[1]->number ? bound - 1 : bound;
        // The cap keeps the conversion to qsizetype in range for very large bounds. A negative
        // last place, as from "position() < 0", becomes a limit of 0, since -1 would mean no
        // limit.
        return last < 0 ? 0 : qsizetype(std::min(last, 1e12));
    }
    // No limit could be read from the predicate. That is not an error: collect() then walks the
    // whole axis.
    return -1;
}

void optimize(Expression &expression);

void optimizeSteps(std::vector<Step> &steps)
{
    for (Step &step : steps) {
        for (auto &predicate : step.predicates)
            optimize(*predicate);
    }
    // "//x" is "descendant-or-self::node()/child::x", which would list every
    // node of the page first; unless a predicate counts places among
    // siblings, it is the same as "descendant::x".
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        Step &all = steps[i];
        Step &next = steps[i + 1];
        // Only the exact form that "//" expands to may be dropped. With another test or with
        // predicates the step chooses nodes, and leaving it out would change the result.
        if (all.axis != Axis::descendantOrSelf || all.test != Test::node || !all.predicates.empty())
            continue;
        // Any positional predicate blocks the change, not just the first. "//x[1]" means the first
        // x under each parent, while "descendant::x[1]" would be the first x in the whole subtree.
        const bool positional = std::any_of(next.predicates.begin(), next.predicates.end(),
            [](const auto &predicate) { return isPositional(*predicate); });
        if (positional)
            continue;
        // The other axes keep their "//" step, and path() then handles the pair through
        // applyUnderEach(). For descendant nothing needs to change, as it already reaches all that
        // the dropped step would add.
        if (next.axis == Axis::child)
            next.axis = Axis::descendant;
        else if (next.axis == Axis::attribute)
            next.axis = Axis::descendantOrSelfAttribute;
        else if (next.axis == Axis::descendant)
            next.axis = Axis::descendant;
        else
            continue;
        // The merged step moves to place i and the loop goes on after it. "//x//y" starts as four
        // steps; the first pass merges to descendant::x, "//", y, and the second leaves
        // descendant::x, descendant::y.
        steps.erase(steps.begin() + qsizetype(i));
    }
    for (Step &step : steps) {
        if (!step.predicates.empty()) {
            // limitOf() gives a limit only for numbers and for comparisons with position(), and
            // both are positional. So a step never has a limit and a streamed first predicate
            // together.
            step.limit = limitOf(*step.predicates.front());
            step.streamsFirstPredicate = !isPositional(*step.predicates.front());
        }
    }
}

// Goes through every nested expression, so that paths inside predicates, arguments and filters get
// the same rewriting. It must finish before the expression is shared, because evaluation treats
// the tree as constant.
void optimize(Expression &expression)
{
    for (auto &operand : expression.operands)
        optimize(*operand);
    if (expression.filter)
        optimize(*expression.filter);
    for (auto &predicate : expression.filterPredicates)
        optimize(*predicate);
    optimizeSteps(expression.steps);
}

// ---------------------------------------------------------------- values

struct Value {
    enum class Type { nodes, string, number, boolean } type = Type::nodes;
    std::vector<NodeRef> nodes;
    QByteArray string;
    double number = 0;
    bool boolean = false;

    static Value ofString(QByteArray text)
    {
        Value value;
        value.type = Type::string;
        value.string = std::move(text);
        return value;
    }
    static Value ofNumber(double number)
    {
        Value value;
        value.type = Type::number;
        value.number = number;
        return value;
    }
    static Value ofBoolean(bool boolean)
    {
        Value value;
        value.type = Type::boolean;
        value.boolean = boolean;
        return value;
    }
};

// Accepts blanks around an optional minus, digits and one point, with at least one digit. Anything
// else gives NaN: " -.5 " is -0.5, while "", "+1" and "1e3" are not numbers.
double numberFrom(QByteArrayView text)
{
    qsizetype i = 0;
    qsizetype size = text.size();
    while (i < size && isBlank(text[i]))
        ++i;
    while (size > i && isBlank(text[size - 1]))
        --size;
    const QByteArrayView core = text.sliced(i, size - i);
    qsizetype j = 0;
    if (j < core.size() && core[j] == '-')
        ++j;
    qsizetype digits = 0;
    while (j < core.size() && std::isdigit(uchar(core[j])))
        ++j, ++digits;
    if (j < core.size() && core[j] == '.') {
        ++j;
        while (j < core.size() && std::isdigit(uchar(core[j])))
            ++j, ++digits;
    }
    if (digits == 0 || j != core.size())
        return std::numeric_limits<double>::quiet_NaN();
    return core.toByteArray().toDouble();
}

// As libxml2 writes numbers: whole ones within int as integers, others with
// 15 digits after the first of the integer part, large and tiny ones with an
// exponent; no trailing zeros.
QByteArray numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // The range tests come first because converting a double outside the range of int is
    // undefined. Negative zero also passes here and is written as "0".
    if (number > std::numeric_limits<int>::min() && number < std::numeric_limits<int>::max()
        && number == double(int(number)))
        return QByteArray::number(int(number));
    const double magnitude = std::fabs(number);
    QByteArray text;
    qsizetype exponent = -1;
    if (magnitude >= 1e-5 && magnitude <= 1e9) {
        // For 12.5 the logarithm is about 1.09, so integerPlace is 1 and 13 decimals are printed,
        // "12.5000000000000"; the code below trims this to "12.5".
        const int integerPlace = int(std::log10(magnitude));
        const int fractionPlace = integerPlace > 0 ? 15 - integerPlace - 1 : 15 - integerPlace;
        text = QByteArray::number(number, 'f', fractionPlace);
    } else {
        text = QByteArray::number(number, 'e', 14);
        exponent = text.indexOf('e');
    }
    // Zeros are cut from the digits only, up to the exponent if there is one:
    // "1.00000000000000e+10" becomes "1e+10". A point left bare goes too.
    const qsizetype end = exponent < 0 ? text.size() : exponent;
    qsizetype cut = end;
    while (cut > 0 && text[cut - 1] == '0')
        --cut;
    if (cut > 0 && text[cut - 1] == '.')
        --cut;
    // Only zeros after a decimal point may be dropped; without this check the zeros of a whole
    // number would be cut away as well.
    if (text.lastIndexOf('.', end - 1) >= 0)
        text.remove(cut, end - cut);
    return text;
}

QByteArray normalized(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    // A blank is only remembered and is written when another character follows. This drops blanks
    // at both ends and joins runs into one: "  a  b " becomes "a b".
    bool space = false;
    for (const char c : text) {
        if (isBlank(c)) {
            space = !out.isEmpty();
            continue;
        }
        if (space)
            out.append(' ');
        space = false;
        out.append(c);
    }
    return out;
}

qsizetype codePoints(QByteArrayView text)
{
    qsizetype count = 0;
    // Counts the bytes that begin a character; in UTF-8 the others have the form 10xxxxxx. A
    // letter stored in two bytes therefore counts once.
    for (const char c : text)
        count += (uchar(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// What an expression is evaluated against: a node, its place counted from 1, and the number of
// nodes in the list being filtered. position() and last() read the two numbers.
struct Context {
    NodeRef node;
    qsizetype position;
    qsizetype size;
};

class Evaluator
{
public:
    explicit Evaluator(const HtmlTree &tree) : m_tree(tree) {}

    // Must be asked after evaluating, because a failed run still returns a Value, the boolean
    // false, which can't be told from a real result.
    bool failed() const { return m_failed; }

    Value evaluate(const Expression &expression, const Context &context)
    {
        switch (expression.op) {
        case Op::literal:
            return Value::ofString(expression.literal);
        case Op::number:
            return Value::ofNumber(expression.number);
        case Op::orOp:
            // The right side is evaluated only if the left does not settle the result, so an error
            // in it can go unseen: "true() or count('x')" is true, although count('x') by itself
            // fails.
            return Value::ofBoolean(truth(*expression.operands[0], context) || truth(*expression.operands[1], context));
        case Op::andOp:
            return Value::ofBoolean(truth(*expression.operands[0], context) && truth(*expression.operands[1], context));
        case Op::eq:
        case Op::ne:
        case Op::lt:
        case Op::le:
        case Op::gt:
        case Op::ge:
            return Value::ofBoolean(compare(expression.op, evaluate(*expression.operands[0], context),
                evaluate(*expression.operands[1], context)));
        case Op::add:
        case Op::sub:
        case Op::mul:
        case Op::div:
        case Op::mod:
            return Value::ofNumber(arithmetic(expression.op, number(evaluate(*expression.operands[0], context)),
                number(evaluate(*expression.operands[1], context))));
        case Op::negate:
            return Value::ofNumber(-number(evaluate(*expression.operands[0], context)));
        case Op::unionOp: {
            Value left = evaluate(*expression.operands[0], context);
            Value right = evaluate(*expression.operands[1], context);
            if (left.type != Value::Type::nodes || right.type != Value::Type::nodes)
                return fail();
            // Joined and sorted again, so a node found by both sides appears once and the order is
            // that of the document, not that of the operands.
            left.nodes.insert(left.nodes.end(), right.nodes.begin(), right.nodes.end());
            sortNodes(left.nodes);
            return left;
        }
        case Op::path: {
            Value value;
            value.nodes = path(expression, context);
            return value;
        }
        case Op::function:
            return call(expression, context);
        }
        return fail();
    }

    bool truth(const Expression &expression, const Context &context) { return boolean(evaluate(expression, context)); }

    QByteArray string(const Value &value)
    {
        switch (value.type) {
        case Value::Type::nodes:
            // A node list stands for the text of its first node in document order, and an empty
            // list for the empty string.
            return value.nodes.empty() ? QByteArray() : m_tree.stringValue(value.nodes.front());
        case Value::Type::string:
            return value.string;
        case Value::Type::number:
            return numberText(value.number);
        case Value::Type::boolean:
            return value.boolean ? "true" : "false";
        }
        return {};
    }

private:
    // Sets the flag for the rest of the run and returns a value that callers may pass on. The
    // loops test m_failed to stop early; nothing resets it, since an Evaluator serves one run.
    Value fail()
    {
        m_failed = true;
        return Value::ofBoolean(false);
    }

    // A string is true when it has any character, so the string "0" or "false" is true while the
    // number 0 is false. A node list is true when it is not empty, whatever the nodes contain.
    static bool boolean(const Value &value)
    {
        switch (value.type) {
        case Value::Type::nodes:
            return !value.nodes.empty();
        case Value::Type::string:
            return !value.string.isEmpty();
        case Value::Type::number:
            return value.number != 0 && !std::isnan(value.number);
        case Value::Type::boolean:
            return value.boolean;
        }
        return false;
    }

    double number(const Value &value)
    {
        switch (value.type) {
        case Value::Type::number:
            return value.number;
        case Value::Type::boolean:
            return value.boolean ? 1 : 0;
        default:
            // Node lists go by way of the text of their first node, so an empty list gives NaN and
            // not 0.
            return numberFrom(string(value));
        }
    }

    static double arithmetic(Op op, double left, double right)
    {
        switch (op) {
        case Op::add:
            return left + right;
        case Op::sub:
            return left - right;
        case Op::mul:
            return left * right;
        case Op::div:
            // Floating-point division, so dividing by zero gives an infinity or NaN and is not a
            // failure.
            return left / right;
        default:
            // The remainder takes the sign of the left side: -5 mod 2 is -1 and 5 mod -2 is 1.
            return std::fmod(left, right);
        }
    }

    static bool compareNumbers(Op op, double left, double right)
    {
        switch (op) {
        case Op::eq:
            return left == right;
        case Op::ne:
            return left != right;
        case Op::lt:
            return left < right;
        case Op::le:
            return left <= right;
        case Op::gt:
            return left > right;
        default:
            return left >= right;
        }
    }

    static bool isEquality(Op op) { return op == Op::eq || op == Op::ne; }

    // Compares two values that are not node lists. For "=" and "!=" a boolean on either side
    // decides first, then a number, and only two strings are compared as text; the order
    // comparisons always use numbers.
    bool compareAtoms(Op op, const Value &left, const Value &right)
    {
        if (!isEquality(op))
            return compareNumbers(op, number(left), number(right));
        if (left.type == Value::Type::boolean || right.type == Value::Type::boolean)
            return (boolean(left) == boolean(right)) == (op == Op::eq);
        if (left.type == Value::Type::number || right.type == Value::Type::number)
            return compareNumbers(op, number(left), number(right));
        return (string(left) == string(right)) == (op == Op::eq);
    }

    // Turns the operator round when the node list stands on the right: "3 < //x" is tested as "//x
    // > 3". Equality reads the same both ways.
    static Op mirrored(Op op)
    {
        switch (op) {
        case Op::lt:
            return Op::gt;
        case Op::le:
            return Op::ge;
        case Op::gt:
            return Op::lt;
        case Op::ge:
            return Op::le;
        default:
            return op;
        }
    }

    // With node lists a comparison holds if any node, or any pair of nodes, satisfies it. For
    // nodes with the texts "a" and "b" both "= 'a'" and "!= 'a'" are true, so "!=" must not be
    // written as the negation of "=". An empty list makes it false, except against a boolean.
    bool compare(Op op, const Value &left, const Value &right)
    {
        const bool leftNodes = left.type == Value::Type::nodes;
        const bool rightNodes = right.type == Value::Type::nodes;
        if (leftNodes && rightNodes) {
            // The texts of the right side are read once up front, because the inner loop goes over
            // them again for each node on the left.
            std::vector<QByteArray> rightStrings;
            rightStrings.reserve(right.nodes.size());
            for (const NodeRef node : right.nodes)
                rightStrings.push_back(m_tree.stringValue(node));
            for (const NodeRef node : left.nodes) {
                const QByteArray text = m_tree.stringValue(node);
                for (const QByteArray &other : rightStrings) {
                    if (isEquality(op) ? (text == other) == (op == Op::eq)
                                       : compareNumbers(op, numberFrom(text), numberFrom(other)))
                        return true;
                }
            }
            return false;
        }
        if (!leftNodes && !rightNodes)
            return compareAtoms(op, left, right);
        const Value &nodes = leftNodes ? left : right;
        const Value &other = leftNodes ? right : left;
        const Op oriented = leftNodes ? op : mirrored(op);
        // Against a boolean the list counts as one value, empty or not, and its nodes are not
        // tried one by one.
        if (other.type == Value::Type::boolean)
            return compareAtoms(oriented, Value::ofBoolean(boolean(nodes)), other);
        for (const NodeRef node : nodes.nodes) {
            const QByteArray text = m_tree.stringValue(node);
            const bool holds = other.type == Value::Type::number || !isEquality(oriented)
                ? compareNumbers(oriented, numberFrom(text), number(other))
                : (text == other.string) == (oriented == Op::eq);
            if (holds)
                return true;
        }
        return false;
    }

    static void sortNodes(std::vector<NodeRef> &nodes)
    {
        // Most lists arrive in order, and one pass then avoids the sort. Being sorted is not
        // enough, since equal neighbours also have to be removed.
        if (std::is_sorted(nodes.begin(), nodes.end()) && std::adjacent_find(nodes.begin(), nodes.end()) == nodes.end())
            return;
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    }

    std::vector<NodeRef> path(const Expression &expression, const Context &context)
    {
        std::vector<NodeRef> nodes;
        if (expression.filter) {
            Value start = evaluate(*expression.filter, context);
            if (start.type != Value::Type::nodes) {
                // A filter that has predicates or steps after it must give nodes; "'x'[1]"
                // compiles but ends up here.
                fail();
                return {};
            }
            nodes = std::move(start.nodes);
            for (const auto &predicate : expression.filterPredicates)
                filter(nodes, *predicate);
        } else if (expression.absolute) {
            // Index 0 is the root of the tree, so an absolute path ignores which node the context
            // holds.
            nodes.push_back(HtmlTree::refOf(0));
        } else {
            nodes.push_back(context.node);
        }
        const std::vector<Step> &steps = expression.steps;
        // Each step takes the list that the one before it left. An empty list can't grow again, so
        // the remaining steps are skipped.
        for (size_t i = 0; i < steps.size() && !nodes.empty() && !m_failed; ++i) {
            if (isAnyDescendantOrSelf(steps[i]) && i + 1 < steps.size()) {
                // The "//" step and the one after it are done together, hence the extra increment.
                // As the last step it has nothing to pair with and goes through apply().
                nodes = applyUnderEach(steps[i + 1], nodes);
                ++i;
            } else {
                nodes = apply(steps[i], nodes);
            }
        }
        return nodes;
    }

    static bool isAnyDescendantOrSelf(const Step &step)
    {
        return step.axis == Axis::descendantOrSelf && step.test == Test::node && step.predicates.empty();
    }

    // "//x[1]": the step after "//" from every node of the subtrees, one at a
    // time, without listing all their nodes first.
    std::vector<NodeRef> applyUnderEach(const Step &step, const std::vector<NodeRef> &from)
    {
        std::vector<NodeRef> result;
        // A list with one node, reused for each call, so that apply() counts places anew under
        // every single node.
        std::vector<NodeRef> one(1);
        for (const NodeRef node : from) {
            const Index start = HtmlTree::indexOf(node);
            // An attribute has no subtree: its range is left empty and it is handled by the branch
            // below, as its own only member.
            const Index stop = HtmlTree::isAttributeRef(node) ? start : m_tree.end(start);
            if (HtmlTree::isAttributeRef(node)) {
                one[0] = node;
                const std::vector<NodeRef> found = apply(step, one);
                result.insert(result.end(), found.begin(), found.end());
            }
            for (Index i = start; i < stop && !m_failed; ++i) {
                // Only elements and the document have children or attributes.
                const bool holds = m_tree.isElement(i) || m_tree.kind(i) == HtmlTree::Kind::document;
                if (!holds && (step.axis == Axis::child || step.axis == Axis::attribute))
                    continue;
                one[0] = HtmlTree::refOf(i);
                const std::vector<NodeRef> found = apply(step, one);
                result.insert(result.end(), found.begin(), found.end());
            }
        }
        // Needed even with a single starting node, because steps such as ".." from neighbouring
        // nodes meet in the same result, and nested starting nodes cover the same subtree twice.
        sortNodes(result);
        return result;
    }

    void filter(std::vector<NodeRef> &nodes, const Expression &predicate)
    {
        const qsizetype size = qsizetype(nodes.size());
        qsizetype kept = 0;
        for (qsizetype i = 0; i < size; ++i) {
            // Places and size refer to the list as it was before this predicate. In "[2][1]" the
            // first predicate leaves one node, which then has place 1 and passes the second.
            const Value value = evaluate(predicate, Context{nodes[size_t(i)], i + 1, size});
            const bool keep = value.type == Value::Type::number ? value.number == double(i + 1) : boolean(value);
            // Survivors move to the front of the same vector. kept never gets ahead of i, so no
            // node is overwritten before it has been tested.
            if (keep)
                nodes[size_t(kept++)] = nodes[size_t(i)];
        }
        nodes.resize(size_t(kept));
    }

    std::vector<NodeRef> apply(const Step &step, const std::vector<NodeRef> &from)
    {
        std::vector<NodeRef> result;
        std::vector<NodeRef> candidates;
        std::optional<quint32> nameId;
        if (step.test == Test::name) {
            nameId = m_tree.knownName(QByteArrayView(step.name));
            // A name this tree does not know can't match any of its nodes, so the step is empty
            // without walking the axis.
            if (!nameId)
                return result;
        }
        for (const NodeRef node : from) {
            // Cleared for each starting node, since predicates count places per starting node and
            // not over the joined result.
            candidates.clear();
            collect(step, node, nameId ? *nameId : 0, candidates);
            // A streamed first predicate has already been applied by collect(), so filtering
            // begins with the second.
            for (size_t p = step.streamsFirstPredicate ? 1 : 0; p < step.predicates.size(); ++p) {
                if (candidates.empty() || m_failed)
                    break;
                filter(candidates, *step.predicates[p]);
            }
            // Only after the predicates, which have to see the axis's own order: "ancestor::x[1]"
            // is the nearest x, and once turned round it would be the outermost.
            if (isReverse(step.axis))
                std::reverse(candidates.begin(), candidates.end());
            // One starting node gives each node at most once and by now in document order, so its
            // list can be taken over without copying or sorting.
            if (result.empty() && from.size() == 1)
                result.swap(candidates);
            else
                result.insert(result.end(), candidates.begin(), candidates.end());
        }
        // Several starting nodes may reach the same nodes, as two siblings reach the same
        // ancestors, so order and uniqueness have to be restored.
        if (from.size() > 1)
            sortNodes(result);
        return result;
    }

    bool passes(const Step &step, quint32 nameId, Index index) const
    {
        switch (step.test) {
        case Test::element:
            return m_tree.isElement(index);
        case Test::name:
            return m_tree.isElement(index) && m_tree.nameId(index) == nameId;
        case Test::text:
            return m_tree.isText(index);
        case Test::node:
            return true;
        case Test::nothing:
            return false;
        }
        return false;
    }

    // On the attribute axis "*" stands for any attribute, so Test::element passes here, although
    // passes() takes it to mean an element. text() never matches an attribute.
    bool attributePasses(const Step &step, quint32 nameId, Index attribute) const
    {
        switch (step.test) {
        case Test::element:
        case Test::node:
            return true;
        case Test::name:
            return m_tree.attributeNameId(attribute) == nameId;
        default:
            return false;
        }
    }

    // The nodes on the step's axis from `node`, in the axis's own order,
    // that pass its node test; no more than the step's limit.
    // Whether a node passes a predicate that does not depend on its place.
    bool accepted(const Expression &predicate, NodeRef node)
    {
        // The place 1 of 1 is only a filler. This is called just for predicates that
        // optimizeSteps() found not to be positional, so nothing in them reads it.
        const Value value = evaluate(predicate, Context{node, 1, 1});
        return value.type == Value::Type::number ? value.number == 1 : boolean(value);
    }

    // Appends to out and expects it empty, because the limit is checked against its whole size.
    // Streaming the first predicate keeps out small, and a limit ends the walk early:
    // "following::x[1]" stops at the first x.
    void collect(const Step &step, NodeRef node, quint32 nameId, std::vector<NodeRef> &out)
    {
        const size_t limit = step.limit < 0 ? std::numeric_limits<size_t>::max() : size_t(step.limit);
        if (limit == 0)
            return;
        // A first predicate that ignores places is tried as nodes come, so
        // "//*[self::p]" never lists every element of the page.
        const Expression *first = step.streamsFirstPredicate ? step.predicates.front().get() : nullptr;
        // Returns whether the walk should go on. Only nodes that pass the test, and the streamed
        // predicate if there is one, count towards the limit.
        auto add = [&](Index index) {
            if (passes(step, nameId, index) && (!first || accepted(*first, HtmlTree::refOf(index))))
                out.push_back(HtmlTree::refOf(index));
            return out.size() < limit;
        };
        auto addAttributes = [&](Index element) {
            const Index firstAttribute = m_tree.firstAttribute(element);
            const quint32 count = m_tree.attributeCount(element);
            for (quint32 k = 0; k < count; ++k) {
                // The low 32 bits hold the attribute's place in its element plus one; the plus one
                // keeps the first attribute apart from the element's own reference. call() takes
                // it off again to find the name.
                const NodeRef ref = HtmlTree::refOf(element) | (k + 1);
                if (attributePasses(step, nameId, firstAttribute + k) && (!first || accepted(*first, ref))) {
                    out.push_back(ref);
                    if (out.size() >= limit)
                        return false;
                }
            }
            // True here means that the limit is not reached yet, so descendantOrSelfAttribute goes
            // on with the next element.
            return true;
        };
        const Index index = HtmlTree::indexOf(node);
        if (HtmlTree::isAttributeRef(node)) {
            // The attribute itself, on the axes that hold their own node.
            const bool self = step.axis == Axis::self || step.axis == Axis::descendantOrSelf
                || step.axis == Axis::ancestorOrSelf;
            // Only node() finds the attribute itself. "*" and names mean elements on these axes,
            // so "self::x" from an attribute named x finds nothing.
            if (self && step.test == Test::node && (!first || accepted(*first, node))) {
                out.push_back(node);
                if (out.size() >= limit)
                    return;
            }
            collectFromAttribute(step, node, add);
            return;
        }
        switch (step.axis) {
        case Axis::child:
            for (Index child = m_tree.firstChild(index); child != HtmlTree::none; child = m_tree.nextSibling(child)) {
                if (!add(child))
                    return;
            }
            return;
        case Axis::descendant:
        case Axis::descendantOrSelf: {
            // A subtree is the unbroken run of indexes from the node up to, but not including,
            // end(). A plain loop therefore visits it in document order without following links.
            const Index stop = m_tree.end(index);
            for (Index i = step.axis == Axis::descendant ? index + 1 : index; i < stop; ++i) {
                if (!add(i))
                    return;
            }
            return;
        }
        case Axis::self:
            add(index);
            return;
        case Axis::parent:
            if (m_tree.parent(index) != HtmlTree::none)
                add(m_tree.parent(index));
            return;
        case Axis::ancestor:
        case Axis::ancestorOrSelf:
            for (Index above = step.axis == Axis::ancestor ? m_tree.parent(index) : index; above != HtmlTree::none;
                 above = m_tree.parent(above)) {
                if (!add(above))
                    return;
            }
            return;
        case Axis::following:
            // What follows starts where the subtree ends, which leaves out the node's own
            // descendants; its ancestors have smaller indexes and are not met.
            for (Index i = m_tree.end(index); i < m_tree.size(); ++i) {
                if (!add(i))
                    return;
            }
            return;
        case Axis::followingSibling:
            for (Index next = m_tree.nextSibling(index); next != HtmlTree::none; next = m_tree.nextSibling(next)) {
                if (!add(next))
                    return;
            }
            return;
        case Axis::precedingSibling:
            for (Index before = m_tree.previousSibling(index); before != HtmlTree::none;
                 before = m_tree.previousSibling(before)) {
                if (!add(before))
                    return;
            }
            return;
        case Axis::preceding:
            collectPreceding(index, add);
            return;
        case Axis::attribute:
            if (m_tree.isElement(index))
                addAttributes(index);
            return;
        case Axis::descendantOrSelfAttribute: {
            const Index stop = m_tree.end(index);
            for (Index i = index; i < stop; ++i) {
                if (m_tree.isElement(i) && m_tree.attributeCount(i) > 0 && !addAttributes(i))
                    return;
            }
            return;
        }
        }
    }

    // Walks the indexes downwards, which gives the nearest node first, and leaves out ancestors,
    // since they contain the node instead of preceding it. Ancestors are met from the innermost
    // outwards, so remembering the next one is enough. The loop ends at index 1 and never yields
    // the root.
    template<typename Add>
    void collectPreceding(Index index, Add &add) const
    {
        Index ancestor = m_tree.parent(index);
        for (Index i = index; i-- > 1;) {
            if (i == ancestor) {
                ancestor = m_tree.parent(ancestor);
                continue;
            }
            if (!add(i))
                return;
        }
    }

    // An attribute's axes reach its element and what lies around it, never
    // other attributes; following and preceding are its element's.
    template<typename Add>
    void collectFromAttribute(const Step &step, NodeRef node, Add &add) const
    {
        // Here only parent, ancestor, following and preceding lead anywhere; the attribute itself
        // has already been added by collect(). For ancestor-or-self that order matters, as the
        // attribute must come before its element to be the nearest.
        const Index owner = HtmlTree::indexOf(node);
        switch (step.axis) {
        case Axis::parent:
            add(owner);
            return;
        case Axis::ancestor:
        case Axis::ancestorOrSelf:
            for (Index above = owner; above != HtmlTree::none; above = m_tree.parent(above)) {
                if (!add(above))
                    return;
            }
            return;
        case Axis::following:
            // libxml2 starts after the element's end, leaving out its children.
            for (Index i = m_tree.end(owner); i < m_tree.size(); ++i) {
                if (!add(i))
                    return;
            }
            return;
        case Axis::preceding:
            collectPreceding(owner, add);
            return;
        default:
            return;
        }
    }

    // The text of an optional argument, or of the context node when it is left out, so
    // "string-length()" measures the node being tested.
    QByteArray argumentString(const Expression &call, size_t at, const Context &context)
    {
        if (at < call.operands.size())
            return string(evaluate(*call.operands[at], context));
        return m_tree.stringValue(context.node);
    }

    Value call(const Expression &expression, const Context &context)
    {
        // Arguments are evaluated only when a case asks for them, and in the context of the call,
        // so position() inside an argument still means the place of the outer node. A wrong number
        // or kind of argument fails the whole run.
        const auto &arguments = expression.operands;
        auto argument = [&](size_t at) { return evaluate(*arguments[at], context); };
        auto needs = [&](size_t least, size_t most) { return arguments.size() >= least && arguments.size() <= most; };
        switch (expression.function) {
        case Function::last:
            return Value::ofNumber(double(context.size));
        case Function::position:
            return Value::ofNumber(double(context.position));
        case Function::count: {
            if (!needs(1, 1))
                return fail();
            const Value nodes = argument(0);
            if (nodes.type != Value::Type::nodes)
                return fail();
            return Value::ofNumber(double(nodes.nodes.size()));
        }
        case Function::localName:
        case Function::name: {
            if (!needs(0, 1))
                return fail();
            NodeRef node = context.node;
            if (!arguments.empty()) {
                const Value nodes = argument(0);
                if (nodes.type != Value::Type::nodes)
                    return fail();
                // An empty list gives an empty name and is not a failure, so a predicate that asks
                // for the name of a missing child is just false when compared with a real name.
                if (nodes.nodes.empty())
                    return Value::ofString({});
                node = nodes.nodes.front();
            }
            const Index index = HtmlTree::indexOf(node);
            if (HtmlTree::isAttributeRef(node))
                return Value::ofString(
                    m_tree.attributeName(m_tree.firstAttribute(index) + quint32(node & 0xFFFF'FFFFu) - 1).toByteArray());
            return Value::ofString(m_tree.name(index).toByteArray());
        }
        case Function::string:
            if (!needs(0, 1))
                return fail();
            return Value::ofString(argumentString(expression, 0, context));
        case Function::concat: {
            if (arguments.size() < 2)
                return fail();
            QByteArray out;
            for (size_t i = 0; i < arguments.size(); ++i)
                out += string(argument(i));
            return Value::ofString(out);
        }
        case Function::startsWith:
        case Function::contains:
        case Function::substringBefore:
        case Function::substringAfter: {
            if (!needs(2, 2))
                return fail();
            const QByteArray text = string(argument(0));
            const QByteArray part = string(argument(1));
            if (expression.function == Function::startsWith)
                return Value::ofBoolean(text.startsWith(part));
            if (expression.function == Function::contains)
                return Value::ofBoolean(text.contains(part));
            // Without a match both functions give the empty string. For "a=b" and "=" they give
            // "a" and "b"; an empty part is found at 0, so substring-after returns the whole text.
            const qsizetype at = text.indexOf(part);
            if (at < 0)
                return Value::ofString({});
            return Value::ofString(
                expression.function == Function::substringBefore ? text.left(at) : text.mid(at + part.size()));
        }
        case Function::substring: {
            if (!needs(2, 3))
                return fail();
            const QByteArray text = string(argument(0));
            const double start = std::round(number(argument(1)));
            const double length = arguments.size() > 2 ? std::round(number(argument(2)))
                                                       : std::numeric_limits<double>::infinity();
            // Places count characters, from 1; the text is UTF-8.
            qsizetype from = -1;
            qsizetype to = text.size();
            double place = 0;
            // from and to are byte offsets, while place counts only the bytes that begin a
            // character. For substring('12345', 2, 3) the places 2, 3 and 4 are inside, and the
            // loop ends at place 5 with "234".
            for (qsizetype i = 0; i < text.size(); ++i) {
                if ((uchar(text[i]) & 0xC0) == 0x80)
                    continue;
                ++place;
                // A NaN in either bound makes this false for every place, so the result is empty.
                // A start below 1 uses up length: (0, 3) gives only places 1 and 2.
                const bool inside = place >= start && place < start + length;
                if (inside && from < 0)
                    from = i;
                if (!inside && from >= 0) {
                    to = i;
                    break;
                }
            }
            return Value::ofString(from < 0 ? QByteArray() : text.mid(from, to - from));
        }
        case Function::stringLength:
            if (!needs(0, 1))
                return fail();
            return Value::ofNumber(double(codePoints(argumentString(expression, 0, context))));
        case Function::normalizeSpace:
            if (!needs(0, 1))
                return fail();
            return Value::ofString(normalized(argumentString(expression, 0, context)));
        case Function::translate: {
            if (!needs(3, 3))
                return fail();
            return Value::ofString(translated(string(argument(0)), string(argument(1)), string(argument(2))));
        }
        case Function::boolean:
            if (!needs(1, 1))
                return fail();
            return Value::ofBoolean(boolean(argument(0)));
        case Function::notFunction:
            if (!needs(1, 1))
                return fail();
            return Value::ofBoolean(!boolean(argument(0)));
        case Function::trueFunction:
            return Value::ofBoolean(true);
        case Function::falseFunction:
            return Value::ofBoolean(false);
        case Function::number:
            if (!needs(0, 1))
                return fail();
            return Value::ofNumber(arguments.empty() ? numberFrom(m_tree.stringValue(context.node)) : number(argument(0)));
        case Function::sum: {
            if (!needs(1, 1))
                return fail();
            const Value nodes = argument(0);
            if (nodes.type != Value::Type::nodes)
                return fail();
            double total = 0;
            // One node without a readable number turns the total into NaN. An empty list sums to
            // 0.
            for (const NodeRef node : nodes.nodes)
                total += numberFrom(m_tree.stringValue(node));
            return Value::ofNumber(total);
        }
        case Function::floor:
        case Function::ceiling:
        case Function::round: {
            if (!needs(1, 1))
                return fail();
            const double value = number(argument(0));
            if (expression.function == Function::floor)
                return Value::ofNumber(std::floor(value));
            if (expression.function == Function::ceiling)
                return Value::ofNumber(std::ceil(value));
            // Halves go up, so 2.5 gives 3 and -2.5 gives -2, where std::round would give -3. NaN
            // and the infinities are returned unchanged.
            return Value::ofNumber(std::isfinite(value) ? std::floor(value + 0.5) : value);
        }
        }
        return fail();
    }

    // Characters found in from are replaced by the one at the same place in to, or dropped if to
    // is shorter; the first occurrence in from counts. With from "abc" and to "AB", "bark" becomes
    // "BArk" and "cab" becomes "AB".
    static QByteArray translated(const QByteArray &text, const QByteArray &from, const QByteArray &to)
    {
        const auto isAscii = [](const QByteArray &bytes) {
            return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        };
        if (isAscii(from) && isAscii(to)) {
            // ASCII never stands inside a longer UTF-8 sequence, so bytes will do.
            QByteArray out;
            out.reserve(text.size());
            for (const char c : text) {
                const qsizetype at = from.indexOf(c);
                if (at < 0)
                    out.append(c);
                else if (at < to.size())
                    out.append(to[at]);
            }
            return out;
        }
        // With longer characters the places in from and to have to be counted in code points; by
        // bytes, or by UTF-16 units for characters outside the basic plane, the two strings would
        // get out of step.
        const QList<uint> source = QString::fromUtf8(text).toUcs4();
        const QList<uint> map = QString::fromUtf8(from).toUcs4();
        const QList<uint> replacement = QString::fromUtf8(to).toUcs4();
        QList<uint> out;
        for (const uint c : source) {
            const qsizetype at = map.indexOf(c);
            if (at < 0)
                out.append(c);
            else if (at < replacement.size())
                out.append(replacement[at]);
        }
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(out.constData()), out.size()).toUtf8();
    }

    const HtmlTree &m_tree;
    // Once true it stays true, and it outweighs any value the run returns.
    bool m_failed = false;
};

} // namespace

HtmlXPath::HtmlXPath(std::unique_ptr<Expression> root) : m_root(std::move(root)) {}
// Defined here and not in the header because Expression is complete only in this file, and
// destroying the unique_ptr needs the complete type.
HtmlXPath::~HtmlXPath() = default;

// Returns nullptr when the text can't be read. Unknown functions and axes are found here, while
// wrong arguments show only in a run. The result is constant and holds nothing of a tree, so it
// can be used for many trees.
std::shared_ptr<const HtmlXPath> HtmlXPath::compile(QStringView expression)
{
    std::vector<Token> tokens;
    if (!tokenize(expression.toUtf8(), tokens))
        return nullptr;
    std::unique_ptr<Expression> root = Reader(std::move(tokens)).whole();
    if (!root)
        return nullptr;
    optimize(*root);
    return std::make_shared<const HtmlXPath>(std::move(root));
}

std::vector<NodeRef> HtmlXPath::select(const HtmlTree &tree, NodeRef context) const
{
    Evaluator evaluator(tree);
    // The outermost expression stands in no list, so its place is given as 1 of 1, and position()
    // and last() outside a predicate both return 1.
    Value value = evaluator.evaluate(*m_root, Context{context, 1, 1});
    // A result that isn't a node list, such as that of "count(//a)", gives an empty list here, as
    // a failed run does. Use evaluate() for values.
    if (evaluator.failed() || value.type != Value::Type::nodes)
        return {};
    return std::move(value.nodes);
}

// Gives any result as text by the rules of Evaluator::string(): a node list becomes the text of
// its first node, a boolean "true" or "false". A failed run returns a null string.
QString HtmlXPath::evaluate(const HtmlTree &tree, NodeRef context) const
{
    Evaluator evaluator(tree);
    const Value value = evaluator.evaluate(*m_root, Context{context, 1, 1});
    if (evaluator.failed())
        return {};
    return QString::fromUtf8(evaluator.string(value));
}

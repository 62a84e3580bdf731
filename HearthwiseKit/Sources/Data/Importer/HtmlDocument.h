#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A parsed HTML page. libxml2 parses it (leniently on purpose: pages in the
// wild are rarely well formed) into a compact tree of our own, which every
// source of recipe data (scripts, microdata, site rules) reads through XPath;
// nodes handed out are cheap, non-owning handles that stay valid while the
// document lives.
class HtmlDocument
{
public:
    class Node
    {
    public:
        Node() = default;

        bool isNull() const { return m_document == nullptr; }
        // Lower-case element name ("script"); empty for text and other nodes.
        QString name() const;
        QString attribute(const char *name) const;
        bool hasAttribute(const char *name) const;
        // The element's text as a reader sees it: text of all descendants,
        // with block elements and <br> ending lines ("\n"), source line
        // breaks read as spaces, scripts and styles left out.
        QString text() const;
        // The same text for markup that lays out one value over several
        // blocks: only <br> ends a line, other elements read as a space.
        QString textWithLineBreaksOnly() const;
        // The raw bytes of the node's text children (a script's source).
        QByteArray rawText() const;
        Node parent() const;
        QList<Node> childElements() const;
        // XPath evaluated with this node as the context node.
        QList<Node> select(const QString &xpath) const;
        // The string value of an XPath expression (count(), string(@x), ...).
        QString evaluate(const QString &xpath) const;

        bool operator==(const Node &other) const
        {
            return m_document == other.m_document && m_ref == other.m_ref;
        }

    private:
        friend class HtmlDocument;
        Node(quint64 ref, const HtmlDocument *document) : m_ref(ref), m_document(document) {}
        quint64 m_ref = 0;
        const HtmlDocument *m_document = nullptr;
    };

    // Parses `html`. `encoding` is the character set named by the server, or
    // empty to let the page's own <meta charset> (or UTF-8) decide. A page
    // that is empty or has no element at all gives a document whose root is
    // null.
    //
    // The parse has a work budget: a page that would cost far more than any
    // real one (a tag with tens of thousands of attributes, on which the
    // library is quadratic; millions of nodes; stray end tags under deep
    // nesting) or that runs past `deadlineMs` gives an empty document whose
    // `tooComplexReason()` says why.
    static HtmlDocument parse(const QByteArray &html, const QByteArray &encoding = {}, int deadlineMs = 20'000);
    // The nodes (elements, attributes, texts) the parse allows a page of `bytes`.
    static qint64 nodeAllowance(qsizetype bytes);

    HtmlDocument(HtmlDocument &&) noexcept;
    HtmlDocument &operator=(HtmlDocument &&) noexcept;
    ~HtmlDocument();

    // The <html> root element, or a null node when the page has none.
    Node root() const;
    // Why the parse was given up, or empty when it was not.
    QString tooComplexReason() const;
    QList<Node> select(const QString &xpath) const;
    QString evaluate(const QString &xpath) const;

private:
    struct Impl;
    explicit HtmlDocument(std::unique_ptr<Impl> impl);
    QString textOf(quint64 node, bool blocksBreakLines) const;
    QList<Node> selectFrom(quint64 context, const QString &xpath) const;
    QString evaluateFrom(quint64 context, const QString &xpath) const;
    std::unique_ptr<Impl> m_impl;
};

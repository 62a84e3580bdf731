#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// Our stand-in for the request a host program hands a share extension: the input
// items, each with its attachments (item providers), and the completion that ends the
// request. Linux has no share sheet; gleanly builds a context from its command line,
// a text/uri-list on standard input or a JSON context file (ExtensionContextReader).
class ItemProvider
{
public:
    // What a load delivers: the item (a QUrl, a QString of text, QByteArray data, or
    // nothing) and the error, when the load failed.
    using Completion = std::function<void(const QVariant &item, const std::optional<QString> &error)>;
    using Loader = std::function<void(const QString &typeIdentifier, Completion completion)>;

    ItemProvider(QStringList typeIdentifiers, Loader loader)
        : m_typeIdentifiers(std::move(typeIdentifiers)), m_loader(std::move(loader)) {}

    static inline const QString urlType = QStringLiteral("public.url");
    static inline const QString fileUrlType = QStringLiteral("public.file-url");
    static inline const QString textType = QStringLiteral("public.plain-text");

    const QStringList &registeredTypeIdentifiers() const { return m_typeIdentifiers; }
    // A file URL is a URL too.
    bool hasItemConformingTo(const QString &typeIdentifier) const;
    // Loads asynchronously; the completion runs later, never inside this call.
    void loadItem(const QString &typeIdentifier, Completion completion) const;

    // A provider whose load hands over `item` (or `error`) on a later turn of the loop.
    static ItemProvider ready(QStringList typeIdentifiers, QVariant item, std::optional<QString> error = std::nullopt,
                              int delayMs = 0);

private:
    QStringList m_typeIdentifiers;
    Loader m_loader;
};

struct InputItem
{
    // False for an input item of another kind than an extension item.
    bool isExtensionItem = true;
    QList<ItemProvider> attachments;
};

class ExtensionContext : public QObject
{
    Q_OBJECT

public:
    explicit ExtensionContext(QList<InputItem> inputItems, QObject *parent = nullptr)
        : QObject(parent), m_inputItems(std::move(inputItems)) {}

    const QList<InputItem> &inputItems() const { return m_inputItems; }

    // Ends the request, returning these items to the host. A request ends once: a
    // later call is refused (and reported), so no host sees two completions.
    void completeRequest(int returningItemCount);
    int completions() const { return m_completions; }

signals:
    void requestCompleted(int returningItemCount);

private:
    QList<InputItem> m_inputItems;
    int m_completions = 0;
};

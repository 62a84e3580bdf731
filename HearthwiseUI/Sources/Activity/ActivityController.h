#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The rules of our share sheet: what can be done with the items it was handed and the
// doing. An item is a text, an http or https link, a local file, or a RichTextActivityItem
// (a text with an RTF form, copied as both and saved as the RTF). "copy" puts the items
// on the clipboard, "save" writes the one item to a file the user chose, "open" hands the
// items to the desktop's default program: links only when they are web pages, files only
// when they lie in the app's private temporary folder (files this app wrote), so a share
// sheet never makes the desktop run or open anything else.
class RichTextActivityItem;

class ActivityController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList activityItems READ activityItems WRITE setActivityItems NOTIFY activitiesChanged)
    Q_PROPERTY(QStringList excludedActivityTypes READ excludedActivityTypes WRITE setExcludedActivityTypes
                   NOTIFY activitiesChanged)
    // The file name a save suggests for a text item ("Soup.md"); a file item suggests its own name.
    Q_PROPERTY(QString textFileName MEMBER m_textFileName NOTIFY activitiesChanged)
    // [{type, title, symbol}] in the order copy, save, open, of those the items allow.
    Q_PROPERTY(QVariantList activities READ activities NOTIFY activitiesChanged)
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName NOTIFY activitiesChanged)
    // Where the save dialog starts: the user's documents folder, else the home folder.
    Q_PROPERTY(QUrl saveFolder READ saveFolder CONSTANT)
    // What the items are, one line each, for the sheet's face.
    Q_PROPERTY(QStringList itemTitles READ itemTitles NOTIFY activitiesChanged)
    // The last activity's failure, empty when it worked.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    enum class ItemKind { text, link, file, richText, unusable };
    using Opener = std::function<bool(const QUrl &)>;

    explicit ActivityController(QObject *parent = nullptr);

    const QVariantList &activityItems() const { return m_items; }
    void setActivityItems(const QVariantList &items);
    const QStringList &excludedActivityTypes() const { return m_excluded; }
    void setExcludedActivityTypes(const QStringList &types);
    QVariantList activities() const;
    QString suggestedFileName() const;
    static QUrl saveFolder();
    Q_INVOKABLE QUrl suggestedFileUrl() const;
    QStringList itemTitles() const;
    const QString &failure() const { return m_failure; }

    static ItemKind kindOf(const QVariant &item);
    static const RichTextActivityItem *richTextOf(const QVariant &item);
    // A file the app wrote: a regular file (not a link to one) inside its private temporary folder.
    static bool isOwnFile(const QUrl &url);

    // Each answers whether it was done; a refused or failed activity sets `failure`.
    Q_INVOKABLE bool copy();
    Q_INVOKABLE bool saveTo(const QUrl &destination);
    Q_INVOKABLE bool open();
    Q_INVOKABLE bool canPerform(const QString &type) const;

    // How "open" reaches the desktop (QDesktopServices by default, which runs xdg-open).
    void setOpener(Opener opener) { m_opener = std::move(opener); }

signals:
    void activitiesChanged();
    void failureChanged();
    // After an activity was carried out (the sheet then closes).
    void completed(const QString &activityType);

private:
    [[nodiscard]] bool fail(const QString &why);
    bool succeed(const QString &type);
    bool allItemsAre(const std::function<bool(const QVariant &)> &test) const;

    QVariantList m_items;
    QStringList m_excluded;
    QString m_textFileName;
    QString m_failure;
    Opener m_opener;
};

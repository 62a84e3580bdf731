/*
 * Sorts each shared item into a kind and derives everything else from it: which activities are
 * offered, what the sheet shows, which file name is suggested and how an item is copied, saved or
 * opened. The kind is worked out anew at each use, so a file deleted meanwhile becomes unusable.
 * Each activity checks its permission again before acting, then ends in fail() or succeed(), which
 * keep the failure text and its signals in step.
 */
#include "ActivityController.h"

#include "Activity/RichTextActivityItem.h"

#include "Foundation/AtomicFile.h"
#include "Localization/L10n.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QVariantMap>

namespace {

QString text(const char *key)
{
    return L10n::text(QStringLiteral("Localizable"), QString::fromLatin1(key));
}

QUrl urlOf(const QVariant &item)
{
    // Only a real QUrl counts; a string that looks like an address is not converted and stays a
    // text.
    if (item.metaType() == QMetaType::fromType<QUrl>())
        return item.toUrl();
    return {};
}

bool isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QVariantMap activity(const QString &type, const char *titleKey, const char *symbol)
{
    return {{QStringLiteral("type"), type},
            {QStringLiteral("title"), text(titleKey)},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)}};
}

} // namespace

ActivityController::ActivityController(QObject *parent)
    : QObject(parent)
    , m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

// A failure belongs to the items it happened with, so new items clear it before the sheet's
// contents are announced.
void ActivityController::setActivityItems(const QVariantList &items)
{
    m_items = items;
    if (!m_failure.isEmpty()) {
        m_failure.clear();
        emit failureChanged();
    }
    emit activitiesChanged();
}

void ActivityController::setExcludedActivityTypes(const QStringList &types)
{
    m_excluded = types;
    emit activitiesChanged();
}

bool ActivityController::isOwnFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo info(url.toLocalFile());
    // isFile() follows symbolic links, so the link test is needed besides it.
    if (info.isSymLink() || !info.isFile())
        return false;
    const QString folder = FileManager::appTemporaryDirectory();
    if (folder.isEmpty())
        return false;
    // Canonical paths resolve linked folders and ".." before the comparison. The result is empty
    // when the folder does not exist; without that check the prefix would be "/" and match every
    // file. The added slash keeps a sibling out: "/tmp/app" must not match "/tmp/app2/a.txt".
    const QString root = QDir(folder).canonicalPath();
    return !root.isEmpty() && info.canonicalFilePath().startsWith(root + u'/');
}

const RichTextActivityItem *ActivityController::richTextOf(const QVariant &item)
{
    // The variant's type is tested before a QObject pointer is taken out of it; an object of
    // another class then gives null from the cast.
    if (!(item.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<const RichTextActivityItem *>(item.value<QObject *>());
}

// Strings are settled first by their exact type, so a text holding a web address is never treated
// as a link. A local file outside the app's folder, a link of another scheme and a null object all
// end as unusable.
ActivityController::ItemKind ActivityController::kindOf(const QVariant &item)
{
    if (item.metaType() == QMetaType::fromType<QString>())
        return ItemKind::text;
    if (richTextOf(item))
        return ItemKind::richText;
    const QUrl url = urlOf(item);
    if (isWebLink(url))
        return ItemKind::link;
    if (isOwnFile(url))
        return ItemKind::file;
    return ItemKind::unusable;
}

bool ActivityController::allItemsAre(const std::function<bool(const QVariant &)> &test) const
{
    // all_of answers true for an empty list, which would offer activities with nothing to act on.
    if (m_items.isEmpty())
        return false;
    return std::all_of(m_items.cbegin(), m_items.cend(), test);
}

// Exclusion wins over what the items allow, and an unknown type is refused. One unusable item
// withdraws every activity: a link with a text can be copied but not opened, and two links can be
// copied and opened but not saved.
bool ActivityController::canPerform(const QString &type) const
{
    if (m_excluded.contains(type))
        return false;
    const auto usable = [](const QVariant &item) { return kindOf(item) != ItemKind::unusable; };
    if (type == u"copy")
        return allItemsAre(usable);
    if (type == u"save")
        return m_items.size() == 1 && allItemsAre(usable);
    if (type == u"open")
        return allItemsAre([](const QVariant &item) {
            const ItemKind kind = kindOf(item);
            return kind == ItemKind::link || kind == ItemKind::file;
        });
    return false;
}

QVariantList ActivityController::activities() const
{
    QVariantList list;
    if (canPerform(QStringLiteral("copy")))
        list.append(activity(QStringLiteral("copy"), "ActivityView.Copy", "doc.on.doc"));
    if (canPerform(QStringLiteral("save")))
        list.append(activity(QStringLiteral("save"), "ActivityView.Save", "square.and.arrow.down"));
    if (canPerform(QStringLiteral("open")))
        list.append(activity(QStringLiteral("open"), "ActivityView.Open", "arrow.up.forward.app"));
    return list;
}

QString ActivityController::suggestedFileName() const
{
    if (m_items.size() != 1)
        return {};
    switch (kindOf(m_items.first())) {
    case ItemKind::file:
        return QFileInfo(urlOf(m_items.first()).toLocalFile()).fileName();
    case ItemKind::text:
    case ItemKind::link:
        return m_textFileName.isEmpty() ? QStringLiteral("Savoro.txt") : m_textFileName;
    case ItemKind::richText: {
        // Only the last suffix is replaced: "Soup.md" suggests "Soup.rtf". The new suffix follows
        // the same test for RTF data that decides in saveTo() which bytes are written, so name and
        // content agree.
        const QString base = m_textFileName.isEmpty() ? QStringLiteral("Savoro")
                                                      : QFileInfo(m_textFileName).completeBaseName();
        return base + (richTextOf(m_items.first())->rtfData() ? QStringLiteral(".rtf") : QStringLiteral(".txt"));
    }
    case ItemKind::unusable:
        break;
    }
    return {};
}

QUrl ActivityController::saveFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

QUrl ActivityController::suggestedFileUrl() const
{
    return QUrl::fromLocalFile(QDir(saveFolder().toLocalFile()).filePath(suggestedFileName()));
}

// Unusable items add no line, so the positions here need not match those in the item list.
QStringList ActivityController::itemTitles() const
{
    QStringList titles;
    for (const QVariant &item : m_items) {
        switch (kindOf(item)) {
        case ItemKind::text:
            titles.append(item.toString().section(u'\n', 0, 0).left(200));
            break;
        case ItemKind::link:
            titles.append(urlOf(item).toString());
            break;
        case ItemKind::file:
            titles.append(QFileInfo(urlOf(item).toLocalFile()).fileName());
            break;
        case ItemKind::richText:
            titles.append(richTextOf(item)->plainText().section(u'\n', 0, 0).left(200));
            break;
        case ItemKind::unusable:
            break;
        }
    }
    return titles;
}

// Answers false so that an activity can report and return in one statement. The signal goes out
// even when the same text was already set, so a repeated failure is announced again.
bool ActivityController::fail(const QString &why)
{
    m_failure = why;
    emit failureChanged();
    return false;
}

bool ActivityController::succeed(const QString &type)
{
    // The old failure is cleared before completion is announced, so a listener to completed()
    // finds the failure empty.
    if (!m_failure.isEmpty()) {
        m_failure.clear();
        emit failureChanged();
    }
    emit completed(type);
    return true;
}

bool ActivityController::copy()
{
    if (!canPerform(QStringLiteral("copy")))
        return fail(text("ActivityView.Failed"));
    // A rich text on its own goes over in all its forms; among other items, as its plain text.
    if (m_items.size() == 1 && kindOf(m_items.first()) == ItemKind::richText) {
        // The clipboard takes ownership of the data, hence the release.
        QGuiApplication::clipboard()->setMimeData(
            richTextOf(m_items.first())->itemForActivityType(QStringLiteral("copy")).release());
        return succeed(QStringLiteral("copy"));
    }
    QStringList lines;
    QList<QUrl> urls;
    QByteArray copiedFiles("copy");
    std::optional<QImage> image;
    for (const QVariant &item : std::as_const(m_items)) {
        switch (kindOf(item)) {
        case ItemKind::text:
            lines.append(item.toString());
            break;
        case ItemKind::link:
            lines.append(urlOf(item).toString());
            urls.append(urlOf(item));
            break;
        case ItemKind::file: {
            const QUrl url = urlOf(item);
            lines.append(url.toLocalFile());
            urls.append(url);
            copiedFiles += '\n' + url.toEncoded();
            // A picture pastes as a picture in programs that take one.
            if (m_items.size() == 1) {
                // Tried only for a file on its own, since the clipboard data holds a single image;
                // a file that does not decode leaves a null picture and is copied as path and
                // address alone.
                QImage picture(url.toLocalFile());
                if (!picture.isNull())
                    image = picture;
            }
            break;
        }
        case ItemKind::richText:
            lines.append(richTextOf(item)->plainText());
            break;
        case ItemKind::unusable:
            break;
        }
    }
    auto *mime = new QMimeData;
    mime->setText(lines.join(u'\n'));
    if (!urls.isEmpty())
        mime->setUrls(urls);
    // A line feed is present only once a file was appended, so texts and links alone do not claim
    // to be copied files.
    if (copiedFiles.contains('\n'))
        mime->setData(QStringLiteral("x-special/gnome-copied-files"), copiedFiles);
    if (image)
        mime->setImageData(*image);
    // Ownership of the data passes to the clipboard, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    return succeed(QStringLiteral("copy"));
}

bool ActivityController::saveTo(const QUrl &destination)
{
    if (!canPerform(QStringLiteral("save")) || !destination.isLocalFile())
        return fail(text("ActivityView.Failed"));
    // The permission check above guarantees exactly one usable item, so taking the first is valid
    // and the last branch below can only be a text.
    const QVariant &item = m_items.first();
    QByteArray bytes;
    if (kindOf(item) == ItemKind::file) {
        const QString source = urlOf(item).toLocalFile();
        // Saving a file onto itself is already done, so nothing is read or written. A destination
        // that does not exist yet has an empty canonical path and cannot equal the source's.
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination.toLocalFile()).canonicalFilePath())
            return succeed(QStringLiteral("save"));
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return fail(text("ActivityView.Failed"));
        bytes = file.readAll();
        // readAll() returns what it got even after an error, so without this test a truncated copy
        // could be saved as a success.
        if (file.error() != QFileDevice::NoError)
            return fail(text("ActivityView.Failed"));
    } else if (kindOf(item) == ItemKind::link) {
        bytes = urlOf(item).toString().toUtf8() + '\n';
    } else if (const RichTextActivityItem *richText = richTextOf(item)) {
        // Without an RTF form the plain text is written as UTF-8.
        bytes = richText->rtfData().value_or(richText->plainText().toUtf8());
    } else {
        bytes = item.toString().toUtf8();
    }
    // A value here is an error; an empty optional means the file was written.
    if (const std::optional<QString> error = AtomicFile::replace(destination.toLocalFile(), bytes))
        return fail(text("ActivityView.Failed"));
    return succeed(QStringLiteral("save"));
}

bool ActivityController::open()
{
    if (!canPerform(QStringLiteral("open")))
        return fail(text("ActivityView.Failed"));
    bool opened = true;
    for (const QVariant &item : std::as_const(m_items))
        opened = m_opener(urlOf(item)) && opened;
    if (!opened)
        return fail(text("ActivityView.Failed"));
    return succeed(QStringLiteral("open"));
}

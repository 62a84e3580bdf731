/*
 * Resolves symbol names to icon resource paths through one constant table. The lookups go through
 * `iconOf`, whose null result means "not mapped"; `contains` reports that, and `iconPath` turns it
 * into the fallback, so a caller gets a path for whatever name it passes. The array's size is
 * written out, so a new row needs the number raised with it, and `names` picks the row up by
 * itself.
 */
#include "Symbols/SystemSymbols.h"

#include <array>
#include <utility>

namespace SystemSymbols {

namespace {

// Symbol name -> icon file (without "-symbolic.svg") of the Adwaita symbolic set.
// The icons stand for the same meaning; filled and outlined variants of one
// symbol share an icon where the set has only one.
constexpr std::array<std::pair<const char *, const char *>, 73> table{{
    {"arrow.counterclockwise", "edit-undo"},
    {"arrow.up.forward.app", "document-open"},
    {"arrowshape.turn.up.backward", "mail-reply-sender"},
    {"arrowshape.turn.up.right", "mail-forward"},
    {"bolt.horizontal.icloud", "emblem-synchronizing"},
    {"camera", "camera-photo"},
    {"checklist", "view-list-bullet"},
    {"checkmark", "object-select"},
    {"checkmark.circle", "emblem-ok"},
    {"checkmark.seal.fill", "emblem-default"},
    {"chevron.down", "pan-down"},
    {"chevron.left", "pan-start"},
    {"chevron.left.slash.chevron.right", "utilities-terminal"},
    {"chevron.right", "pan-end"},
    {"chevron.up", "pan-up"},
    {"chevron.up.chevron.down", "pan-down"},
    {"circle", "radio"},
    {"clock", "preferences-system-time"},
    {"clock.fill", "preferences-system-time"},
    {"doc.on.doc", "edit-copy"},
    {"doc.richtext", "x-office-document"},
    {"doc.text", "text-x-generic"},
    {"ellipsis.circle", "view-more-horizontal"},
    {"envelope", "mail-unread"},
    {"exclamationmark.icloud", "network-error"},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    {"face.dashed", "face-plain"},
    {"fork.knife", "emoji-food"},
    {"gearshape", "emblem-system"},
    {"gearshape.fill", "emblem-system"},
    {"globe", "web-browser"},
    {"heart", "emote-love"},
    {"icloud", "weather-overcast"},
    {"icloud.slash", "network-offline"},
    {"info.circle", "help-about"},
    {"line.3.horizontal", "list-drag-handle"},
    {"link", "insert-link"},
    {"list.bullet", "view-list-bullet"},
    {"list.bullet.below.rectangle", "view-list"},
    {"lock.icloud", "channel-secure"},
    {"lock.shield", "security-high"},
    {"magnifyingglass", "system-search"},
    {"minus.circle.fill", "list-remove"},
    {"note.text.badge.plus", "document-new"},
    {"pause.fill", "media-playback-pause"},
    {"person.crop.circle", "avatar-default"},
    {"photo", "image-x-generic"},
    {"photo.on.rectangle", "image-x-generic"},
    {"play.fill", "media-playback-start"},
    {"plus", "list-add"},
    {"plus.circle.fill", "list-add"},
    {"questionmark.bubble", "help-faq"},
    {"safari", "web-browser"},
    {"slider.horizontal.3", "preferences-system"},
    {"sparkles.rectangle.stack.fill", "weather-clear"},
    {"square.and.arrow.down", "document-save"},
    {"square.and.arrow.up", "send-to"},
    {"square.and.pencil", "document-edit"},
    {"star", "non-starred"},
    {"star.bubble", "chat-message-new"},
    {"star.fill", "starred"},
    {"star.slash", "semi-starred"},
    {"tag", "user-bookmarks"},
    {"text.alignleft", "format-justify-left"},
    {"textformat.size", "preferences-desktop-font"},
    {"timer", "alarm"},
    {"trash", "user-trash"},
    {"tray.fill", "folder"},
    {"tray.full.fill", "folder-documents"},
    {"xmark", "window-close"},
    {"xmark.circle", "process-stop"},
    {"xmark.circle.fill", "process-stop"},
    {"xmark.icloud", "network-error"},
}};

// The table holds bare icon names; the folder and the ending are added here alone, so "user-trash"
// becomes ":/HearthwiseUI/icons/adwaita/user-trash-symbolic.svg". A file that is moved or renamed
// in the resources has to match this pattern.
QString pathOf(const char *icon)
{
    return QStringLiteral(":/HearthwiseUI/icons/adwaita/%1-symbolic.svg").arg(QLatin1String(icon));
}

// Scans the table from the top and compares whole names, case included: "Trash" does not find
// "trash", and "star.fill" does not fall back to "star". Were a symbol listed twice, the first row
// would win. The pointer returned is to a string literal, so it stays valid and is not to be
// freed.
const char *iconOf(const QString &name)
{
    for (const auto &[symbol, icon] : table) {
        if (name == QLatin1String(symbol))
            return icon;
    }
    return nullptr;
}

} // namespace

bool contains(const QString &name)
{
    return iconOf(name) != nullptr;
}

QString iconPath(const QString &name)
{
    // One lookup serves both the test and the path, where calling `contains` first would scan the
    // table twice.
    const char *icon = iconOf(name);
    return icon ? pathOf(icon) : fallbackPath();
}

QString fallbackPath()
{
    // This icon has no row in the table, so `contains("image-missing")` is false and `names` does
    // not list it.
    return pathOf("image-missing");
}

QStringList names()
{
    QStringList result;
    // Only the symbol side is listed. Two symbols may share an icon, as "plus" and
    // "plus.circle.fill" do, and both appear.
    for (const auto &entry : table)
        result << QLatin1String(entry.first);
    return result;
}

} // namespace SystemSymbols

/*
 * Turns the recipe's state and the busy flags into nested variant maps that QML can draw as a
 * menu. The inputs are written straight into the members through their properties, and the one
 * inputsChanged signal makes bindings read disabled, showsSpinner and sections again. Nothing is
 * cached: each read of sections builds the list afresh from the current members, in a fixed order,
 * leaving out the sections that don't apply.
 */
#include "Recipe/ShareMenuModel.h"

#include "Localization/L10n.h"
#include "Model/ShareTTL.h"

#include <QVariantMap>

namespace {

// Writes all six keys even when a flag is false, so a delegate can read each of them without
// checking that it exists.
QVariantMap entry(const QString &id, const QString &title, const QString &symbol, bool enabled,
                  bool destructive = false, bool spinner = false)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("destructive"), destructive},
            {QStringLiteral("spinner"), spinner}};
}

QVariantMap section(const QString &id, const QString &header, const QVariantList &entries)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("header"), header}, {QStringLiteral("entries"), entries}};
}

QString text(const char *key)
{
    return L10n::text(QStringLiteral("Localizable"), QString::fromLatin1(key));
}

} // namespace

ShareMenuModel::ShareMenuModel(QObject *parent)
    : QObject(parent)
{
}

bool ShareMenuModel::disabled() const
{
    return m_isGeneratingShareLink || m_isGeneratingShareArtifact || m_isRevokingShare;
}

bool ShareMenuModel::showsSpinner() const
{
    return m_isGeneratingShareLink || m_isGeneratingShareArtifact;
}

// The comparison is exact, so "PDF" or an unknown format falls through to the text title, just as
// formatSymbol() falls through to the text symbol.
QString ShareMenuModel::formatTitle(const QString &format)
{
    if (format == u"pdf")
        return text("RecipeShare.Format.PDF");
    if (format == u"image")
        return text("RecipeShare.Format.Image");
    if (format == u"markdown")
        return text("RecipeShare.Format.Markdown");
    return text("RecipeShare.Format.Text");
}

QString ShareMenuModel::formatSymbol(const QString &format)
{
    if (format == u"pdf")
        return QStringLiteral("doc.richtext");
    if (format == u"image")
        return QStringLiteral("photo.on.rectangle");
    if (format == u"markdown")
        return QStringLiteral("chevron.left.slash.chevron.right");
    return QStringLiteral("text.alignleft");
}

QVariantList ShareMenuModel::sections() const
{
    QVariantList sections;
    // Withdrawing is left out, unlike in disabled(): on its own it doesn't disable the link and
    // export entries.
    const bool busyMaking = m_isGeneratingShareLink || m_isGeneratingShareArtifact;
    if (m_hasUrl && m_canShareOriginalLink) {
        sections.append(section(QStringLiteral("sourceLink"), text("Recipe.LinkSectionTitle"),
                                {entry(QStringLiteral("openInBrowser"), text("Recipe.OpenInBrowser"),
                                       QStringLiteral("safari"), true),
                                 entry(QStringLiteral("shareOriginalLink"), text("Recipe.Share"),
                                       QStringLiteral("square.and.arrow.up"), m_shareSheetAvailable)}));
    }
    if (m_shareLinksEnabled) {
        QVariantList entries;
        // The raw value becomes part of the id the header acts on, so "day" gives "ttl-day";
        // changing either half changes what the header receives.
        for (const ShareTTL &ttl : ShareTTL::allCases())
            entries.append(entry(QStringLiteral("ttl-") + ttl.rawValue(), ttl.title(), QStringLiteral("link"), !busyMaking));
        sections.append(section(QStringLiteral("shareLink"), text("RecipeShare.Menu.ShareVia"), entries));
    }
    if (!m_allowedFormats.isEmpty()) {
        QVariantList entries;
        for (const QString &format : m_allowedFormats)
            entries.append(entry(QStringLiteral("format-") + format, formatTitle(format), formatSymbol(format), !busyMaking));
        sections.append(section(QStringLiteral("export"), text("RecipeShare.Menu.Export"), entries));
    }
    if (m_isShared && m_canStopSharing) {
        // The two true values are enabled and destructive. The entry stays enabled while it spins,
        // because disabled() already covers the whole menu in both of those states.
        sections.append(section(QStringLiteral("stopSharing"), QString(),
                                {entry(QStringLiteral("stopSharing"), text("RecipeShare.Menu.StopSharing"),
                                       QString(), true, true, m_isRevokingShare || m_isGeneratingShareArtifact)}));
    }
    return sections;
}

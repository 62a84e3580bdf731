/*
 * Keeps three inputs, the welcome flag, the version and the accent, and works out the sheet's
 * rows, title and screen report from them on demand. The setters emit the one shared signal when a
 * value really changes. Nothing derived is cached, so a getter always reflects the inputs as they
 * stand at the call.
 */
#include "Onboarding/WhatsNewViewModel.h"

#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Localization/L10n.h"

#include <QVariantMap>

WhatsNewViewModel::WhatsNewViewModel(QObject *parent) : QObject(parent) {}

void WhatsNewViewModel::setWelcome(bool welcome)
{
    if (m_welcome == welcome)
        return;
    m_welcome = welcome;
    emit contentChanged();
}

void WhatsNewViewModel::setVersion(const QString &version)
{
    if (m_version == version)
        return;
    m_version = version;
    emit contentChanged();
}

void WhatsNewViewModel::setAccent(const QColor &accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    emit contentChanged();
}

WhatsNew WhatsNewViewModel::content() const
{
    if (m_welcome)
        return {std::nullopt, WhatsNew::welcomeOptions()};
    // A version without an entry gives an empty list, so the sheet has a title but no rows.
    return {m_version, WhatsNew::optionsByVersion().value(m_version)};
}

QVariantList WhatsNewViewModel::options() const
{
    QVariantList list;
    const QString table = QStringLiteral("Localizable");
    // The loop's reference to the member keeps the temporary returned by content() alive until the
    // loop ends.
    for (const WhatsNew::Option &option : content().options) {
        list.append(QVariantMap{{QStringLiteral("image"), option.image},
                                {QStringLiteral("title"), L10n::text(table, option.title)},
                                {QStringLiteral("description"), L10n::text(table, option.description)}});
    }
    return list;
}

void WhatsNewViewModel::appeared()
{
    LoggedAnalyticsModifier(content().screenName(), QStringLiteral("View")).contentDidAppear();
}

QString WhatsNewViewModel::styledTitle() const
{
    const QString table = QStringLiteral("Localizable");
    // The brand is a key of its own, shown as it stands where the table has no entry.
    const WhatsNew::Title title = WhatsNew::title(
        L10n::text(table, m_welcome ? QStringLiteral("Welcome.Title") : QStringLiteral("WhatsNew.Title")),
        L10n::text(table, QStringLiteral("Savoro")), m_welcome);
    // The three texts are escaped because they go into markup: a "<" in a translation shows as a
    // character. HexRgb leaves out alpha, and an accent not yet set comes out as #000000.
    return title.before.toHtmlEscaped() + QStringLiteral("<font color=\"") + m_accent.name(QColor::HexRgb)
        + QStringLiteral("\">") + title.brand.toHtmlEscaped() + QStringLiteral("</font>") + title.after.toHtmlEscaped();
}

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

WhatsNew WhatsNewViewModel::content() const
{
    if (m_welcome)
        return {std::nullopt, WhatsNew::welcomeOptions()};
    return {m_version, WhatsNew::optionsByVersion().value(m_version)};
}

QVariantList WhatsNewViewModel::options() const
{
    QVariantList list;
    const QString table = QStringLiteral("Localizable");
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

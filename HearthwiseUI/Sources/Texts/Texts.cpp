/*
 * Passes QML's text lookups on to L10n with the table fixed.
 */
#include "Texts/Texts.h"

#include "Localization/L10n.h"

Texts::Texts(QObject *parent)
    : QObject(parent)
{
}

QString Texts::localized(const QString &key) const
{
    return L10n::text(QStringLiteral("Localizable"), key);
}

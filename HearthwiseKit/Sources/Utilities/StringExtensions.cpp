/*
 * Rewrites identifiers and version strings, and resolves localisation keys that are known only at
 * run time.
 */
#include "StringExtensions.h"

#include "Localization/LocalizedTables.h"
#include "Localization/L10n.h"

#include <QRegularExpression>
#include <QStringList>

QString camelCaseToSnakeCase(const QString &text)
{
    static const QRegularExpression capitalsBeforeWord(QStringLiteral("([A-Z]+)([A-Z][a-z]|[0-9])"));
    static const QRegularExpression lowerBeforeCapital(QStringLiteral("([a-z0-9])([A-Z])"));
    QString snake = text;
    // Lower-casing has to come last, since both patterns look for capitals. "sharePDFEnabled"
    // becomes "sharePDF_Enabled" here, then "share_PDF_Enabled" in the next step.
    snake.replace(capitalsBeforeWord, QStringLiteral("\\1_\\2"));
    snake.replace(lowerBeforeCapital, QStringLiteral("\\1_\\2"));
    return snake.toLower();
}

QString versionDroppingPatch(const QString &version)
{
    QStringList components = version.split(QLatin1Char('.'));
    // Splitting even an empty string yields one component, so there is one to remove.
    components.removeLast();
    return components.join(QLatin1Char('.'));
}

QString localized(const QString &key, const QLocale &locale)
{
    const QString format = L10n::bundle().text(QStringLiteral("Localizable"), key);
    return L10n::TextFormatter::format(format, {}, locale);
}

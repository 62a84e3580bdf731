#pragma once

#include <QLocale>
#include <QString>

// Small text helpers used across the kit.

// "discoverFeedURLList" -> "discover_feed_url_list", "sharePDFEnabled" ->
// "share_pdf_enabled": an underscore between a run of capitals and a capital that
// starts a lower-case word or a digit, then between a lower-case letter or digit and
// a capital; the result in lower case.
QString camelCaseToSnakeCase(const QString &text);

// The version without its last dot-separated component: "1.2.0" -> "1.2", "3.0" ->
// "3", "7" -> "".
QString versionDroppingPatch(const QString &version);

// The text of a localisation key that arrived as data (a welcome option's title,
// say), from the kit's "Localizable" table, formatted for `locale` without
// arguments; a key without a text yields the key itself.
QString localized(const QString &key, const QLocale &locale);

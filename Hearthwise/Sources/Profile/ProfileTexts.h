#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Texts and addresses of the profile pages that are worked out, not looked up.
namespace ProfileTexts {

// "Version: 1.0.0 (1)": the localised label, the short version and the build,
// made once per process.
const QString &versionText();
QString versionText(const QString &label, const QString &shortVersion, qint64 build);

// Whether a language code is Russian, which picks the feature board and the VK link.
bool isRussian(const QString &languageCode);

// The vendor's widgets article: the base, "<lang>-<lang>/", then the pad or phone
// article; "en" stands in for a missing language code.
QUrl widgetsArticle(const QString &baseAddress, const QString &languageCode, bool pad);

// Version keys greatest first, digit runs compared as numbers: 1.10, 1.9, 1.2.
QStringList versionsNewestFirst(QStringList versions);

// Only http and https addresses with a host are opened in the browser.
bool isWebAddress(const QUrl &url);

} // namespace ProfileTexts

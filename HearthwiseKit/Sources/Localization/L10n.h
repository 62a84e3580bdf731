#pragma once

#include <QString>

// Localised texts. Every text a person sees is looked up here by table and key.
namespace L10n {

// The text of `key` in `table` ("Localizable", "InfoPlist") for the current
// language; a key without a text yields the key itself.
QString text(const QString &table, const QString &key);

} // namespace L10n

#pragma once

#include "Localization/TextFormatter.h"

#include <QList>
#include <QString>

// Localised texts. Every text a person sees is looked up here by table and key.
//
// Code reads a text through its generated accessor, named after the key:
// "Misc.Done" is L10n::Localizable::Misc::done(), "Recipe.Step" (a text with
// an integer argument) is L10n::Localizable::Recipe::step(3). A static text is
// looked up once per process and kept; a text with arguments is looked up and
// formatted with the current locale on every call. A key without a text
// yields the key itself. Every accessor may be read from any thread.
namespace L10n {

class LocalizedTables;

// The shipped tables in the language chosen from the user's preferred
// languages (QLocale::uiLanguages); made on first use, kept for the process.
const LocalizedTables &bundle();

// The text of `key` in `table` ("Localizable", "InfoPlist") for the chosen
// language, formatted with no arguments (so "%%" reads as "%"); a key without
// a text yields the key itself. This is also the lookup for keys that arrive
// as data. It looks up anew on every call; the accessors keep what they read.
QString text(const QString &table, const QString &key);

// The same text formatted with `arguments` for the current locale.
QString text(const QString &table, const QString &key, const QList<FormatArgument> &arguments);

} // namespace L10n

#include "Localization/L10nAccessors.h"

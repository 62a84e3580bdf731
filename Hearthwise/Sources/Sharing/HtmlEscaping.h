#pragma once

#include <QString>

// The text with `&`, `"`, `'`, `<` and `>` written as character references, code
// point by code point: a quote followed by a combining mark is still escaped, so
// no recipe text can end an attribute or open a tag. Everything else is copied.
QString escapeHTML(const QString &text);

#pragma once

#include <QString>

// Text folded for matching that ignores letter case and diacritics: compatibility
// decomposition, combining marks dropped, then case folding. The store keeps a folded
// copy beside every text it searches and compares folded needles with `instr`, so
// that `%`, `_`, quotes and backslashes match as themselves.
namespace FoldedText {

QString fold(const QString &text);

} // namespace FoldedText

#include "FoldedText.h"

namespace FoldedText {

QString fold(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const char32_t codePoint = decomposed.at(i).isHighSurrogate() && i + 1 < decomposed.size()
            ? QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1))
            : decomposed.at(i).unicode();
        const bool pair = codePoint > 0xFFFF;
        // Only non-spacing marks are diacritics; spacing marks are letters' vowels in
        // several scripts and stay.
        if (QChar::category(codePoint) != QChar::Mark_NonSpacing)
            result.append(decomposed.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return result.toCaseFolded();
}

} // namespace FoldedText

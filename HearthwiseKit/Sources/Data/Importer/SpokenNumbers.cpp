/*
 * Rewrites number words and fractions as decimal numbers through a fixed chain of
 * regular-expression passes, where each pass relies on the output of the one before. Fraction
 * signs and slashed fractions go first, then words are looked up in a table built once, and last
 * the neighbouring numbers this leaves are merged. "One and a half" shows the chain: the words
 * give "1 and 1 0.5", the article is dropped for "1 and 0.5", and the sum is "1.5". Reordering the
 * passes breaks such phrases.
 */
#include "Data/Importer/SpokenNumbers.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Whole words only, so "one" in "stone" or "en" in "chicken" stay text.
const QHash<QString, QString> &numberWords()
{
    // Keys must be in lower case, since withDigits lowers the text before looking words up.
    // Entries such as "un'" keep their apostrophe because the word pattern captures it too.
    static const QHash<QString, QString> words = [] {
        const struct {
            const char *value;
            const char *words;
        } table[] = {
            {"1", "one a an ein eine einen einer un une uno una un' een één uma jeden jedna jedno ett en один одна одно"},
            {"2", "two zwei deux due twee dos dois duas dwa dwie dwóch två два две"},
            {"3", "three drei trois tre drie tres três trzy tři три"},
            {"4", "four vier quatre quattro cuatro quatro cztery fyra четыре"},
            {"5", "five fünf cinq cinque vijf cinco pięć fem пять"},
            {"6", "six sechs sei zes seis sześć sex seks шесть"},
            {"7", "seven sieben sept sette zeven siete sete siedem sju syv семь"},
            {"8", "eight acht huit otto ocho oito osiem åtta otte восемь"},
            {"9", "nine neun neuf nove negen nueve dziewięć nio девять"},
            {"10", "ten zehn dix dieci tien diez dez dziesięć tio десять"},
            {"12", "twelve dozen zwölf douze dodici twaalf doce doze dwanaście tolv двенадцать"},
            {"1.5", "anderthalb eineinhalb anderhalf полтора полторы"},
            {"0.5", "half halb halbe halben demi demie mezza mezzo mezz' media medio meia pół halv halvt пол"},
        };
        QHash<QString, QString> map;
        for (const auto &row : table) {
            for (const QString &word : QString::fromUtf8(row.words).split(u' '))
                map.insert(word, QLatin1String(row.value));
        }
        return map;
    }();
    return words;
}

// The cases cover the same signs as the character class in withDigits; a sign added there alone
// would count as 0.
double fractionValue(QChar c)
{
    switch (c.unicode()) {
    case 0x00BD: return 0.5;
    case 0x00BC: return 0.25;
    case 0x00BE: return 0.75;
    case 0x2153: return 1.0 / 3;
    case 0x2154: return 2.0 / 3;
    default: return 0;
    }
}

// Six significant digits, without trailing zeros: a third becomes "0.333333", and 4/2 becomes "2".
QString decimal(double value) { return QString::number(value, 'g', 6); }

// `text` with every match of `pattern` replaced by what `replacement` makes of it.
template<typename Replacement>
QString replaced(const QString &text, const QRegularExpression &pattern, Replacement &&replacement)
{
    // Matches are found in the unchanged input and the result is built apart, so replaced text is
    // not scanned again in the same pass.
    QString out;
    qsizetype last = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(last, match.capturedStart() - last).toString();
        out += replacement(match);
        last = match.capturedEnd();
    }
    return out + QStringView(text).mid(last).toString();
}

} // namespace

namespace SpokenNumbers {

QString withDigits(const QString &input)
{
    QString text = input.toLower();
    // "1 ½", "1½" and "½" first, then "1 1/2" and "1/2".
    static const QRegularExpression vulgar(QStringLiteral("(?:(\\d+)\\s*)?([\\x{00BC}-\\x{00BE}\\x{2153}\\x{2154}])"));
    text = replaced(text, vulgar, [](const QRegularExpressionMatch &match) {
        // Without a whole number the first capture is empty and converts to 0, so "½" gives 0.5
        // and "2 ¾" gives 2.75.
        return decimal(match.captured(1).toDouble() + fractionValue(match.captured(2).at(0)));
    });
    static const QRegularExpression slashed(QStringLiteral("(?:(\\d+)\\s+)?(\\d+)\\s*/\\s*(\\d+)"));
    text = replaced(text, slashed, [](const QRegularExpressionMatch &match) {
        const double denominator = match.captured(3).toDouble();
        // A zero denominator leaves the text as it was; "1 1/2" gives 1 + 1 / 2 = 1.5.
        return denominator > 0 ? decimal(match.captured(1).toDouble() + match.captured(2).toDouble() / denominator)
                               : match.captured(0);
    });
    // Words: letters and the apostrophe of "un'ora"; "полчаса" is "пол" + "часа".
    static const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\d])(пол(?=час)|\\p{L}+'?)"));
    const QHash<QString, QString> &words = numberWords();
    text = replaced(text, word, [&words](const QRegularExpressionMatch &match) {
        const auto found = words.constFind(match.captured(1));
        // The added space keeps the number apart from what follows: "un'ora" becomes "1 ora" and
        // "полчаса" becomes "0.5 часа".
        return found == words.cend() ? match.captured(0) : found.value() + u' ';
    });
    // "eine halbe", "a half", "a dozen": one half, twelve; "half an hour": a half hour.
    static const QRegularExpression oneHalf(QStringLiteral("(?<![\\d.])1\\s+(0\\.5|12)(?![\\d.])"));
    // This has to run before the sum below, which expects the half directly after the "and".
    text.replace(oneHalf, QStringLiteral("\\1"));
    static const QRegularExpression halfOne(QStringLiteral("(?<![\\d.])0\\.5\\s+1(?![\\d.])"));
    text.replace(halfOne, QStringLiteral("0.5"));
    // "1 and 0.5", "2 und 0.5": the sum.
    static const QRegularExpression andHalf(QStringLiteral(
        "(\\d+)\\s+(?:and|und|et|e|en|y|i|och|og|и)\\s+0\\.5(?![\\d])"));
    return replaced(text, andHalf, [](const QRegularExpressionMatch &match) {
        return decimal(match.captured(1).toDouble() + 0.5);
    });
}

} // namespace SpokenNumbers

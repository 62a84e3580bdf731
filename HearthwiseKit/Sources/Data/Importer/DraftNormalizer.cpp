#include "Data/Importer/DraftNormalizer.h"

#include "Data/Importer/SpokenNumbers.h"
#include "Data/Importer/TextNormalizer.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// "• 1 egg": bullets typed into the text by hand; lists draw their own.
QString withoutBullet(const QString &line)
{
    static const QRegularExpression bullet(QStringLiteral("^[•·▪‣◦●○■□\\-*–—]+\\s+"));
    return QString(line).remove(bullet);
}

void cleanIngredients(RecipeDraft &draft)
{
    QList<RecipeDraft::IngredientGroup> groups;
    for (RecipeDraft::IngredientGroup &group : draft.ingredientGroups) {
        QStringList lines;
        for (const QString &line : std::as_const(group.lines)) {
            const QString clean = withoutBullet(TextNormalizer::clean(line));
            if (!clean.isEmpty())
                lines.append(clean);
        }
        if (!lines.isEmpty())
            groups.append({TextNormalizer::clean(group.title), lines});
    }
    draft.ingredientGroups = groups;
}

// The words that label a step in the app's languages and those of the pages
// we meet ("Step 3", "Schritt 3", "Шаг 3").
const QString stepWords = QStringLiteral("(?:step|stap|schritt|[ée]tape|paso|passo|krok|steg|trin|lépés|шаг)");

// "STEP 1 | Heat the oven", "Step 2: Mix", "Schritt 3 - Rühren", "Шаг 4. Жарить":
// the label a page writes before a step's text. The app numbers steps itself.
QString withoutStepNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(?:") + stepWords + QStringLiteral(
        "\\s*\\d{1,2}\\s*(?:[|:.)\\-\\x{2013}\\x{2014}]\\s*|\\s+)|\\d{1,2}\\s*[|:]\\s+)"),
        QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(number);
}

// "Step 2" or "3." standing alone: cards number their steps in markup of its
// own, and the app numbers steps itself.
bool isBareStepLabel(const QString &text)
{
    static const QRegularExpression label(
        QStringLiteral("^") + stepWords + QStringLiteral("?\\s*\\d{1,2}\\s*[.:)]?$"),
        QRegularExpression::CaseInsensitiveOption);
    return text.size() <= 12 && label.match(text).hasMatch();
}

// "1. Heat", "2. Mix", "3) Bake": a list of steps that a page numbered in
// its text. When a run of steps counts up from 1 step by step, the numbers go;
// a lone "1." or numbers that do not count are the steps' own text.
void dropCountingNumbers(QList<RecipeDraft::Step> &steps)
{
    static const QRegularExpression marker(QStringLiteral("^(\\d{1,2})\\s*[.):\\x{3001}]\\s*(?=\\S)"));
    qsizetype runStart = 0;
    while (runStart < steps.size()) {
        qsizetype runEnd = runStart;
        while (runEnd < steps.size() && !steps[runEnd].isSection)
            ++runEnd;
        bool counting = runEnd - runStart >= 2;
        for (qsizetype i = runStart; counting && i < runEnd; ++i) {
            const QRegularExpressionMatch match = marker.match(steps[i].text);
            counting = match.hasMatch() && match.captured(1).toInt() == i - runStart + 1
                && match.capturedLength() < steps[i].text.size();
        }
        for (qsizetype i = runStart; counting && i < runEnd; ++i)
            steps[i].text.remove(marker);
        runStart = runEnd + 1;
    }
}

// "Bereiden: Verhit de olie", "Method: Heat the oven": the heading of the
// steps written into the first one's text.
void dropLeadingHeading(QList<RecipeDraft::Step> &steps)
{
    static const QRegularExpression heading(QStringLiteral(
        "^(?:instructions|directions|method|preparation|steps|zubereitung|anleitung|pr[ée]paration|preparazione|"
        "procedimento|bereiding|bereiden|werkwijze|preparaci[óo]n|elaboraci[óo]n|modo de preparo|preparo|przygotowanie|"
        "spos[óo]b przygotowania|tillagning|instruktioner|fremgangsm[åa]de|приготовление|способ приготовления)\\s*:\\s*(?=\\S)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!steps.isEmpty() && !steps.first().isSection)
        steps.first().text.remove(heading);
}

void cleanSteps(RecipeDraft &draft, const QUrl &pageUrl)
{
    // A step's own text stays one step: readers split instructions given as
    // one string into their lines before (TextNormalizer::splitLines).
    QList<RecipeDraft::Step> steps;
    for (const RecipeDraft::Step &step : std::as_const(draft.steps)) {
        const QString text = withoutStepNumber(withoutBullet(TextNormalizer::clean(step.text)));
        if (text.isEmpty() || isBareStepLabel(text))
            continue;
        const QUrl image = DraftNormalizer::resolvedWebUrl(pageUrl, step.imageUrl);
        const QStringList parts = step.isSection ? QStringList{text} : TextNormalizer::splitEnumerated(text);
        for (const QString &part : parts)
            steps.append({part, step.isSection, image.isEmpty() ? QString() : image.toString()});
    }
    dropCountingNumbers(steps);
    dropLeadingHeading(steps);
    // One heading over every step groups nothing ("Method", "Preparation").
    if (!steps.isEmpty() && steps.first().isSection
        && std::count_if(steps.cbegin(), steps.cend(), [](const auto &step) { return step.isSection; }) == 1)
        steps.removeFirst();
    draft.steps = steps;
}

void cleanImages(RecipeDraft &draft, const QUrl &pageUrl)
{
    QList<RecipeDraft::Image> images;
    QSet<QString> seen;
    for (const RecipeDraft::Image &image : std::as_const(draft.images)) {
        const QUrl url = DraftNormalizer::resolvedWebUrl(pageUrl, TextNormalizer::clean(image.url));
        if (url.isEmpty())
            continue;
        const QString text = url.toString();
        if (seen.contains(text)) {
            // The same picture named twice: keep the size it was declared with.
            for (RecipeDraft::Image &kept : images) {
                if (kept.url == text && kept.width * kept.height < image.width * image.height)
                    kept = {text, image.width, image.height};
            }
            continue;
        }
        seen.insert(text);
        images.append({text, qMax(0, image.width), qMax(0, image.height)});
    }
    std::stable_sort(images.begin(), images.end(), [](const auto &a, const auto &b) {
        return qint64(a.width) * a.height > qint64(b.width) * b.height;
    });
    draft.images = images;
}

[[nodiscard]] std::optional<int> positive(std::optional<int> seconds)
{
    return seconds && *seconds > 0 ? seconds : std::nullopt;
}

// A yield is a count of servings or pieces, given in any words ("4 servings",
// "1 loaf", "Makes about 12"). One that opens with a number that no count can
// be (negative, not a number, infinite, past the range of a double) is no
// yield at all.
QString plausibleYield(const QString &yield)
{
    static const QRegularExpression leadingNumber(QStringLiteral(
        "^([-+\\x{2212}]?)((?:\\d+(?:[.,]\\d+)?|[.,]\\d+)(?:e[-+]?\\d+)?|nan|inf(?:inity)?)(?![\\p{L}\\d])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = leadingNumber.match(yield);
    if (!match.hasMatch())
        return yield;
    if (match.captured(1) == QLatin1String("-") || match.captured(1) == QChar(0x2212))
        return {};
    bool ok = false;
    const double value = QString(match.captured(2)).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(value) ? yield : QString();
}

// "Serves 4", "4 Portionen", "pour 6 personnes", "Porcje: 4", "for four
// people": a count of servings said in words around the number. The app
// writes "Servings" itself, so only the number (or range) stays. A yield that
// counts something else ("12 cookies", "1 loaf") stays as written.
QString servingCount(const QString &yield)
{
    static const QSet<QString> servingWords = [] {
        const QStringList words = QString::fromUtf8(
            "serves serve serving servings portion portions people persons person pers ppl pax guests for makes "
            "yield yields about approx approximately ca c "
            "für portionen personen ergibt etwa "
            "pour personnes personne parts part environ "
            "porzioni porzione persone persona per dosi "
            "voor porties portie persoon "
            "para porciones porción raciones ración personas porções porção pessoas pessoa rende rinde "
            "dla porcji porcje porcja osób osoby osoba "
            "portioner personer til för till ger "
            "на порций порции порция персон персоны человек человека порц").split(u' ');
        return QSet<QString>(words.cbegin(), words.cend());
    }();
    static const QSet<QString> rangeWords = {QStringLiteral("to"), QStringLiteral("bis"), QStringLiteral("à"),
        QStringLiteral("tot"), QStringLiteral("do"), QStringLiteral("до"), QStringLiteral("till"), QStringLiteral("or"),
        QStringLiteral("oder"), QStringLiteral("ou"), QStringLiteral("o"), QStringLiteral("of"), QStringLiteral("или")};
    static const QRegularExpression token(QStringLiteral("(\\d+(?:[.,]\\d+)?)|(\\p{L}+)|(\\S)"));
    const QString text = SpokenNumbers::withDigits(yield);
    QStringList numbers;
    bool servingWord = false;
    bool range = false;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.hasCaptured(1)) {
            numbers.append(match.captured(1));
        } else if (match.hasCaptured(2)) {
            const QString word = match.captured(2);
            if (rangeWords.contains(word) && numbers.size() == 1)
                range = true;
            else if (servingWords.contains(word))
                servingWord = true;
            else
                return yield;
        } else {
            const QString mark = match.captured(3);
            if (mark == QLatin1String("-") || mark == QChar(0x2013) || mark == QChar(0x2014) || mark == QLatin1String("/"))
                range = range || numbers.size() == 1;
            else if (!QStringLiteral(":.,()[]~\u2248").contains(mark))
                return yield;
        }
    }
    if (!servingWord || numbers.isEmpty() || numbers.size() > 2 || (numbers.size() == 2 && !range))
        return yield;
    return numbers.join(u'-');
}

// "... freeze for up to 3 months. Serves 4": a page that ends its last step
// with the yield, which is no step. The recipe takes it when it has none.
void takeTrailingYield(RecipeDraft &draft)
{
    if (draft.steps.isEmpty() || draft.steps.last().isSection)
        return;
    static const QRegularExpression tail(QStringLiteral("[.!?)]\\s+([^.!?\\s][^.!?]{2,30})$"));
    QString &text = draft.steps.last().text;
    const QRegularExpressionMatch match = tail.match(text);
    if (!match.hasMatch())
        return;
    const QString phrase = match.captured(1).trimmed();
    const QString count = servingCount(phrase);
    if (count == phrase)
        return;
    text = text.left(match.capturedStart(1)).trimmed();
    if (draft.yield.isEmpty())
        draft.yield = count;
}

} // namespace

namespace DraftNormalizer {

QUrl resolvedWebUrl(const QUrl &base, const QString &reference)
{
    const QString trimmed = reference.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url = base.resolved(QUrl(trimmed));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    return url;
}

RecipeDraft normalized(RecipeDraft draft, const QUrl &pageUrl)
{
    draft.name = TextNormalizer::clean(draft.name);
    draft.summary = TextNormalizer::clean(draft.summary);
    draft.yield = servingCount(plausibleYield(TextNormalizer::clean(draft.yield)));
    draft.preparationTime = positive(draft.preparationTime);
    draft.cookingTime = positive(draft.cookingTime);
    draft.totalTime = positive(draft.totalTime);
    if (!draft.totalTime && (draft.preparationTime || draft.cookingTime))
        draft.totalTime = draft.preparationTime.value_or(0) + draft.cookingTime.value_or(0);
    cleanIngredients(draft);
    cleanSteps(draft, pageUrl);
    takeTrailingYield(draft);
    cleanImages(draft, pageUrl);
    const QUrl video = resolvedWebUrl(pageUrl, draft.videoUrl);
    draft.videoUrl = video.isEmpty() ? QString() : video.toString();
    return draft;
}

} // namespace DraftNormalizer

#include "Data/Importer/DraftNormalizer.h"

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

// "STEP 1 | Heat the oven": the number a page writes before a step's text.
QString withoutStepNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^(?:step|schritt|[ée]tape|paso|passo|stap|krok|steg|trin|lépés)?\\s*\\d{1,2}\\s*[|:]\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(number);
}

// "Step 2" or "3." standing alone: cards number their steps in markup of its
// own, and the app numbers steps itself.
bool isBareStepLabel(const QString &text)
{
    static const QRegularExpression label(
        QStringLiteral("^(?:step|schritt|[ée]tape|paso|passo|stap|krok|steg|trin|lépés)?\\s*\\d{1,2}\\s*[.:)]?$"),
        QRegularExpression::CaseInsensitiveOption);
    return text.size() <= 12 && label.match(text).hasMatch();
}

void cleanSteps(RecipeDraft &draft, const QUrl &pageUrl)
{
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
    draft.yield = plausibleYield(TextNormalizer::clean(draft.yield));
    draft.preparationTime = positive(draft.preparationTime);
    draft.cookingTime = positive(draft.cookingTime);
    draft.totalTime = positive(draft.totalTime);
    if (!draft.totalTime && (draft.preparationTime || draft.cookingTime))
        draft.totalTime = draft.preparationTime.value_or(0) + draft.cookingTime.value_or(0);
    cleanIngredients(draft);
    cleanSteps(draft, pageUrl);
    cleanImages(draft, pageUrl);
    const QUrl video = resolvedWebUrl(pageUrl, draft.videoUrl);
    draft.videoUrl = video.isEmpty() ? QString() : video.toString();
    return draft;
}

} // namespace DraftNormalizer

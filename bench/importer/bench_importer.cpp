// Measures the importer on the saved pages of the corpus: how often each field
// comes out right, which pages miss, and how the import of a page compares
// with libxml2 parsing the same page alone into its tree (htmlReadMemory with
// the importer's options, timed in the same run): the median of the per-page
// ratios (target at most 1.0x) and the whole corpus (target at most 1.3x).
//
// usage: bench_importer [CORPUS_DIR] [--misses-detail] [--per-page] [--no-site-rules] [--case ID]
// --no-site-rules leaves the hosts' own rules out (recipe cards and generic
// readers stay), to see how the importer does on sites it was never tuned for.
// Without CORPUS_DIR it looks for ../shared/corpus/recipe-pages beside the repo.

#include "CorpusCase.h"

#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/Parser.h"

#include <libxml/HTMLparser.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <numeric>
#include <cstdio>

namespace {

// Applies to both timed sides, so parse and import get the same number of chances at a quiet run;
// the report prints it too.
constexpr int timingRounds = 5;

QString collapsed(const QString &text) { return text.simplified(); }

// A missing key or a value that is no array gives an empty list, which then matches only a draft
// without lines.
QStringList collapsedList(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        list.append(collapsed(entry.toString()));
    return list;
}

// The first number anywhere in the text, as text: "Serves 4-6" gives "4", and "1,5" stays
// different from "1.5". Empty when there is no digit.
QString leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    return number.match(text).captured(0);
}

// A missing key and a JSON null both mean that the page has no such value, and the scoring then
// wants the draft to have none either.
bool given(const QJsonObject &expected, const char *key)
{
    const QJsonValue value = expected.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

// Running tally of one report row; right divided by total is the share held against the target, a
// fraction of 1.
struct Field {
    const char *name;
    double target;
    int right = 0;
    int total = 0;
};

// One import's result: either the draft is set and the error empty, or the draft is missing and
// the error says why.
struct Outcome {
    std::optional<RecipeDraft> draft;
    QString error;
};

// Used for scoring and inside the timing, so copying the draft out of the result counts towards
// the import time.
Outcome importPage(const Parser &parser, const QByteArray &html, const QUrl &url)
{
    Parser::Result result = parser.parse(html, url);
    if (auto *draft = std::get_if<RecipeDraft>(&result))
        return {*draft, {}};
    return {std::nullopt, std::get<ImportError>(result).detail()};
}

// Flattens the groups in their order. Only the lines are compared, so the same lines split into
// other groups score the same.
QStringList ingredientLines(const RecipeDraft &draft)
{
    QStringList lines;
    for (const auto &group : draft.ingredientGroups) {
        for (const QString &line : group.lines)
            lines.append(collapsed(line));
    }
    return lines;
}

QStringList stepLines(const RecipeDraft &draft)
{
    QStringList lines;
    for (const auto &step : draft.steps)
        lines.append(collapsed(step.text));
    return lines;
}

// Pages name one picture with and without "www." or over http and https.
bool sameImage(const QString &a, const QString &b)
{
    static const QRegularExpression prefix(QStringLiteral("^https?://(www\\.)?"));
    // An empty first address never matches, so two missing pictures are not a hit here. The prefix
    // is removed from copies because remove() changes the string it is called on.
    return !a.isEmpty() && QString(a).remove(prefix) == QString(b).remove(prefix);
}

// Expected values are texts or numbers.
QString textOf(const QJsonValue &value)
{
    // A whole number prints without decimals: 4.0 becomes "4", which leadingNumber can compare
    // with the draft's text.
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

// Texts of up to 90 characters stay whole; one of 91 becomes 87 characters and three dots, 90
// again.
QString shortened(const QString &text) { return text.size() > 90 ? text.left(87) + QStringLiteral("...") : text; }

// An empty result means the lists are equal, and the callers use that as the verdict. Sizes are
// compared first, which keeps the loop's index in range of both lists: 3 lines against 4 expected
// gives "3 lines, want 4".
QString firstDifference(const QStringList &expected, const QStringList &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 lines, want %2").arg(actual.size()).arg(expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i] != actual[i])
            return QStringLiteral("line %1: got \"%2\" want \"%3\"")
                .arg(i + 1).arg(shortened(actual[i]), shortened(expected[i]));
    }
    return {};
}

// Takes a copy, as sorting would reorder the caller's values. An even count averages the middle
// two: 1, 2, 4, 10 gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Keeps the lowest time, since other activity on the machine can only add to a round. The start
// value lies far above any real round, so the first one replaces it.
template<typename F>
double fastestMicroseconds(F &&work)
{
    double best = 1e18;
    for (int round = 0; round < timingRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1000.0);
    }
    return best;
}

// libxml2 alone: the page read into the library's tree and freed, nothing else.
void libxml2Parse(const QByteArray &html)
{
    // Keep these equal to the importer's options, or the ratio compares two different kinds of
    // parse.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET
        | HTML_PARSE_COMPACT | XML_PARSE_HUGE;
    // Freeing is part of the timed work. xmlFreeDoc accepts null, so a page that gives no tree
    // needs no check.
    xmlFreeDoc(htmlReadMemory(html.constData(), int(html.size()), nullptr, nullptr, options));
}

} // namespace

// Scores and times each page in one loop, then prints the totals. Returns 2 when no case could be
// loaded and 0 otherwise, even if a field or a ratio misses its target.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // The flags are taken out of the list wherever they stand, so that what remains first can be
    // read as the corpus folder.
    const bool detail = args.removeAll(QStringLiteral("--misses-detail")) > 0;
    const bool perPage = args.removeAll(QStringLiteral("--per-page")) > 0;
    const bool noSiteRules = args.removeAll(QStringLiteral("--no-site-rules")) > 0;
    QString onlyCase;
    if (const qsizetype at = args.indexOf(QStringLiteral("--case")); at >= 0 && at + 1 < args.size()) {
        onlyCase = args[at + 1];
        // Removes the option together with its id; otherwise args.first() below could take them
        // for the corpus folder.
        args.remove(at, 2);
    }
    const QString corpus = args.isEmpty() ? CorpusCase::find(QCoreApplication::applicationDirPath()) : args.first();
    QList<CorpusCase> cases = CorpusCase::load(corpus);
    if (cases.isEmpty()) {
        std::fprintf(stderr, "bench_importer: no corpus at '%s'\n", qPrintable(corpus));
        return 2;
    }
    QTextStream out(stdout);
    const SiteRules cardsOnly = SiteRules::bundled().withoutHosts();
    // Built once for all pages, which keeps the loading of the rules out of the import times.
    const Parser parser(noSiteRules ? cardsOnly : SiteRules::bundled());
    // Kept apart from the other fields because only pages marked as having schema data count
    // towards it.
    Field found{"recipe found (pages with schema.org data)", 0.97};
    // The scoring below picks these by index, so a change of order here must be made there too.
    Field fields[] = {{"title", 0.95}, {"ingredients", 0.85}, {"instructions", 0.85},
        {"total time", 0.90}, {"yields", 0.85}, {"image", 0.90}};
    QStringList misses;
    std::vector<double> parseTimes, importTimes, ratios;
    int fastPages = 0;

    for (const CorpusCase &entry : std::as_const(cases)) {
        if (!onlyCase.isEmpty() && entry.id != onlyCase)
            continue;
        QFile file(entry.htmlPath);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray html = file.readAll();
        const Outcome outcome = importPage(parser, html, entry.url);
        const QJsonObject &expected = entry.expected;
        // Counts one verdict and notes a miss as id, field and reason, separated by tabs. Without
        // --misses-detail the reason is left empty but its tab stays.
        auto score = [&](Field &field, bool right, const QString &why) {
            ++field.total;
            if (right)
                ++field.right;
            else
                misses.append(QStringLiteral("%1\t%2\t%3").arg(entry.id, QLatin1String(field.name),
                    detail ? why : QString()));
        };
        if (entry.hasSchemaRecipe)
            score(found, outcome.draft.has_value(), outcome.error);
        // A failed import is scored as an empty draft, so it still counts in every field's total.
        // It can even be right where nothing is expected, such as a page without a total time.
        const RecipeDraft draft = outcome.draft.value_or(RecipeDraft());

        const QString title = collapsed(expected.value(QLatin1String("title")).toString());
        score(fields[0], collapsed(draft.name) == title,
            QStringLiteral("got \"%1\" want \"%2\"").arg(draft.name, title));

        const QStringList ingredients = collapsedList(expected.value(QLatin1String("ingredients")));
        const QString ingredientDiff = firstDifference(ingredients, ingredientLines(draft));
        score(fields[1], ingredientDiff.isEmpty(), ingredientDiff);

        const QStringList steps = collapsedList(expected.value(QLatin1String("instructions_list")));
        const QString stepDiff = firstDifference(steps, stepLines(draft));
        score(fields[2], stepDiff.isEmpty(), stepDiff);

        const bool hasTotal = given(expected, "total_time");
        const int wantMinutes = expected.value(QLatin1String("total_time")).toInt();
        // The draft's time is divided from seconds into minutes and rounded to the nearest: 1770 s
        // is 29.5 and becomes 30.
        const int gotMinutes = draft.totalTime ? int(std::lround(*draft.totalTime / 60.0)) : 0;
        // Where no time is expected, the draft must have none: an invented time is a miss.
        score(fields[3], hasTotal ? (draft.totalTime && gotMinutes == wantMinutes) : !draft.totalTime,
            QStringLiteral("got %1 want %2").arg(draft.totalTime ? QString::number(gotMinutes) : QStringLiteral("none"),
                hasTotal ? QString::number(wantMinutes) : QStringLiteral("none")));

        const bool hasYield = given(expected, "yields");
        const QString wantYield = textOf(expected.value(QLatin1String("yields")));
        // Only the first numbers are compared, so "4 servings" matches "Serves 4". The check for
        // an empty yield matters when the expected text has no number: both sides would then give
        // "" and a missing yield would pass.
        score(fields[4], hasYield ? leadingNumber(draft.yield) == leadingNumber(wantYield) && !draft.yield.isEmpty()
                                  : draft.yield.isEmpty(),
            QStringLiteral("got \"%1\" want \"%2\"").arg(draft.yield, wantYield));

        const QString wantImage = expected.value(QLatin1String("image")).toString();
        const QString gotImage = draft.images.isEmpty() ? QString() : draft.images.first().url;
        bool imageRight = sameImage(gotImage, wantImage);
        // Any picture of the draft may match, though a miss names only the first one.
        for (const auto &candidate : draft.images)
            imageRight = imageRight || sameImage(candidate.url, wantImage);
        // Unlike time and yield, a page without an expected picture accepts whatever the draft
        // has.
        if (wantImage.isEmpty())
            imageRight = true;
        score(fields[5], imageRight, QStringLiteral("got %1 want %2").arg(gotImage, wantImage));

        const double parseTime = fastestMicroseconds([&] { libxml2Parse(html); });
        // Run once outside the timing, just to learn whether the fast reading handles this page;
        // the timed import below goes through parse() as a whole.
        const bool fast = parser.parseFast(html, entry.url).has_value();
        fastPages += fast ? 1 : 0;
        const double importTime = fastestMicroseconds([&] { importPage(parser, html, entry.url); });
        parseTimes.push_back(parseTime);
        importTimes.push_back(importTime);
        // Both times come from the same bytes already in memory, so reading the file is in
        // neither.
        ratios.push_back(importTime / parseTime);
        if (perPage)
            out << QStringLiteral("  %1 %2 KB  %3  parse %4 ms  import %5 ms  %6x\n").arg(entry.id, -48)
                       .arg(html.size() / 1024, 5).arg(fast ? QStringLiteral("fast") : QStringLiteral("full"))
                       .arg(parseTime / 1000, 6, 'f', 2).arg(importTime / 1000, 6, 'f', 2).arg(importTime / parseTime, 4, 'f', 2);
    }

    // The title is scored for every page that was read, so its total serves as the page count.
    out << "Importer accuracy over " << fields[0].total << " pages of " << corpus
        << (noSiteRules ? " (host rules off)" : "") << "\n\n";
    out << QStringLiteral("%1  %2  %3  %4\n").arg(QStringLiteral("field"), -44).arg(QStringLiteral("right"), 9)
               .arg(QStringLiteral("share"), 7).arg(QStringLiteral("target"), 7);
    auto row = [&](const Field &field) {
        // A field scored on no page gets a share of 0 instead of a division by zero.
        const double share = field.total ? double(field.right) / field.total : 0;
        // The small 1e-9 keeps a share that equals its target, such as 17 of 20 against 85%, from
        // falling below it through rounding.
        out << QStringLiteral("%1  %2  %3  %4 %5\n").arg(QLatin1String(field.name), -44)
                   .arg(QStringLiteral("%1/%2").arg(field.right).arg(field.total), 9)
                   .arg(QString::number(share * 100, 'f', 1) + u'%', 7)
                   .arg(QString::number(field.target * 100, 'f', 0) + u'%', 7)
                   .arg(share + 1e-9 >= field.target ? QStringLiteral("ok") : QStringLiteral("BELOW"));
    };
    row(found);
    for (const Field &field : fields)
        row(field);
    out << "\nMisses (" << misses.size() << "):\n";
    for (const QString &miss : std::as_const(misses))
        out << "  " << miss << "\n";
    const double medianParse = median(parseTimes);
    const double medianImport = median(importTimes);
    // The sums let slow pages weigh more, while the median of ratios counts each page alike.
    // Parses of 1 and 9 ms with imports of 0.5 and 18 ms give a median ratio of 1.25 but 1.85 for
    // the whole.
    const double totalParse = std::accumulate(parseTimes.begin(), parseTimes.end(), 0.0);
    const double totalImport = std::accumulate(importTimes.begin(), importTimes.end(), 0.0);
    out << "\nSpeed (fastest of " << timingRounds << " rounds per page, offline):\n";
    out << "  pages read without the whole tree: " << fastPages << " of " << parseTimes.size() << "\n";
    out << "  median libxml2 parse alone: " << QString::number(medianParse / 1000, 'f', 2) << " ms\n";
    out << "  median import (parse and extract): " << QString::number(medianImport / 1000, 'f', 2) << " ms\n";
    out << "  median of per-page import/parse ratios: " << QString::number(median(ratios), 'f', 2)
        << "x (target at most 1.0x)\n";
    out << "  whole corpus, import/parse: " << QString::number(totalImport / 1000, 'f', 1) << " ms / "
        << QString::number(totalParse / 1000, 'f', 1) << " ms = " << QString::number(totalImport / totalParse, 'f', 2)
        << "x (target at most 1.3x)\n";
    // The two medians may come from different pages, so this can differ from the median of the
    // ratios; no target is set for it.
    out << "  ratio of the medians: " << QString::number(medianImport / medianParse, 'f', 2) << "x\n";
    return 0;
}

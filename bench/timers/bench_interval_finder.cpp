// Measures the step-text time-span finder: its median time per step over real step
// texts against a plain scan for digit runs over the same texts (timed in the same
// run, so a loaded machine moves both), and its time per character on long texts of
// growing size (a flat line means linear).
//
// usage: bench_interval_finder [CORPUS_DIR]
// The steps are the project's own examples in the five languages, plus the steps of
// the saved pages' expected fields when CORPUS_DIR (or ../shared/corpus/recipe-pages
// beside the repository) is there.

#include "CorpusCase.h"
#include "Timers/CookingIntervalFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char *const ownSteps[] = {
    "Preheat the oven to 350°F and grease a 9x13 inch pan.",
    "Bake for 25-30 minutes, until a toothpick comes out clean.",
    "Simmer, covered, for 1 hour 30 minutes, stirring now and then.",
    "Let the dough rise for half an hour, then knead for a minute or two.",
    "Whisk the eggs with a pinch of salt and 2 cups of milk.",
    "Roast for an hour and a half, basting every twenty minutes.",
    "Chill at least 4 hours or overnight.",
    "Fry the onions for a couple of minutes, until soft.",
    "Den Backofen auf 180 °C vorheizen und die Form einfetten.",
    "Die Kartoffeln etwa 20 bis 25 Minuten kochen.",
    "Den Teig eine halbe Stunde ruhen lassen.",
    "Alles anderthalb Stunden schmoren, dann ein paar Minuten ziehen lassen.",
    "Préchauffer le four à 200 °C.",
    "Faire cuire 1h30 à feu doux en remuant de temps en temps.",
    "Laisser reposer une demi-heure, puis cuire vingt minutes.",
    "Mélanger la farine, le sucre et les œufs.",
    "Cuocere la pasta in abbondante acqua salata per 10-12 minuti.",
    "Lasciare lievitare per un'ora e mezza, coperto.",
    "Tostare i pinoli per un paio di minuti in padella.",
    "Aggiungere il sale e mescolare bene.",
    "Варить картофель 20-25 минут до готовности.",
    "Тушить полтора часа на медленном огне.",
    "Оставить тесто на полчаса, затем раскатать.",
    "Добавить соль и перец по вкусу.",
};

QStringList corpusSteps(const QString &corpus)
{
    QStringList steps;
    if (corpus.isEmpty())
        return steps;
    for (const CorpusCase &page : CorpusCase::load(corpus)) {
        for (const QJsonValue &step : page.expected.value(QLatin1String("instructions_list")).toArray())
            steps << step.toString();
    }
    return steps;
}

// Median microseconds of one run of `work`, over rounds of at least 20 ms each.
double medianMicroseconds(const std::function<void()> &work)
{
    work();
    QElapsedTimer probe;
    probe.start();
    work();
    const int repeat = int(std::max<qint64>(1, 20'000'000 / std::max<qint64>(1, probe.nsecsElapsed())));
    QList<double> times;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repeat; ++i)
            work();
        times << timer.nsecsElapsed() / 1000.0 / repeat;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

qsizetype findAll(const QStringList &steps)
{
    qsizetype spans = 0;
    for (const QString &step : steps)
        spans += CookingIntervalFinder::find(step).size();
    return spans;
}

qsizetype scanDigits(const QStringList &steps)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    qsizetype runs = 0;
    for (const QString &step : steps) {
        for (auto it = digits.globalMatch(step); it.hasNext(); it.next())
            ++runs;
    }
    return runs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QStringList steps;
    for (const char *step : ownSteps)
        steps << QString::fromUtf8(step);
    const qsizetype own = steps.size();
    steps << corpusSteps(args.isEmpty() ? CorpusCase::find(QCoreApplication::applicationDirPath()) : args.first());

    qsizetype spans = 0;
    const double finder = medianMicroseconds([&] { spans = findAll(steps); });
    const double scan = medianMicroseconds([&] { static_cast<void>(scanDigits(steps)); });
    std::printf("steps: %lld (%lld own, %lld from the corpus), spans found: %lld\n", qlonglong(steps.size()),
                qlonglong(own), qlonglong(steps.size() - own), qlonglong(spans));
    std::printf("finder %.2f us/step, digit scan %.2f us/step, ratio %.2f\n", finder / steps.size(),
                scan / steps.size(), finder / scan);

    // One long text of all steps, repeated: the time per character must stay flat.
    const QString joined = steps.join(u' ');
    double first = 0;
    for (int copies : {1, 4, 16}) {
        const QString text = QString(joined + u' ').repeated(copies);
        const double microseconds = medianMicroseconds([&] { static_cast<void>(CookingIntervalFinder::find(text)); });
        const double perKilochar = microseconds / (text.size() / 1000.0);
        if (first == 0)
            first = perKilochar;
        std::printf("long text of %lld characters: %.2f us per 1000 characters (%.2fx the shortest)\n",
                    qlonglong(text.size()), perKilochar, perKilochar / first);
    }
    return 0;
}

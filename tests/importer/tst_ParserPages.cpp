// Walks tests/data/importer/pages: each NAME.html is read by the parser as if
// loaded from the "url" of NAME.json, and the fields NAME.json names must
// come out as written there. A new case is a new pair of files.

#include "Data/Importer/Parser.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QString pagesDir() { return QStringLiteral(SAVORO_TEST_DATA_DIR "/importer/pages"); }

// An unreadable file gives empty bytes, which page() notices for the expectations as an empty
// object.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonArray groupsOf(const RecipeDraft &draft)
{
    QJsonArray groups;
    for (const auto &group : draft.ingredientGroups)
        groups.append(QJsonObject{{"title", group.title}, {"lines", QJsonArray::fromStringList(group.lines)}});
    return groups;
}

// A section heading becomes an object and a plain step a string, so [{"section": "Dough"}, "Mix."]
// tells the two apart while keeping their order.
QJsonArray stepsOf(const RecipeDraft &draft)
{
    QJsonArray steps;
    for (const auto &step : draft.steps)
        steps.append(step.isSection ? QJsonValue(QJsonObject{{"section", step.text}}) : QJsonValue(step.text));
    return steps;
}

// An unset time becomes JSON null, which is not equal to 0.
QJsonValue seconds(const std::optional<int> &value) { return value ? QJsonValue(*value) : QJsonValue(); }

// The draft in the shape of the expectation files.
QJsonObject describe(const RecipeDraft &draft)
{
    QJsonArray images, stepImages;
    for (const auto &image : draft.images)
        images.append(image.url);
    // One entry per step, section headings included, so that the indexes match those of "steps". A
    // step without an image still takes its place.
    for (const auto &step : draft.steps)
        stepImages.append(step.imageUrl);
    return {{"name", draft.name}, {"summary", draft.summary}, {"yield", draft.yield},
        {"preparationTime", seconds(draft.preparationTime)}, {"cookingTime", seconds(draft.cookingTime)},
        {"totalTime", seconds(draft.totalTime)}, {"ingredientGroups", groupsOf(draft)}, {"steps", stepsOf(draft)},
        {"images", images}, {"stepImages", stepImages}, {"videoUrl", draft.videoUrl}};
}

// These are the names an expectation file may use in "error"; every kind not listed here reads as
// "other".
QString errorName(ImportError::Kind kind)
{
    switch (kind) {
    case ImportError::Kind::noRecipe: return QStringLiteral("noRecipe");
    case ImportError::Kind::unknown: return QStringLiteral("unknown");
    default: return QStringLiteral("other");
    }
}

} // namespace

class tst_ParserPages : public QObject
{
    Q_OBJECT

private slots:
    void page_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList pages = QDir(pagesDir()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        // Guards against a wrong folder, which would leave the test with no rows.
        QVERIFY(!pages.isEmpty());
        for (const QString &page : pages) {
            // Drops the five characters of ".html", so "pie.html" gives "pie", from which page()
            // forms both file names.
            const QString name = page.chopped(5);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void page()
    {
        QFETCH(QString, name);
        const QByteArray html = readFile(pagesDir() + u'/' + name + QStringLiteral(".html"));
        // A missing file and invalid JSON both end as an empty object, which the check below turns
        // into a failure.
        const QJsonObject expected =
            QJsonDocument::fromJson(readFile(pagesDir() + u'/' + name + QStringLiteral(".json"))).object();
        QVERIFY2(!expected.isEmpty(), "the page has no expectation file");

        const Parser::Result result = Parser().parse(html, QUrl(expected.value("url").toString()));
        // For a page expected to fail only the kind of error is compared; other fields in the file
        // are not looked at.
        if (expected.contains("error")) {
            QVERIFY2(std::holds_alternative<ImportError>(result), "a recipe was read from a page without one");
            QCOMPARE(errorName(std::get<ImportError>(result).kind()), expected.value("error").toString());
            return;
        }
        if (const auto *error = std::get_if<ImportError>(&result))
            QFAIL(qPrintable(QStringLiteral("no recipe: ") + error->detail()));
        const QJsonObject actual = describe(std::get<RecipeDraft>(result));
        // Goes through the expected fields only, so a file may name just those its case is about.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.key() == QLatin1String("url"))
                continue;
            // A misspelt field name fails here instead of being compared with an undefined value.
            QVERIFY2(actual.contains(it.key()), qPrintable(it.key()));
            const QJsonValue got = actual.value(it.key());
            if (got != it.value()) {
                const auto text = [](const QJsonValue &value) {
                    // A JSON document holds an array or an object at its root, so the value is
                    // wrapped in an array: 5 prints as [5].
                    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
                };
                // The three values are filled in with one call, so a percent sign followed by a
                // digit in recipe text is not taken for a placeholder.
                QFAIL(qPrintable(QStringLiteral("%1: got %2, want %3").arg(it.key(), text(got), text(it.value()))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_ParserPages)
#include "tst_ParserPages.moc"

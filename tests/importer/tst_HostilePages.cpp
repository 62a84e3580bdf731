// Pages made to hurt the importer: ones that would cost minutes or all memory,
// and ones the parsing library would drop although the recipe is plain in them.

#include "Data/Importer/PageFile.h"
#include "Data/Importer/Parser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The closing brace is added after extraFields, so these have to be empty or begin with a comma.
QByteArray recipeJson(const QByteArray &extraFields = {})
{
    return R"({"@context": "https://schema.org", "@type": "Recipe", "name": "Onion soup",)"
           R"( "recipeIngredient": ["1 onion", "1 l water"], "recipeInstructions": ["Cook it."])"
        + extraFields + "}";
}

// Puts the script behind bodyBefore, so the parser has to get through the costly markup before it
// reaches the recipe.
QByteArray page(const QByteArray &head, const QByteArray &bodyBefore, const QByteArray &json,
                const QByteArray &bodyAfter = {})
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Soup</title>" + head + "</head><body>"
        + bodyBefore + "<script type=\"application/ld+json\">" + json + "</script>" + bodyAfter + "</body></html>";
}

QByteArray repeated(const QByteArray &part, int times)
{
    QByteArray out;
    out.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// The attributes are named a0, a1 and so on. They must differ, because HTML keeps only the first
// of several attributes with the same name. The reserved size is an estimate, and the array grows
// beyond it when needed.
QByteArray manyAttributes(int count)
{
    QByteArray tag = "<div";
    tag.reserve(count * 9);
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"\"";
    return tag + ">x</div>";
}

const QUrl pageUrl(QStringLiteral("https://example.org/soup"));

} // namespace

class tst_HostilePages : public QObject
{
    Q_OBJECT

private slots:
    void recipeIsKept_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("yield");
        // The length is given because the array would otherwise end at the NUL byte inside the
        // content value.
        QTest::newRow("NUL byte in the head")
            << page(QByteArray("<meta name=\"x\" content=\"a\0b\">", 30), {}, recipeJson()) << QString();
        QTest::newRow("JSON-LD under 300 nested tags")
            << page({}, repeated("<div>", 300), recipeJson(), repeated("</div>", 300)) << QString();
        // The description alone has 11 * 1024 * 1024 = 11,534,336 bytes, so the script is above 10
        // MB by either way of counting.
        QTest::newRow("JSON-LD script over 10 MB")
            << page({}, {}, recipeJson(", \"description\": \"" + QByteArray(11 * 1024 * 1024, 'x') + "\""))
            << QString();
        // A 1 with 400 zeros is far beyond the largest double, about 1.8 * 10^308. Only the yield
        // may be lost, and the name and ingredients have to stay.
        QTest::newRow("yield of 10^400")
            << page({}, {}, recipeJson(", \"recipeYield\": 1" + QByteArray(400, '0'))) << QString();
        QTest::newRow("yield of 1e400 and a plain one elsewhere")
            << page({}, {}, recipeJson(", \"recipeYield\": 1e400, \"totalTime\": 1e-400")) << QString();
        // Shows that a normal number does arrive, so the empty yields above are not simply a yield
        // that is never read.
        QTest::newRow("sound yield") << page({}, {}, recipeJson(", \"recipeYield\": 4")) << QStringLiteral("4");
    }

    void recipeIsKept()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, yield);
        const Parser::Result result = Parser().parse(html, pageUrl);
        // Reports the parser's own reason. Without this check, std::get below would throw on an
        // error.
        if (const auto *error = std::get_if<ImportError>(&result))
            QFAIL(qPrintable(QStringLiteral("no recipe: ") + error->detail()));
        const RecipeDraft &draft = std::get<RecipeDraft>(result);
        QCOMPARE(draft.name, QStringLiteral("Onion soup"));
        QCOMPARE(draft.ingredientGroups.value(0).lines, QStringList({"1 onion", "1 l water"}));
        QCOMPARE(draft.yield, yield);
    }

    void costlyPageIsTooComplex_data()
    {
        QTest::addColumn<QByteArray>("html");
        // Under 2 MB; the library compares every attribute of a tag with all before it.
        QTest::newRow("one tag of 200,000 attributes") << page({}, manyAttributes(200'000), recipeJson());
        // No span is ever opened, so none of the 100,000 end tags has a match among the 100,000
        // open div elements.
        QTest::newRow("stray end tags under deep nesting")
            << page({}, repeated("<div>", 100'000) + repeated("</span>", 100'000), recipeJson());
        // The b elements are never closed, so they are not only many but also lie inside one
        // another.
        QTest::newRow("millions of nodes") << page({}, repeated("<b>", 1'500'000), recipeJson());
    }

    void costlyPageIsTooComplex()
    {
        QFETCH(QByteArray, html);
        const Parser::Result result = Parser().parse(html, pageUrl);
        QVERIFY(std::holds_alternative<ImportError>(result));
        const ImportError &error = std::get<ImportError>(result);
        // The recipe in these pages is sound, so the error must come from the cost of the page and
        // not from a missing recipe.
        QCOMPARE(error.kind(), ImportError::Kind::tooComplex);
        QVERIFY2(error.detail().startsWith(QLatin1String("page too complex")), qPrintable(error.detail()));
    }

    void realisticAttributesAreFine()
    {
        // A long tag that real markup can have: a few hundred data attributes.
        const Parser::Result result = Parser().parse(page({}, manyAttributes(500), recipeJson()), pageUrl);
        // Uses the same helper as the row with 200,000 attributes, so the limit has to lie
        // somewhere between 500 and that number.
        QVERIFY(std::holds_alternative<RecipeDraft>(result));
    }

    void valuesThatCannotBeTrue_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("yield");
        QTest::addColumn<int>("totalTime"); // -1: none
        QTest::newRow("negative duration") << QByteArray(R"(, "totalTime": "-PT10M")") << "Onion soup" << QString() << -1;
        QTest::newRow("sound duration") << QByteArray(R"(, "totalTime": "PT10M")") << "Onion soup" << QString() << 600;
        // NaN without quotes is not valid JSON. The recipe around it must still be read, with only
        // the yield left empty.
        QTest::newRow("NaN yield literal") << QByteArray(R"(, "recipeYield": NaN)") << "Onion soup" << QString() << -1;
        QTest::newRow("NaN yield text") << QByteArray(R"(, "recipeYield": "NaN")") << "Onion soup" << QString() << -1;
        QTest::newRow("infinite yield") << QByteArray(R"(, "recipeYield": "Infinity")") << "Onion soup" << QString() << -1;
        // The sign may not be dropped to give "4". The next row asks the same of a yield in words.
        QTest::newRow("negative yield") << QByteArray(R"(, "recipeYield": -4)") << "Onion soup" << QString() << -1;
        QTest::newRow("negative yield in words")
            << QByteArray(R"(, "recipeYield": "-4 servings")") << "Onion soup" << QString() << -1;
        QTest::newRow("yield in words") << QByteArray(R"(, "recipeYield": "12 cookies")") << "Onion soup"
                                        << QStringLiteral("12 cookies") << -1;
        // Only the whole text "NaN" means no number. A name that merely starts with these letters
        // is kept.
        QTest::newRow("yield of a name starting like NaN")
            << QByteArray(R"(, "recipeYield": "Nana's tray")") << "Onion soup" << QStringLiteral("Nana's tray") << -1;
        // U+202E makes the text after it run backwards on screen, so the name would be shown as
        // "Soupexe.jpg". With the character removed, it reads as it is stored. The doubled
        // backslash leaves the decoding of the escape to the JSON reader.
        QTest::newRow("right-to-left override in the name")
            << QByteArray(", \"name\": \"Soup\\u202Egpj.exe\"") << "Soupgpj.exe" << QString() << -1;
        // Isolates and embeddings are removed wherever they stand, while the ordinary space
        // between the words stays.
        QTest::newRow("isolates in the name")
            << QByteArray(", \"name\": \"\\u2067Soup\\u2069 \\u202Bhot\\u202C\"") << "Soup hot" << QString() << -1;
        // U+200F is invisible too, but it does not turn other text around and belongs in
        // right-to-left writing, so it must not be removed with the others.
        QTest::newRow("right-to-left mark kept")
            << QByteArray(", \"name\": \"\\u05DE\\u05E8\\u05E7\\u200F\"") << "\u05DE\u05E8\u05E7\u200F" << QString() << -1;
    }

    void valuesThatCannotBeTrue()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, name);
        QFETCH(QString, yield);
        QFETCH(int, totalTime);
        // A later "name" replaces the first one in the JSON object.
        const Parser::Result result = Parser().parse(page({}, {}, recipeJson(fields)), pageUrl);
        if (const auto *error = std::get_if<ImportError>(&result))
            QFAIL(qPrintable(QStringLiteral("no recipe: ") + error->detail()));
        const RecipeDraft &draft = std::get<RecipeDraft>(result);
        QCOMPARE(draft.name, name);
        QCOMPARE(draft.yield, yield);
        QCOMPARE(draft.totalTime.value_or(-1), totalTime);
    }

    void pageFilesAreCapped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind"); // -1: read
        // The device never ends and has no useful size to ask for, so the cap has to hold while
        // reading and not only in a check beforehand.
        QTest::newRow("endless device") << QStringLiteral("/dev/zero") << int(ImportError::Kind::tooLarge);
        QTest::newRow("file over the cap") << QStringLiteral("large") << int(ImportError::Kind::tooLarge);
        QTest::newRow("file at the cap") << QStringLiteral("limit") << -1;
        QTest::newRow("missing file") << QStringLiteral("missing") << int(ImportError::Kind::unreadableText);
    }

    void pageFilesAreCapped()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        // 3,145,733 bytes. The odd 5 keeps the cap off a round block size, so a reader that counts
        // only whole blocks could not tell a file at the cap from one a byte longer.
        constexpr qint64 cap = 3 * 1024 * 1024 + 5;
        QTemporaryDir dir;
        // Both files are made for each row. "missing" is never created. Each QFile is closed at
        // the end of its turn in the loop, which puts all its bytes on disk before PageFile reads
        // them.
        for (const auto &[name, size] : {std::pair{"large", cap + 1}, std::pair{"limit", cap}}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(size, 'x'));
        }
        // A path that starts with a slash is used as it stands, and the others are names in the
        // temporary folder.
        const QString where = path.startsWith(u'/') ? path : dir.filePath(path);
        const std::variant<QByteArray, ImportError> read = PageFile::read(where, cap);
        if (kind < 0) {
            QVERIFY(std::holds_alternative<QByteArray>(read));
            // A file of exactly the cap's size is allowed and has to come back whole, without its
            // last bytes cut off.
            QCOMPARE(std::get<QByteArray>(read).size(), cap);
        } else {
            QVERIFY(std::holds_alternative<ImportError>(read));
            QCOMPARE(int(std::get<ImportError>(read).kind()), kind);
        }
    }
};

QTEST_GUILESS_MAIN(tst_HostilePages)
#include "tst_HostilePages.moc"

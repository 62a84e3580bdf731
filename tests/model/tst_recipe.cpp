/*
 * Checks the recipe record as a whole: its derived texts and total time, its JSON form, equality,
 * emptiness and search attributes. fullRecipe() is the shared sample, and recipe-full.json holds
 * the same recipe as bytes. The encoder's output must match that file, and the decoding tests edit
 * its text or its parsed object to make their cases. Newly built nested records get fresh
 * identifiers, so the encoding test replaces them with fixed ones first. initTestCase() must set
 * the locale before any duration is turned into text.
 */
#include "Coding/JsonCoding.h"
#include "Coding/ReferenceDate.h"
#include "Model/DurationFormatter.h"
#include "Model/ImageKind.h"
#include "Model/Recipe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <limits>

Q_DECLARE_METATYPE(CodingError::Kind)

using Ingredient = Recipe::IngredientSection::Ingredient;

namespace {

// Fixed, as the fixture and the expected search identifier both spell out this value.
const QUuid recipeId(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));

// Builds times in UTC explicitly, so that results do not depend on the time zone of the machine.
QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), QTimeZone::utc());
}

// Reads a reference file as bytes. The directory macro must expand to a string literal, since it
// is joined to "/model/" at compile time.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(SAVORO_TEST_DATA_DIR "/model/") + name);
    // qFatal() ends the whole test program. A QVERIFY would not compile here, as it returns
    // without a value from the function it stands in.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    // Drops the line break an editor may leave at the end, which the encoder does not write and
    // which would break the byte comparison.
    return file.readAll().trimmed();
}

// A recipe with every optional field present, nested records, a smart and a
// plain category, bytes and a fractional date.
Recipe fullRecipe()
{
    // Holds both kinds of ingredient: one built from name, amount and unit, whose text is derived,
    // and one that has only its text.
    Recipe::IngredientSection dough(QStringLiteral("Dough"),
                                    {Ingredient(QStringLiteral("Flour"), 200, QStringLiteral("g")),
                                     Ingredient(QStringLiteral("a pinch of salt"))});
    // A section with no title at all, so the optional title is covered in both states.
    Recipe::IngredientSection untitled(std::nullopt, {Ingredient(QStringLiteral("Sugar"), 0.5, QStringLiteral("cup"))});
    RecipeCategory soups(QUuid(QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001")), QStringLiteral("Soups"),
                         0xEA8D32, RecipeCategory::ImageKind::emoji(QStringLiteral("🍲")), false, 3);
    // The smart category carries its own rules, here limit 5, shortest cooking time first and at
    // most 1800 seconds. It stays second in the recipe's list, where decodingTakesStoredValues()
    // looks it up by index.
    RecipeCategory quick(QUuid(QStringLiteral("A1B2C3D4-0000-4000-8000-000000000002")),
                         RecipeCategory::defaultSmartCategoryType(), QStringLiteral("Quick"), 0x007AFF,
                         RecipeCategory::ImageKind::categoryImage(12), true, 0,
                         CategoryPredicate(5, Sort(Sort::Kind::cookingTime, true), QueryPredicate::CompoundType::and_,
                                           std::nullopt, std::nullopt, std::nullopt,
                                           CategoryPredicate::Filters::CookTime::to(1800)));
    // No total time is passed: the constructor derives it from 600 and 1800 as 2400, the number in
    // the reference. The half second in the first date needs a fraction in JSON, the quotes in the
    // name need escaping, and the thumbnail bytes are not valid UTF-8, so they have to go as
    // Base64.
    return Recipe(recipeId, utc(2024, 3, 1, 12, 0, 0, 500), utc(2024, 3, 2), QUrl(QStringLiteral("https://example.com/soup?x=1")),
                  QUrl(QStringLiteral("https://example.com/video")), QStringLiteral("Tomato \"soup\""),
                  QByteArray("\x89PNG\r\n", 6), QStringLiteral("Warm and red"), 600, 1800, QStringLiteral("4 servings"),
                  {dough, untitled},
                  {Recipe::Instruction(true, std::nullopt, QStringLiteral("Prepare")),
                   Recipe::Instruction(false, QByteArray("JPEG"), QStringLiteral("Chop the tomatoes"))},
                  {soups, quick}, true, utc(2024, 3, 3), 7, QStringLiteral("tomato-soup"));
}

} // namespace

class tst_Recipe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ingredientTextFromParts_data();
    void ingredientTextFromParts();
    void ingredientFromTextKeepsText();
    void totalTime_data();
    void totalTime();
    void encodingMatchesReference();
    void decodingTakesStoredValues();
    void roundTrip();
    void missingOptionalKeys();
    void malformed_data();
    void malformed();
    void equality_data();
    void equality();
    void emptiness();
    void fullText_data();
    void fullText();
    void durationTexts_data();
    void durationTexts();
    void attributeSet();
    void imageKind();
};

// Qt Test runs this slot before all others, data slots included. Texts such as "1 hr, 30 min" in
// durationTexts_data() rely on it whatever locale the machine has.
void tst_Recipe::initTestCase()
{
    // The duration formatter takes the locale current at its first use.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The text is the name, " - ", the amount with a blank after it, and the unit. An amount that is
// zero, negative or not a number is left out together with its blank.
void tst_Recipe::ingredientTextFromParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole amount") << "Flour" << 200.0 << "g" << "Flour - 200 g";
    QTest::newRow("fraction") << "Sugar" << 0.5 << "cup" << "Sugar - 0.5 cup";
    // The blank belongs to the amount, so it stays at the end when the unit is empty.
    QTest::newRow("no unit") << "Eggs" << 3.0 << "" << "Eggs - 3 ";
    QTest::newRow("zero amount") << "Salt" << 0.0 << "pinch" << "Salt - pinch";
    QTest::newRow("negative amount") << "Salt" << -1.0 << "pinch" << "Salt - pinch";
    QTest::newRow("not a number") << "Salt" << std::nan("") << "pinch" << "Salt - pinch";
    // An empty name does not drop the separator, so the text begins with a blank.
    QTest::newRow("no name") << "" << 2.0 << "kg" << " - 2 kg";
    QTest::newRow("2.0 has no fraction") << "Milk" << 2.0 << "l" << "Milk - 2 l";
    QTest::newRow("shortest decimals") << "Milk" << 1.75 << "l" << "Milk - 1.75 l";
    // The unit is not trimmed: the blank after the amount and the unit's own leading one stand
    // side by side.
    QTest::newRow("unit kept as given") << "Oil" << 1.0 << " Tbsp " << "Oil - 1  Tbsp ";
}

void tst_Recipe::ingredientTextFromParts()
{
    QFETCH(QString, name);
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    const Ingredient ingredient(name, amount, unit);
    QCOMPARE(ingredient.text, text);
    // The parts are kept as given, whatever the text leaves out: an amount of 0 or -1 is still
    // stored, and so is an empty unit.
    QCOMPARE(ingredient.name, std::optional<QString>(name));
    QCOMPARE(ingredient.measureUnit, std::optional<QString>(unit));
    QVERIFY(ingredient.amount.has_value());
    // NaN is unequal even to itself, so for that row only the presence of an amount is checked.
    if (!std::isnan(amount))
        QCOMPARE(*ingredient.amount, amount);
}

void tst_Recipe::ingredientFromTextKeepsText()
{
    // The line could be read as amount and name, but it is not parsed: the text keeps its blanks
    // and tab, and the three parts stay unset.
    const QString line = QStringLiteral("  2 Eier, groß\t");
    const Ingredient a(line);
    const Ingredient b(line);
    QCOMPARE(a.text, line);
    QVERIFY(!a.name && !a.amount && !a.measureUnit);
    // Each ingredient gets an identifier of its own, and equality includes it, so two built from
    // the same line differ.
    QVERIFY(a.id != b.id);
    QVERIFY(a != b);
}

// The sum stops at the limits of qint64 and does not wrap.
void tst_Recipe::totalTime_data()
{
    QTest::addColumn<qint64>("preparation");
    QTest::addColumn<qint64>("cooking");
    QTest::addColumn<qint64>("total");
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("sum") << qint64(600) << qint64(1800) << qint64(2400);
    QTest::newRow("zero") << qint64(0) << qint64(0) << qint64(0);
    // The largest value plus 1 stays the largest value. Plain signed addition would overflow here,
    // which is undefined behaviour in C++.
    QTest::newRow("overflow holds at the top") << max << qint64(1) << max;
    QTest::newRow("underflow holds at the bottom") << min << qint64(-1) << min;
    // Values of opposite sign can always be added: the largest plus the smallest is exactly -1, so
    // nothing may be cut off here.
    QTest::newRow("opposite signs never overflow") << max << min << qint64(-1);
}

void tst_Recipe::totalTime()
{
    QFETCH(qint64, preparation);
    QFETCH(qint64, cooking);
    QFETCH(qint64, total);
    // Only the two times matter here; the other arguments are the simplest the constructor takes.
    // The total is ready once the recipe is built.
    const Recipe recipe(recipeId, utc(2024, 1, 1), utc(2024, 1, 1), std::nullopt, std::nullopt, QStringLiteral("x"),
                        std::nullopt, std::nullopt, preparation, cooking, std::nullopt, {}, {}, {}, false,
                        ReferenceDate::distantPast(), 0, std::nullopt);
    QCOMPARE(recipe.totalTime, total);
}

// The reference pins key order, optional keys, and the forms of UUIDs (upper
// case), dates (seconds since 2001), bytes (Base64) and nested records.
void tst_Recipe::encodingMatchesReference()
{
    const QByteArray expected = fixture(QStringLiteral("recipe-full.json"));
    Recipe recipe = fullRecipe();
    // Fixed identifiers for the nested records, as the reference holds them.
    int n = 0;
    // Pads the counter to twelve digits, so the first call ends in 000000000001. The lambda
    // changes n through its reference, so each call gives the next number.
    const auto nextId = [&n] { return QUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(++n, 12, 10, QLatin1Char('0'))); };
    // The order of numbering must match the reference: a section comes before its own ingredients,
    // and the instructions come last. Here the first section gets 1, its ingredients 2 and 3, the
    // second section 4, its ingredient 5, and the instructions 6 and 7.
    for (auto &section : recipe.ingredientSectionList) {
        section.id = nextId();
        for (auto &ingredient : section.list)
            ingredient.id = nextId();
    }
    for (auto &instruction : recipe.instructions)
        instruction.id = nextId();

    const CodingResult<QByteArray> json = JsonCoding::encode(recipe);
    QVERIFY(json.ok());
    // On a difference the actual bytes are saved beside the reference for comparison. This has to
    // come before QCOMPARE, which leaves the function when it fails. If the file cannot be
    // written, the test still fails as it should.
    if (*json != expected) {
        QFile fail(QStringLiteral(SAVORO_TEST_DATA_DIR "/model/recipe-full.json.fail"));
        if (fail.open(QIODevice::WriteOnly))
            fail.write(*json);
        // Compared as text so that the failure message is readable.
        QCOMPARE(QString::fromUtf8(*json), QString::fromUtf8(expected));
    }
}

void tst_Recipe::decodingTakesStoredValues()
{
    // The reference's totalTime (2400) is stored, not summed; change it and the sum stays out of it.
    QByteArray json = fixture(QStringLiteral("recipe-full.json"));
    // These are replacements in the raw text, so they match only while the fixture has no blanks
    // around its colons. If the first one found nothing, the total would stay 2400 and the check
    // for 5 would fail.
    json.replace("\"totalTime\":2400", "\"totalTime\":5");
    // Decoding takes a lower-case UUID, although encoding writes upper case.
    json.replace("\"id\":\"3F2504E0-4F89-11D3-9A0C-0305E82C3301\"", "\"id\":\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\"");
    const CodingResult<Recipe> recipe = JsonCoding::decode<Recipe>(json);
    // The message argument may be evaluated even when the check passes, so error() is asked for
    // only if decoding failed.
    QVERIFY2(recipe.ok(), qPrintable(recipe.ok() ? QString() : recipe.error().toString()));
    QCOMPARE(recipe->totalTime, qint64(5));
    QCOMPARE(recipe->id, recipeId);
    // A nested record keeps its stored identifier and does not get a fresh one, unlike a record
    // built with its constructor.
    QCOMPARE(recipe->ingredientSectionList.at(0).id, QUuid(QStringLiteral("00000000-0000-4000-8000-000000000001")));
    QCOMPARE(recipe->created, utc(2024, 3, 1, 12, 0, 0, 500));
    QCOMPARE(recipe->thumbnailData, std::optional<QByteArray>(QByteArray("\x89PNG\r\n", 6)));
    // Reaches through the second category into its rules, which shows that the nested predicate is
    // decoded too.
    QCOMPARE(recipe->categoryList.at(1).smartPredicate->limit, std::optional<qint64>(5));
}

void tst_Recipe::roundTrip()
{
    const Recipe recipe = fullRecipe();
    const CodingResult<QByteArray> json = JsonCoding::encode(recipe);
    QVERIFY(json.ok());
    const CodingResult<Recipe> decoded = JsonCoding::decode<Recipe>(*json);
    QVERIFY(decoded.ok());
    // Equality includes the identifiers of nested ingredients, so this would fail if decoding made
    // new ones.
    QCOMPARE(*decoded, recipe);
    // The hash has to agree as well, since equal values must have equal hashes.
    QCOMPARE(qHash(*decoded), qHash(recipe));
}

void tst_Recipe::missingOptionalKeys()
{
    const QByteArray minimal = fixture(QStringLiteral("recipe-minimal.json"));
    const CodingResult<Recipe> recipe = JsonCoding::decode<Recipe>(minimal);
    QVERIFY2(recipe.ok(), qPrintable(recipe.ok() ? QString() : recipe.error().toString()));
    QVERIFY(!recipe->url && !recipe->videoUrl && !recipe->thumbnailData && !recipe->summary && !recipe->yield
            && !recipe->shareSlug);
    // The opening date is not optional: a missing key is an error, as malformed_data() shows. The
    // minimal fixture therefore has to store the distant past as a number.
    QCOMPARE(recipe->opened, ReferenceDate::distantPast());
    // Absent fields are left out again, never written as null.
    QCOMPARE(*JsonCoding::encode(*recipe), minimal);
}

// Each row changes one key of the full fixture and names the kind of error and the path expected
// for it.
void tst_Recipe::malformed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value"); // empty: the key is removed
    QTest::addColumn<CodingError::Kind>("kind");
    QTest::addColumn<QStringList>("path");

    QTest::newRow("missing opened") << "opened" << QByteArray() << CodingError::Kind::keyNotFound << QStringList{"opened"};
    QTest::newRow("missing name") << "name" << QByteArray() << CodingError::Kind::keyNotFound << QStringList{"name"};
    QTest::newRow("text for a time") << "preparationTime" << QByteArray(R"("600")") << CodingError::Kind::typeMismatch
                                     << QStringList{"preparationTime"};
    QTest::newRow("null for a required key") << "isFavorite" << QByteArray("null") << CodingError::Kind::valueNotFound
                                             << QStringList{"isFavorite"};
    QTest::newRow("bad UUID") << "id" << QByteArray(R"("3F2504E0-4F89-11D3-9A0C")") << CodingError::Kind::dataCorrupted
                              << QStringList{"id"};
    // Dates are accepted only as a number of seconds, so even a well-formed date text is of the
    // wrong type.
    QTest::newRow("date as text") << "created" << QByteArray(R"("2024-01-01")") << CodingError::Kind::typeMismatch
                                  << QStringList{"created"};
    QTest::newRow("bad Base64") << "thumbnailData" << QByteArray(R"("not base64!")") << CodingError::Kind::dataCorrupted
                                << QStringList{"thumbnailData"};
    // QUrl can hold a relative reference without complaint, so the decoder has to turn it down
    // itself.
    QTest::newRow("relative URL") << "url" << QByteArray(R"("soup.html")") << CodingError::Kind::dataCorrupted
                                  << QStringList{"url"};
    QTest::newRow("list not an array") << "instructions" << QByteArray("{}") << CodingError::Kind::typeMismatch
                                       << QStringList{"instructions"};
    QTest::newRow("nested key missing")
        << "instructions" << QByteArray(R"([{"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","isSection":false}])")
        << CodingError::Kind::keyNotFound << QStringList{"instructions", "0", "text"};
    // The amount may be absent, but a present one must be a number. The path runs through both
    // lists, with the index of the section and then of the ingredient.
    QTest::newRow("nested wrong type")
        << "ingredientSectionList"
        << QByteArray(R"([{"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","list":[{"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","amount":"2","text":"x"}]}])")
        << CodingError::Kind::typeMismatch << QStringList{"ingredientSectionList", "0", "list", "0", "amount"};
    // The image is written as an object whose key names the chosen case, so two keys leave no
    // single choice. The error is reported at the image itself and not at either case.
    QTest::newRow("category image with two cases")
        << "categoryList"
        << QByteArray(R"([{"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","name":"a","numberOfRecipes":0,"colorHex":1,"image":{"emoji":{"_0":"x"},"systemImage":{"_0":"clock"}},"isHidden":false}])")
        << CodingError::Kind::typeMismatch << QStringList{"categoryList", "0", "image"};
}

void tst_Recipe::malformed()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(CodingError::Kind, kind);
    QFETCH(QStringList, path);

    // Going through QJsonObject sorts the keys, so these rows also rely on decoding not depending
    // on key order.
    QJsonObject object = QJsonDocument::fromJson(fixture(QStringLiteral("recipe-full.json"))).object();
    // A bare value such as null or "600" is not a document for QJsonDocument, so it is wrapped in
    // an array and its first element is taken. For example, null is parsed as [null].
    if (value.isEmpty())
        object.remove(key);
    else
        object.insert(key, QJsonDocument::fromJson("[" + value + "]").array().first());
    // The rest of the fixture is intact, so the one changed key is the only source of an error.
    const CodingResult<Recipe> result = JsonCoding::decode<Recipe>(QJsonDocument(object).toJson());
    QVERIFY(!result.ok());
    QCOMPARE(result.error().kind(), kind);
    QCOMPARE(result.error().codingPath(), path);
}

void tst_Recipe::equality_data()
{
    QTest::addColumn<Recipe>("changed");
    const Recipe base = fullRecipe();
    // r starts again from base before every change, so each row carries a single change.
    Recipe r = base;
    r.opened = r.opened.addSecs(1);
    QTest::newRow("opened") << r;
    r = base;
    r.openCount += 1;
    QTest::newRow("openCount") << r;
    r = base;
    // Same type and presence as before, with one more byte, so the image content itself is what
    // differs.
    r.instructions[1].imageData = QByteArray("JPEG!");
    QTest::newRow("a step's image bytes") << r;
    r = base;
    // The same categories in another order count as a change.
    std::swap(r.categoryList[0], r.categoryList[1]);
    QTest::newRow("category order") << r;
    r = base;
    r.categoryList[0].numberOfRecipes += 1;
    QTest::newRow("a category's count") << r;
    r = base;
    r.summary.reset();
    QTest::newRow("absent summary") << r;
    r = base;
    // An optional that holds an empty string is not the same as one that holds nothing.
    r.ingredientSectionList[1].title = QString();
    QTest::newRow("empty against absent title") << r;
}

void tst_Recipe::equality()
{
    QFETCH(Recipe, changed);
    const Recipe base = fullRecipe();
    QVERIFY(changed != base);
    Recipe copy = changed;
    QVERIFY(copy == changed);
    // Equal recipes must hash alike, or a lookup in a QSet or QHash would miss them.
    QCOMPARE(qHash(copy), qHash(changed));
}

void tst_Recipe::emptiness()
{
    Recipe recipe;
    QVERIFY(recipe.isIngredientsEmpty());
    // Sections with titles but no ingredients still count as empty; one ingredient in any of them
    // is enough to change that.
    recipe.ingredientSectionList = {Recipe::IngredientSection(QStringLiteral("A"), {}),
                                    Recipe::IngredientSection(QStringLiteral("B"), {})};
    QVERIFY(recipe.isIngredientsEmpty());
    recipe.ingredientSectionList[1].list.append(Ingredient(QStringLiteral("salt")));
    QVERIFY(!recipe.isIngredientsEmpty());

    QVERIFY(recipe.isInstructionsEmpty());
    // Unlike a section title among the ingredients, a heading in the instructions counts as
    // content.
    recipe.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("Heading"))};
    QVERIFY(!recipe.isInstructionsEmpty());
}

void tst_Recipe::fullText_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<QString>("text");
    Recipe soup;
    soup.name = QStringLiteral("Soup");
    // Missing parts leave their separators behind: one line break after the name, two after the
    // summary and two after the ingredients make the five seen here.
    QTest::newRow("only a name") << soup << "Soup\n\n\n\n\n";

    Recipe full = soup;
    full.summary = QStringLiteral("S");
    // The section titles A and B do not appear in the text, and ingredients of different sections
    // follow one another with no gap.
    full.ingredientSectionList = {Recipe::IngredientSection(QStringLiteral("A"), {Ingredient(QStringLiteral("a1")), Ingredient(QStringLiteral("a2"))}),
                                  Recipe::IngredientSection(QStringLiteral("B"), {Ingredient(QStringLiteral("b1"))})};
    // The heading of the instructions does appear, on a line of its own like any step.
    full.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("H")),
                         Recipe::Instruction(false, std::nullopt, QStringLiteral("s1"))};
    QTest::newRow("sections and steps") << full << "Soup\nS\n\na1\na2\nb1\n\nH\ns1";
}

void tst_Recipe::fullText()
{
    QFETCH(Recipe, recipe);
    QFETCH(QString, text);
    QCOMPARE(recipe.fullText(), text);
}

void tst_Recipe::durationTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text"); // empty: no text
    // Zero and negative times have no text at all, so a caller must handle an empty optional and
    // not an empty string.
    QTest::newRow("zero") << qint64(0) << QString();
    QTest::newRow("negative") << qint64(-60) << QString();
    QTest::newRow("one second") << qint64(1) << "1 sec";
    QTest::newRow("hour and a half") << qint64(5400) << "1 hr, 30 min";
    // 90005 seconds are 86400 + 3600 + 5, that is one day, one hour and five seconds; the minutes
    // are zero and are skipped.
    QTest::newRow("zero units left out") << qint64(90005) << "1 day, 1 hr, 5 sec";
}

void tst_Recipe::durationTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    const std::optional<QString> expected = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    // The other time is 600 in both recipes, a value no row uses, so a text made from the wrong
    // field would not match.
    Recipe preparing;
    preparing.preparationTime = seconds;
    preparing.cookingTime = 600;
    QCOMPARE(preparing.preparationTimeText(), expected);
    Recipe cooking;
    cooking.cookingTime = seconds;
    cooking.preparationTime = 600;
    QCOMPARE(cooking.cookingTimeText(), expected);
}

void tst_Recipe::attributeSet()
{
    const Recipe recipe = fullRecipe();
    const SearchableItemAttributeSet set = recipe.contentAttributeSet();
    QCOMPARE(set.contentType, SearchableItemAttributeSet::ContentType::image);
    QCOMPARE(set.identifier, QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));
    // Both identifiers carry the recipe's UUID in the upper-case form without braces.
    QCOMPARE(set.relatedUniqueIdentifier, set.identifier);
    QCOMPARE(set.displayName, recipe.name);
    QCOMPARE(set.subject, recipe.name);
    QCOMPARE(set.contentDescription, recipe.summary);
    QCOMPARE(set.thumbnailData, recipe.thumbnailData);

    // Filling a used set clears what the recipe lacks and keeps what it does not set.
    SearchableItemAttributeSet reused = set;
    // Keywords stand for an attribute that filling does not touch, so the value put here must
    // still be there afterwards.
    reused.keywords = {QStringLiteral("kept")};
    Recipe bare = recipe;
    bare.summary.reset();
    bare.thumbnailData.reset();
    // Absent fields must be written as absent: skipping them would leave the summary and picture
    // of the recipe that filled the set before.
    bare.fillAttributeSet(reused);
    QVERIFY(!reused.contentDescription && !reused.thumbnailData);
    QCOMPARE(reused.keywords, QStringList{QStringLiteral("kept")});
}

void tst_Recipe::imageKind()
{
    // Every case has to survive the way to its raw value and back.
    for (const ImageKind kind : ImageKind::allCases())
        QCOMPARE(ImageKind::fromRawValue(kind.rawValue()), std::optional<ImageKind>(kind));
    // A text that is not exactly one of the raw values gives no case, and no default takes its
    // place.
    QVERIFY(!ImageKind::fromRawValue(QStringLiteral("Thumbnail")));
    // A kind is encoded as a plain JSON string, here as the whole document and not as a field of
    // an object.
    QCOMPARE(*JsonCoding::encode(ImageKind(ImageKind::instruction)), QByteArray(R"("instruction")"));
    const CodingResult<ImageKind> unknown = JsonCoding::decode<ImageKind>(R"("picture")");
    QVERIFY(!unknown.ok());
    // The value is a string as expected but names no case, so the error is corrupted data and not
    // a type mismatch.
    QCOMPARE(unknown.error().kind(), CodingError::Kind::dataCorrupted);
}

QTEST_GUILESS_MAIN(tst_Recipe)
#include "tst_recipe.moc"

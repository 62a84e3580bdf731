/*
 * Checks how a RecipeCategory is built, compared, hashed, turned into a fetch request and search
 * attributes, and carried to and from JSON. Two builders supply the samples, one plain and one
 * smart, both on the same fixed identifier, so that expected text can be written out in full and
 * two calls give equal values. The table-driven tests pair a _data slot with the slot of the same
 * name, which Qt Test runs once per row. Expected JSON is compared whole, so a change in key order
 * or in the form of a number fails here even if decoding still works.
 */
#include "Coding/JsonCoding.h"
#include "Localization/L10n.h"
#include "Model/RecipeCategory.h"

#include <QSet>
#include <QTest>

// Makes the enumeration known to Qt's meta-type system, which addColumn and QFETCH use to match
// the type of a column; imageKindMalformed has a column of this type.
Q_DECLARE_METATYPE(CodingError::Kind)

using ImageKind = RecipeCategory::ImageKind;

namespace {

// Parsing keeps only the value, not the capitals, so tests that expect upper-case text show that
// the capitals are put back on output. The letters A to D are what make that visible.
const QUuid soupsId(QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001"));

// The trailing arguments are the hidden flag and the number of recipes. The colour 0xEA8D32
// appears in the JSON tests as decimal 15371570, and the count of 4 appears there as
// numberOfRecipes.
RecipeCategory plain(const QString &name = QStringLiteral("Soups"))
{
    return RecipeCategory(soupsId, name, 0xEA8D32, ImageKind::categoryImage(61), false, 4);
}

// The type is passed in because it decides whether the category counts as static. The colour
// 0x007AFF is 31487 in decimal, the form in which codedForm expects it.
RecipeCategory smart(const QString &type)
{
    return RecipeCategory(soupsId, type, QStringLiteral("Quick"), 0x007AFF, ImageKind::emoji(QStringLiteral("⏱")), false,
                          0, CategoryPredicate::placeholder());
}

} // namespace

class tst_RecipeCategory : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void staticCategories_data();
    void staticCategories();
    void defaultCategories();
    void palette();
    void fetchRequests_data();
    void fetchRequests();
    void imageKindCodedForm_data();
    void imageKindCodedForm();
    void imageKindMalformed_data();
    void imageKindMalformed();
    void codedForm();
    void plainCategoryFromMinimalForm();
    void equality();
    void attributeSet();
};

void tst_RecipeCategory::kinds_data()
{
    QTest::addColumn<RecipeCategory>("category");
    QTest::addColumn<bool>("isSmart");
    QTest::addColumn<bool>("isStatic");
    // The two flags are not opposites: a plain category is neither smart nor static, and a smart
    // one is static unless its type is exactly the default one. A new smart type would therefore
    // count as static without being registered anywhere.
    QTest::newRow("plain") << plain() << false << false;
    QTest::newRow("made by the user") << smart(RecipeCategory::defaultSmartCategoryType()) << true << false;
    QTest::newRow("a static type") << smart("dev.tolmerin.Hearthwise.SmartCategory.favorite") << true << true;
    QTest::newRow("any other type counts as static") << smart("something.else") << true << true;
}

void tst_RecipeCategory::kinds()
{
    QFETCH(RecipeCategory, category);
    QFETCH(bool, isSmart);
    QFETCH(bool, isStatic);
    QCOMPARE(category.isSmartSategory(), isSmart);
    QCOMPARE(category.isStatic(), isStatic);
}

// The type column holds just the last part, such as "all"; the test puts the common prefix in
// front. Identifiers are spelled out because, unlike those of the default categories, they are
// fixed and other code can recognise a category by them.
void tst_RecipeCategory::staticCategories_data()
{
    QTest::addColumn<RecipeCategory>("category");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("nameKey");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<quint64>("colorHex");
    QTest::addColumn<QString>("type");
    QTest::newRow("all") << RecipeCategory::all() << "00000000-0000-0000-0000-000000000001" << "RecipeCategory.Static.All"
                         << "tray.full.fill" << quint64(0x58585A) << "all";
    QTest::newRow("new") << RecipeCategory::new_() << "00000000-0000-0000-0000-000000000002"
                         << "RecipeCategory.Static.RecentlyAdded" << "clock" << quint64(0x007AFF) << "new";
    QTest::newRow("favorite") << RecipeCategory::favorite() << "00000000-0000-0000-0000-000000000003"
                              << "RecipeCategory.Static.Favorites" << "star.fill" << quint64(0xFFCC00) << "favorite";
    QTest::newRow("noCategory") << RecipeCategory::noCategory() << "00000000-0000-0000-0000-000000000004"
                                << "RecipeCategory.Static.Uncategorized" << "tray.fill" << quint64(0x727E87) << "noCategory";
}

void tst_RecipeCategory::staticCategories()
{
    QFETCH(RecipeCategory, category);
    QFETCH(QString, id);
    QFETCH(QString, nameKey);
    QFETCH(QString, symbol);
    QFETCH(quint64, colorHex);
    QFETCH(QString, type);
    // Comparing parsed identifiers makes this check independent of how the text is written.
    QCOMPARE(category.id, QUuid(id));
    QCOMPARE(category.name, L10n::text("Localizable", nameKey));
    QCOMPARE(category.image, ImageKind::systemImage(symbol));
    QCOMPARE(category.colorHex, colorHex);
    QCOMPARE(category.smartType, std::optional<QString>("dev.tolmerin.Hearthwise.SmartCategory." + type));
    QVERIFY(category.isStatic());
    QCOMPARE(category.numberOfRecipes, qint64(0));
    QVERIFY(!category.isHidden && !category.childList);
    // Both optionals must be set before the next line reads through them; QVERIFY leaves the test
    // at once on failure, so the order of these two lines matters.
    QVERIFY(category.smartPredicate && category.smartPredicate->filters);
    QCOMPARE(category.smartPredicate->filters->compoundRawValue, quint64(1));
    // The lookup uses operator==, which covers more than the identifier, so the list must hold the
    // same full value that the single accessor returns.
    QVERIFY(RecipeCategory::staticCategories().contains(category));
}

void tst_RecipeCategory::defaultCategories()
{
    const QList<RecipeCategory> &categories = RecipeCategory::defaultCategories();
    // The two lists run in parallel: entry i of each describes category i. Index 2, for example,
    // pairs "Soups" with picture 61. Inserting a category means changing both lists at the same
    // position, the loop bound and the sizes.
    const QStringList keys{"Salads", "Snacks", "Soups", "MainDishes", "Fish", "Baked", "Pancakes", "Cakes", "Desserts"};
    const QList<qint64> pictures{21, 97, 61, 106, 47, 91, 74, 18, 68};
    // Guards the indexing below, which reads up to position 9.
    QCOMPARE(categories.size(), 10);
    QSet<QUuid> ids;
    for (int i = 0; i < 9; ++i) {
        const RecipeCategory &category = categories[i];
        QCOMPARE(category.name, L10n::text("Localizable", "RecipeCategory." + keys[i]));
        QCOMPARE(category.image, ImageKind::categoryImage(pictures[i]));
        QCOMPARE(category.colorHex, RecipeCategory::defaultCategoryColorHex);
        QVERIFY(!category.isSmartSategory() && !category.smartPredicate && !category.isHidden);
        // The identifiers are random, so their values can't be predicted. The set drops duplicates
        // instead: if two of the nine were equal, its size would be 8 and the check after the loop
        // would fail.
        ids.insert(category.id);
    }
    QCOMPARE(ids.size(), 9);
    // The uncategorized entry comes last and is a static smart category, which is why the loop
    // stops before it: its checks for a plain category would fail here.
    QCOMPARE(categories[9], RecipeCategory::noCategory());
    // Built once: a second read sees the same random identifiers.
    QCOMPARE(RecipeCategory::defaultCategories(), categories);
}

void tst_RecipeCategory::palette()
{
    QCOMPARE(RecipeCategory::defaultColors().size(), 12);
    // The default colour is the second of the palette, not the first, so code that preselects a
    // colour can't take position 0 for it.
    QCOMPARE(RecipeCategory::defaultColors().at(1), RecipeCategory::defaultCategoryColorHex);
    QCOMPARE(RecipeCategory::defaultCategoryImage(), ImageKind::categoryImage(1));
}

// Predicates are compared by their printed description, which makes spacing and letter case part
// of the expectation. QUuid::toString gives lower-case digits, hence toUpper for the plain
// category, whose predicate prints its identifier in capitals.
void tst_RecipeCategory::fetchRequests_data()
{
    QTest::addColumn<RecipeCategory>("category");
    QTest::addColumn<QString>("predicate");
    QTest::addColumn<qint64>("fetchLimit");
    QTest::addColumn<QList<SortDescriptor>>("sortDescriptors");
    QTest::newRow("plain: its members") << plain() << "categoryList[id IN {" + soupsId.toString(QUuid::WithoutBraces).toUpper()
            + "}].@count > 0" << qint64(0) << QList<SortDescriptor>();
    QTest::newRow("all") << RecipeCategory::all() << "AND()" << qint64(0) << QList<SortDescriptor>();
    // Of these rows, this one alone has a limit and a sort order. They belong together: a limit of
    // 10 yields the latest recipes only if the rows come sorted by "created" descending, which the
    // false stands for.
    QTest::newRow("new") << RecipeCategory::new_() << "AND()" << qint64(10) << QList<SortDescriptor>{{"created", false}};
    QTest::newRow("favorite") << RecipeCategory::favorite() << "AND(isFavorite == true)" << qint64(0)
                              << QList<SortDescriptor>();
    QTest::newRow("noCategory") << RecipeCategory::noCategory() << "AND(categoryList.@count == 0)" << qint64(0)
                                << QList<SortDescriptor>();
}

void tst_RecipeCategory::fetchRequests()
{
    QFETCH(RecipeCategory, category);
    QFETCH(QString, predicate);
    QFETCH(qint64, fetchLimit);
    QFETCH(QList<SortDescriptor>, sortDescriptors);
    const FetchRequest request = category.nsFetchRequest();
    QCOMPARE(request.entityName, QStringLiteral("RecipeEntity"));
    // The predicate is optional and is dereferenced on the next line.
    QVERIFY(request.predicate);
    QCOMPARE(request.predicate->description(), predicate);
    QCOMPARE(request.fetchLimit, fetchLimit);
    QCOMPARE(request.sortDescriptors, sortDescriptors);
}

// An image is coded as an object with a single key that names the case, and the payload sits one
// level deeper under "_0". Picture 21 thus becomes {"categoryImage":{"_0":21}}, with the number
// left unquoted.
void tst_RecipeCategory::imageKindCodedForm_data()
{
    QTest::addColumn<ImageKind>("image");
    QTest::addColumn<QString>("json");
    QTest::newRow("systemImage") << ImageKind::systemImage("clock") << R"({"systemImage":{"_0":"clock"}})";
    QTest::newRow("categoryImage") << ImageKind::categoryImage(21) << R"({"categoryImage":{"_0":21}})";
    QTest::newRow("emoji") << ImageKind::emoji("🥗") << R"({"emoji":{"_0":"🥗"}})";
}

void tst_RecipeCategory::imageKindCodedForm()
{
    QFETCH(ImageKind, image);
    QFETCH(QString, json);
    QCOMPARE(image.toJSON(), json);
    const CodingResult<ImageKind> decoded = JsonCoding::decode<ImageKind>(json.toUtf8());
    QVERIFY(decoded.ok());
    QCOMPARE(*decoded, image);
    // Equal values must hash alike, or a decoded image would not be found in a QSet or QHash that
    // holds the original.
    QCOMPARE(qHash(*decoded), qHash(image));
}

// The path shows how far decoding got. It is empty when no single case could be chosen, and has
// two entries when the case was clear but its payload was not. An unknown key doesn't count as a
// case, so {"picture":...} fails like {}.
void tst_RecipeCategory::imageKindMalformed_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<CodingError::Kind>("kind");
    QTest::addColumn<QStringList>("path");
    QTest::newRow("no case") << QByteArray("{}") << CodingError::Kind::typeMismatch << QStringList();
    QTest::newRow("two cases") << QByteArray(R"({"emoji":{"_0":"x"},"systemImage":{"_0":"clock"}})")
                               << CodingError::Kind::typeMismatch << QStringList();
    QTest::newRow("unknown case only") << QByteArray(R"({"picture":{"_0":1}})") << CodingError::Kind::typeMismatch
                                       << QStringList();
    QTest::newRow("text for a number") << QByteArray(R"({"categoryImage":{"_0":"1"}})") << CodingError::Kind::typeMismatch
                                       << QStringList{"categoryImage", "_0"};
    QTest::newRow("number for a text") << QByteArray(R"({"emoji":{"_0":1}})") << CodingError::Kind::typeMismatch
                                       << QStringList{"emoji", "_0"};
    QTest::newRow("no payload") << QByteArray(R"({"systemImage":{}})") << CodingError::Kind::keyNotFound
                                << QStringList{"systemImage", "_0"};
}

void tst_RecipeCategory::imageKindMalformed()
{
    QFETCH(QByteArray, json);
    QFETCH(CodingError::Kind, kind);
    QFETCH(QStringList, path);
    const CodingResult<ImageKind> result = JsonCoding::decode<ImageKind>(json);
    // A result carries an error only when it isn't ok, so this comes before error() is read.
    QVERIFY(!result.ok());
    QCOMPARE(result.error().kind(), kind);
    QCOMPARE(result.error().codingPath(), path);
    // Rows with an empty path are the ones where the number of known keys was not one, and they
    // share one message. Payload errors have other texts, which are not checked.
    if (path.isEmpty())
        QCOMPARE(result.error().description(), QStringLiteral("Invalid number of keys found, expected one."));
}

void tst_RecipeCategory::codedForm()
{
    RecipeCategory parent = smart(RecipeCategory::defaultSmartCategoryType());
    RecipeCategory child = plain(QStringLiteral("Child"));
    // A list that is set but empty is not the same as no list: it is written as [] and must come
    // back set, since equality tells the two apart.
    child.childList = QList<RecipeCategory>{};
    parent.childList = QList<RecipeCategory>{child};
    // Optional fields that are unset are left out, not written as null: the child has neither
    // smartPredicate nor smartType. Colours are plain decimal numbers and identifiers are upper
    // case. Parent and child share an identifier, which the coding accepts.
    const QByteArray expected =
        R"({"id":"A1B2C3D4-0000-4000-8000-000000000001","name":"Quick","numberOfRecipes":0,)"
        R"("smartPredicate":{"filters":{"compoundRawValue":1}},"smartType":"dev.tolmerin.Hearthwise.SmartCategory.custom",)"
        R"("colorHex":31487,"image":{"emoji":{"_0":"⏱"}},"isHidden":false,"childList":[)"
        R"({"id":"A1B2C3D4-0000-4000-8000-000000000001","name":"Child","numberOfRecipes":4,"colorHex":15371570,)"
        R"("image":{"categoryImage":{"_0":61}},"isHidden":false,"childList":[]}]})";
    const CodingResult<QByteArray> json = JsonCoding::encode(parent);
    QVERIFY(json.ok());
    QCOMPARE(QString::fromUtf8(*json), QString::fromUtf8(expected));
    const CodingResult<RecipeCategory> decoded = JsonCoding::decode<RecipeCategory>(*json);
    QVERIFY(decoded.ok());
    QCOMPARE(*decoded, parent);
    QCOMPARE(qHash(*decoded), qHash(parent));
}

void tst_RecipeCategory::plainCategoryFromMinimalForm()
{
    // The identifier is in lower case, the optional keys are absent and one key is unknown. All
    // three must be tolerated, and the result must equal plain(), so absent keys leave their
    // fields unset.
    const CodingResult<RecipeCategory> decoded = JsonCoding::decode<RecipeCategory>(
        R"({"id":"a1b2c3d4-0000-4000-8000-000000000001","name":"Soups","numberOfRecipes":4,"colorHex":15371570,)"
        R"("image":{"categoryImage":{"_0":61}},"isHidden":false,"unknown":true})");
    QVERIFY(decoded.ok());
    QCOMPARE(*decoded, plain());
    QVERIFY(!decoded->isSmartSategory());
}

// Two categories with the same identifier are still unequal when other fields differ: a count of 5
// against 4, or an empty child list against none. Code that wants to know whether it is the same
// category must compare identifiers.
void tst_RecipeCategory::equality()
{
    RecipeCategory other = plain();
    other.numberOfRecipes += 1;
    QVERIFY(other != plain());
    other = plain();
    other.childList = QList<RecipeCategory>{};
    QVERIFY(other != plain());
    QVERIFY(plain() == plain());
}

void tst_RecipeCategory::attributeSet()
{
    const SearchableItemAttributeSet set = plain().contentAttributeSet();
    QCOMPARE(set.contentType, SearchableItemAttributeSet::ContentType::text);
    // The search index gets the identifier in upper case and without braces, while QUuid's own
    // text form is lower case with braces. The keyword is the name in lower case; the display name
    // keeps its capitals.
    QCOMPARE(set.identifier, QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001"));
    QCOMPARE(set.relatedUniqueIdentifier, set.identifier);
    QCOMPARE(set.displayName, QStringLiteral("Soups"));
    QCOMPARE(set.keywords, QStringList{QStringLiteral("soups")});
}

// Runs with a QCoreApplication, so no display is needed. The moc file has to be included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_RecipeCategory)
#include "tst_recipecategory.moc"

/*
 * Pins the JSON form of CategoryPredicate in both directions. One table holds rules with their
 * exact text and is run as a round trip; a second holds text that differs from what would be
 * written but still reads; a third holds broken filters with the error kind and coding path they
 * must give. The last two slots cover equality with hashing, and a number that JSON cannot hold.
 * Each table is paired with the slot of the same name without "_data".
 */
#include "Coding/JsonCoding.h"
#include "Model/CategoryPredicate.h"

#include <QTest>

#include <limits>

// Lets the error kind be a column of the test table; the macro has to stand at global scope,
// before that use.
Q_DECLARE_METATYPE(CodingError::Kind)

using Filters = CategoryPredicate::Filters;
using Type = QueryPredicate::CompoundType;

class tst_CategoryPredicate : public QObject
{
    Q_OBJECT

private slots:
    void encodes_data();
    void encodes();
    void decodesAsWritten_data();
    void decodesAsWritten();
    void malformed_data();
    void malformed();
    void equalityAndHash();
    void nonFiniteCookTimeDoesNotEncode();
};

void tst_CategoryPredicate::encodes_data()
{
    QTest::addColumn<CategoryPredicate>("rules");
    QTest::addColumn<QByteArray>("json");

    // Default rules have no filters at all, whereas the placeholder has filters with just the
    // compound type. The two are written differently.
    QTest::newRow("nothing set") << CategoryPredicate() << QByteArray("{}");
    QTest::newRow("placeholder") << CategoryPredicate::placeholder() << QByteArray(R"({"filters":{"compoundRawValue":1}})");
    // Zero is a value and is written; only an absent limit drops the key.
    QTest::newRow("limit 0 stays 0") << CategoryPredicate(0, std::nullopt, Type::or_)
                                     << QByteArray(R"({"limit":0,"filters":{"compoundRawValue":2}})");
    // Nothing is tidied on the way: repeated texts and their case stay, "bogus" stays among the
    // ids, and a false flag is written rather than left out. An interval with equal ends, 300 to
    // 300, is valid.
    QTest::newRow("every member, in order")
        << CategoryPredicate(10, Sort(Sort::Kind::cookingTime, false), Type::and_, false,
                             Filters::Ingredients::not_({"nuts", "Nuts", "nuts"}),
                             Filters::Categories::some(2, {"A1B2C3D4-0000-4000-8000-000000000001", "bogus"}),
                             Filters::CookTime::interval(300, 300))
        << QByteArray(R"({"limit":10,"sort":{"kind":"cooking_time","ascending":false},"filters":{"compoundRawValue":1,)"
                      R"("isFavorite":false,"ingredients":{"not":{"_0":["nuts","Nuts","nuts"]}},)"
                      R"("categories":{"some":{"compoundRawValue":2,"categoryIDList":["A1B2C3D4-0000-4000-8000-000000000001","bogus"]}},)"
                      R"("cookTime":{"interval":{"_0":[300,300]}}}})");
    // An empty list is still a payload and is written as "_0":[], unlike a case without payload,
    // which becomes {}.
    QTest::newRow("ingredients any") << CategoryPredicate(std::nullopt, std::nullopt, Type::and_, std::nullopt,
                                                          Filters::Ingredients::any({}))
                                     << QByteArray(R"({"filters":{"compoundRawValue":1,"ingredients":{"any":{"_0":[]}}}})");
    QTest::newRow("ingredients all") << CategoryPredicate(std::nullopt, std::nullopt, Type::and_, std::nullopt,
                                                          Filters::Ingredients::all({"é"}))
                                     << QByteArray(R"({"filters":{"compoundRawValue":1,"ingredients":{"all":{"_0":["é"]}}}})");
    const auto categories = [](Filters::Categories c) {
        return CategoryPredicate(std::nullopt, std::nullopt, Type::and_, std::nullopt, std::nullopt, c);
    };
    QTest::newRow("categories any") << categories(Filters::Categories::any())
                                    << QByteArray(R"({"filters":{"compoundRawValue":1,"categories":{"any":{}}}})");
    QTest::newRow("categories no") << categories(Filters::Categories::no())
                                   << QByteArray(R"({"filters":{"compoundRawValue":1,"categories":{"no":{}}}})");
    const auto cookTime = [](Filters::CookTime t) {
        // The type is not_ here, which is why the rows using this helper expect a compoundRawValue
        // of 0.
        return CategoryPredicate(std::nullopt, std::nullopt, Type::not_, std::nullopt, std::nullopt, std::nullopt, t);
    };
    QTest::newRow("cook time equal") << cookTime(Filters::CookTime::equal(0))
                                     << QByteArray(R"({"filters":{"compoundRawValue":0,"cookTime":{"equal":{"_0":0}}}})");
    // Whole numbers are written without a decimal point, as 0 and 1800 in the neighbouring rows,
    // and fractions keep theirs.
    QTest::newRow("cook time notEqual") << cookTime(Filters::CookTime::notEqual(90.5))
                                        << QByteArray(R"({"filters":{"compoundRawValue":0,"cookTime":{"notEqual":{"_0":90.5}}}})");
    QTest::newRow("cook time from") << cookTime(Filters::CookTime::from(-1))
                                    << QByteArray(R"({"filters":{"compoundRawValue":0,"cookTime":{"from":{"_0":-1}}}})");
    QTest::newRow("cook time to") << cookTime(Filters::CookTime::to(1800))
                                  << QByteArray(R"({"filters":{"compoundRawValue":0,"cookTime":{"to":{"_0":1800}}}})");
    QTest::newRow("cook time no") << cookTime(Filters::CookTime::no())
                                  << QByteArray(R"({"filters":{"compoundRawValue":0,"cookTime":{"no":{}}}})");
}

// Each coded form is written exactly so and reads back equal.
void tst_CategoryPredicate::encodes()
{
    QFETCH(CategoryPredicate, rules);
    QFETCH(QByteArray, json);
    // The comparison is by bytes, so a change in member order or spacing fails even if the JSON
    // means the same.
    QCOMPARE(rules.toJSON().toUtf8(), json);
    const CodingResult<CategoryPredicate> decoded = JsonCoding::decode<CategoryPredicate>(json);
    // The message may be evaluated on success too, so error() is asked for only when there is an
    // error.
    QVERIFY2(decoded.ok(), qPrintable(decoded.ok() ? QString() : decoded.error().toString()));
    QCOMPARE(*decoded, rules);
}

void tst_CategoryPredicate::decodesAsWritten_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<CategoryPredicate>("rules");

    // Unknown keys are skipped at both levels, "extra" inside the filters and "x" outside them.
    QTest::newRow("members in another order, unknown keys ignored")
        << QByteArray(R"({"filters":{"isFavorite":true,"compoundRawValue":2,"extra":1},"sort":{"ascending":true,"kind":"name"},"limit":3,"x":[]})")
        << CategoryPredicate(3, Sort(Sort::Kind::name, true), Type::or_, true);
    QTest::newRow("null optionals read as absent")
        << QByteArray(R"({"limit":null,"sort":null,"filters":{"compoundRawValue":1,"isFavorite":null,"cookTime":null}})")
        << CategoryPredicate::placeholder();
    // Only known case names count towards the one key allowed: "every" is passed over and "all" is
    // left alone. Two known names fail, as malformed_data shows.
    QTest::newRow("a key that is no case is not counted")
        << QByteArray(R"({"filters":{"compoundRawValue":1,"ingredients":{"all":{"_0":["a"]},"every":{}}}})")
        << CategoryPredicate(std::nullopt, std::nullopt, Type::and_, std::nullopt, Filters::Ingredients::all({"a"}));
    // The payload of "no" is not looked at, but it must still be an object; true in its place is
    // an error.
    QTest::newRow("extra members in a case without payload")
        << QByteArray(R"({"filters":{"compoundRawValue":1,"categories":{"no":{"_0":5}}}})")
        << CategoryPredicate(std::nullopt, std::nullopt, Type::and_, std::nullopt, std::nullopt, Filters::Categories::no());
    // Decoding accepts a negative limit, compound numbers 9 and 4 and an empty id, so code that
    // uses decoded rules cannot count on their ranges.
    QTest::newRow("values are not checked")
        << QByteArray(R"({"limit":-5,"filters":{"compoundRawValue":9,"categories":{"some":{"compoundRawValue":4,"categoryIDList":[""]}}}})")
        << [] {
               CategoryPredicate p(-5, std::nullopt, Type::and_, std::nullopt, std::nullopt, Filters::Categories::some(4, {""}));
               // The constructor takes a Type, so a number outside that enumeration has to be set
               // afterwards.
               p.filters->compoundRawValue = 9;
               return p;
           }();
}

// Checks reading only: writing these rules again would give other text, with the order restored
// and nulls and unknown keys gone.
void tst_CategoryPredicate::decodesAsWritten()
{
    QFETCH(QByteArray, json);
    QFETCH(CategoryPredicate, rules);
    const CodingResult<CategoryPredicate> decoded = JsonCoding::decode<CategoryPredicate>(json);
    QVERIFY2(decoded.ok(), qPrintable(decoded.ok() ? QString() : decoded.error().toString()));
    QCOMPARE(*decoded, rules);
}

// Each row gives only the inner filters object; malformed() wraps it, which is why each path
// begins with "filters".
void tst_CategoryPredicate::malformed_data()
{
    QTest::addColumn<QByteArray>("filters");
    QTest::addColumn<CodingError::Kind>("kind");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("description"); // empty: not checked

    // Shared by the rows with no case, two cases and an unknown case, since all of them fail the
    // same count of known keys.
    const QString oneKey = QStringLiteral("Invalid number of keys found, expected one.");
    // The filters as a whole may be missing, but once present they need a compoundRawValue,
    // whatever else they hold.
    QTest::newRow("no compoundRawValue, even with conditions")
        << QByteArray(R"({"isFavorite":true})") << CodingError::Kind::keyNotFound
        << QStringList{"filters", "compoundRawValue"} << QString();
    // A number of the right type but out of range is corrupted data, not a type mismatch.
    QTest::newRow("negative compoundRawValue") << QByteArray(R"({"compoundRawValue":-1})") << CodingError::Kind::dataCorrupted
                                               << QStringList{"filters", "compoundRawValue"} << QString();
    QTest::newRow("flag as text") << QByteArray(R"({"compoundRawValue":1,"isFavorite":"yes"})")
                                  << CodingError::Kind::typeMismatch << QStringList{"filters", "isFavorite"} << QString();
    QTest::newRow("ingredients without a case") << QByteArray(R"({"compoundRawValue":1,"ingredients":{}})")
                                                << CodingError::Kind::typeMismatch << QStringList{"filters", "ingredients"}
                                                << oneKey;
    QTest::newRow("ingredients with two cases")
        << QByteArray(R"({"compoundRawValue":1,"ingredients":{"any":{"_0":[]},"all":{"_0":[]}}})")
        << CodingError::Kind::typeMismatch << QStringList{"filters", "ingredients"} << oneKey;
    // For a missing key the path ends with that key, not with the object that lacks it.
    QTest::newRow("ingredients without _0") << QByteArray(R"({"compoundRawValue":1,"ingredients":{"any":{}}})")
                                            << CodingError::Kind::keyNotFound
                                            << QStringList{"filters", "ingredients", "any", "_0"} << QString();
    // A place in a list is coded as text and counted from zero: "a" at 0 is read, the number at 1
    // fails.
    QTest::newRow("ingredient text not a string")
        << QByteArray(R"({"compoundRawValue":1,"ingredients":{"any":{"_0":["a",1]}}})") << CodingError::Kind::typeMismatch
        << QStringList{"filters", "ingredients", "any", "_0", "1"} << QString();
    QTest::newRow("some without categoryIDList")
        << QByteArray(R"({"compoundRawValue":1,"categories":{"some":{"compoundRawValue":1}}})")
        << CodingError::Kind::keyNotFound << QStringList{"filters", "categories", "some", "categoryIDList"} << QString();
    QTest::newRow("case value not an object") << QByteArray(R"({"compoundRawValue":1,"categories":{"no":true}})")
                                              << CodingError::Kind::typeMismatch << QStringList{"filters", "categories", "no"}
                                              << QString();
    QTest::newRow("categories not an object") << QByteArray(R"({"compoundRawValue":1,"categories":"no"})")
                                              << CodingError::Kind::typeMismatch << QStringList{"filters", "categories"}
                                              << QString();
    // "around" is skipped like any unknown key, which leaves no case at all, so the message is
    // about the count and does not name it.
    QTest::newRow("unknown case") << QByteArray(R"({"compoundRawValue":1,"cookTime":{"around":{"_0":5}}})")
                                  << CodingError::Kind::typeMismatch << QStringList{"filters", "cookTime"} << oneKey;
    // The lower end must not exceed the upper one. The path stops at the list, because neither
    // number is wrong by itself.
    QTest::newRow("interval upside down") << QByteArray(R"({"compoundRawValue":1,"cookTime":{"interval":{"_0":[600,300]}}})")
                                          << CodingError::Kind::dataCorrupted
                                          << QStringList{"filters", "cookTime", "interval", "_0"} << QString();
    QTest::newRow("interval of one number") << QByteArray(R"({"compoundRawValue":1,"cookTime":{"interval":{"_0":[600]}}})")
                                            << CodingError::Kind::dataCorrupted
                                            << QStringList{"filters", "cookTime", "interval", "_0"} << QString();
    // Digits in a string are not converted to a number.
    QTest::newRow("cook time as text") << QByteArray(R"({"compoundRawValue":1,"cookTime":{"to":{"_0":"1800"}}})")
                                       << CodingError::Kind::typeMismatch
                                       << QStringList{"filters", "cookTime", "to", "_0"} << QString();
}

void tst_CategoryPredicate::malformed()
{
    QFETCH(QByteArray, filters);
    QFETCH(CodingError::Kind, kind);
    QFETCH(QStringList, path);
    QFETCH(QString, description);
    const CodingResult<CategoryPredicate> result = JsonCoding::decode<CategoryPredicate>(R"({"filters":)" + filters + "}");
    QVERIFY(!result.ok());
    QCOMPARE(result.error().kind(), kind);
    QCOMPARE(result.error().codingPath(), path);
    // Rows that leave the description empty are held to kind and path only.
    if (!description.isEmpty())
        QCOMPARE(result.error().description(), description);
}

void tst_CategoryPredicate::equalityAndHash()
{
    const auto rules = [](QStringList texts, Sort sort) {
        return CategoryPredicate(std::nullopt, sort, Type::and_, std::nullopt, Filters::Ingredients::any(texts));
    };
    const Sort byName(Sort::Kind::name, true);
    // The ingredient texts compare as a list, so the same texts in another order make different
    // rules.
    QVERIFY(rules({"a", "b"}, byName) != rules({"b", "a"}, byName));
    QVERIFY(rules({"a", "b"}, byName) == rules({"a", "b"}, byName));
    QCOMPARE(qHash(rules({"a", "b"}, byName)), qHash(rules({"a", "b"}, byName)));
    // The order takes part in equality, its direction not in the hash.
    const Sort byNameDescending(Sort::Kind::name, false);
    QVERIFY(rules({"a"}, byName) != rules({"a"}, byNameDescending));
    // Equal rules must share a hash, but unequal ones may. These two differ in direction only and
    // collide, so a hash match never proves equality.
    QCOMPARE(qHash(rules({"a"}, byName)), qHash(rules({"a"}, byNameDescending)));
    // An absent condition differs from a present empty one.
    QVERIFY(CategoryPredicate::placeholder() != rules({}, byName));
}

void tst_CategoryPredicate::nonFiniteCookTimeDoesNotEncode()
{
    const CategoryPredicate rules(std::nullopt, std::nullopt, Type::and_, std::nullopt, std::nullopt, std::nullopt,
                                  Filters::CookTime::to(std::numeric_limits<double>::infinity()));
    // JSON has no infinity. toJSON() reports the failure only as an empty string, so a caller who
    // needs the reason has to use JsonCoding::encode.
    QCOMPARE(rules.toJSON(), QString());
    const CodingResult<QByteArray> json = JsonCoding::encode(rules);
    QVERIFY(!json.ok());
    QCOMPARE(json.error().kind(), CodingError::Kind::invalidValue);
    // Encoding errors carry a path of the same form as decoding errors, down to the payload key.
    QCOMPARE(json.error().codingPath(), (QStringList{"filters", "cookTime", "to", "_0"}));
}

// The rules and their coding need no window system, so the test runs on a plain core application.
QTEST_GUILESS_MAIN(tst_CategoryPredicate)
#include "tst_categorypredicate.moc"

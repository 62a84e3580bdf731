// The render options record: its default, equality, its coded form, and the stored
// choice read back member by member.
#include "Settings/UserDefault.h"
#include "Settings/UserDefaults.h"
#include "Sharing/RecipeShareRenderOptions.h"

#include <QTest>

// Checks the record of share options by itself and through the stored setting that holds it. The
// decoding test runs once for each row of its _data function, and an empty optional in a row means
// that the bytes are rejected as a whole, while a record means that unusable members fell back to
// their defaults. The last test writes to the process-wide standard store under the record's own
// key, so it relies on nothing being stored under that key when it starts.
class tst_ShareRenderOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaultAndEquality();
    void codedFormKeepsFieldOrder();
    void storedObjectReadMemberByMember_data();
    void storedObjectReadMemberByMember();
    void storedChoiceSurvivesAndDamagedDataReadsDefault();
};

void tst_ShareRenderOptions::defaultAndEquality()
{
    const RecipeShareRenderOptions &options = RecipeShareRenderOptions::default_();
    QVERIFY(options.includeTitle && options.includeHero && options.includeSummary && options.includeIngredients);
    QVERIFY(options.includeInstructions && options.includeInstructionImages && options.includeAppPromo);
    QVERIFY(options.showAppLink);
    QCOMPARE(options.fontScale, 1.0);
    // Compares addresses, not values: each call must hand out the same lasting object.
    QCOMPARE(&RecipeShareRenderOptions::default_(), &options);

    RecipeShareRenderOptions larger = options;
    QCOMPARE(larger, options);
    larger.fontScale = 1.05;
    QVERIFY(larger != options);
    QCOMPARE(RecipeShareRenderOptions::storageKey(), QStringLiteral("RecipeSharePreview.options"));
}

void tst_ShareRenderOptions::codedFormKeepsFieldOrder()
{
    RecipeShareRenderOptions options;
    options.includeHero = false;
    options.fontScale = 1.25;
    options.showAppLink = false;
    // The comparison is byte for byte, so member order, the lack of spaces and the form of numbers
    // all belong to the stored format. Moving fontScale from its place before includeAppPromo
    // fails here.
    QCOMPARE(options.toJson(),
             QByteArray(R"({"includeTitle":true,"includeHero":false,"includeSummary":true,"includeIngredients":true,)"
                        R"("includeInstructions":true,"includeInstructionImages":true,"fontScale":1.25,)"
                        R"("includeAppPromo":true,"showAppLink":false})"));
    QCOMPARE(RecipeShareRenderOptions::fromJson(options.toJson()), options);
    // A whole scale is written without decimals. The comma in the searched text ends the number,
    // so 1.0 or 1.25 would not match.
    QVERIFY(RecipeShareRenderOptions().toJson().contains(R"("fontScale":1,)"));
}

void tst_ShareRenderOptions::storedObjectReadMemberByMember_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<RecipeShareRenderOptions>>("expected");

    RecipeShareRenderOptions chosen;
    // Only these two members differ from the defaults, so JSON that names just includeTitle and
    // fontScale must decode to the same record.
    chosen.includeTitle = false;
    chosen.fontScale = 2.0;

    QTest::newRow("all nine") << chosen.toJson() << std::optional(chosen);
    // The coded object is flat, so its one "{" is the opening brace and the extra member lands in
    // front of the others.
    QTest::newRow("one more member ignored")
        << QByteArray(chosen.toJson()).replace("{", R"({"pageColour":"red",)") << std::optional(chosen);
    // A build that adds a field must not lose the rest of a stored choice.
    QTest::newRow("missing member takes its default")
        << QByteArray(R"({"includeTitle":false,"fontScale":2})") << std::optional(chosen);
    // The text "no" does not switch the hero off: it is not a boolean, so includeHero stays true.
    QTest::newRow("member of another type takes its default")
        << QByteArray(R"({"includeTitle":false,"includeHero":"no","fontScale":2,"showAppLink":1})")
        << std::optional(chosen);
    // The text "2" is not read as a number, so the scale stays 1.0 while includeTitle beside it
    // keeps its stored false.
    QTest::newRow("scale of another type") << QByteArray(R"({"includeTitle":false,"fontScale":"2"})")
                                           << std::optional([] { RecipeShareRenderOptions o; o.includeTitle = false; return o; }());
    QTest::newRow("empty object") << QByteArray("{}") << std::optional(RecipeShareRenderOptions());
    // From here on no record comes back. The empty object above still counts as a stored choice,
    // but an array, cut-off JSON and no bytes do not.
    QTest::newRow("array") << QByteArray("[true]") << std::optional<RecipeShareRenderOptions>();
    QTest::newRow("not JSON") << QByteArray("{\"includeTitle\":") << std::optional<RecipeShareRenderOptions>();
    QTest::newRow("nothing") << QByteArray() << std::optional<RecipeShareRenderOptions>();
}

void tst_ShareRenderOptions::storedObjectReadMemberByMember()
{
    QFETCH(QByteArray, json);
    QFETCH(std::optional<RecipeShareRenderOptions>, expected);
    QCOMPARE(RecipeShareRenderOptions::fromJson(json), expected);
}

void tst_ShareRenderOptions::storedChoiceSurvivesAndDamagedDataReadsDefault()
{
    KeyValueStore &defaults = UserDefaults::standard();
    const QString key = RecipeShareRenderOptions::storageKey();
    RecipeShareRenderOptions chosen;
    chosen.includeSummary = false;
    chosen.fontScale = 0.5;
    {
        // The scope ends this object before the store is read again, so the later checks see what
        // reached the store and not a value held in here.
        UserDefault<RecipeShareRenderOptions> stored(RecipeShareRenderOptions::default_(), key, defaults);
        QCOMPARE(stored.value(), RecipeShareRenderOptions::default_());
        stored.setValue(chosen);
    }
    QCOMPARE(defaults.object(key).toByteArray(), chosen.toJson());
    QCOMPARE(UserDefault<RecipeShareRenderOptions>(RecipeShareRenderOptions::default_(), key, defaults).value(), chosen);

    // These bytes replace a good choice. A fresh UserDefault must then give the default, not the
    // choice stored before.
    QVERIFY(defaults.setValue(key, QByteArray("not json")));
    QCOMPARE(UserDefault<RecipeShareRenderOptions>(RecipeShareRenderOptions::default_(), key, defaults).value(),
             RecipeShareRenderOptions::default_());
}

QTEST_GUILESS_MAIN(tst_ShareRenderOptions)
#include "tst_ShareRenderOptions.moc"

// The generated accessors reach the key their name stands for and pass their
// arguments in order. The process runs in English (LANGUAGE=en).
#include "Localization/L10n.h"

#include <QTest>

#include <functional>

using Text = std::function<QString()>;
// Lets the test table store the accessors as column values, which addColumn and QFETCH handle
// through Qt's meta-type system.
Q_DECLARE_METATYPE(Text)

namespace Loc = L10n::Localizable;

class L10nAccessorsTest : public QObject
{
    Q_OBJECT

private slots:
    // The first table compares accessors without arguments with a direct lookup of their key; the
    // second compares formatted results with full English sentences.
    void staticTextsReadTheirKey_data();
    void staticTextsReadTheirKey();
    void functionsFormatTheirArguments_data();
    void functionsFormatTheirArguments();
    void functionsUseTheLocaleOfTheCall();
    void missingKeyYieldsTheKey();
};

void L10nAccessorsTest::staticTextsReadTheirKey_data()
{
    QTest::addColumn<Text>("accessor");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");

    // Takes a plain function name, which converts to Text, so each row pairs the accessor itself
    // with the key it must reach.
    auto row = [](const char *name, Text accessor, const char *table, const char *key) {
        QTest::newRow(name) << accessor << QString::fromLatin1(table) << QString::fromLatin1(key);
    };
    row("plain", Loc::Misc::done, "Localizable", "Misc.Done");
    // "and" and "not" are operator words in C++ and cannot name a function, hence the trailing
    // underscore.
    row("keyword", Loc::Misc::LogicalType::and_, "Localizable", "Misc.LogicalType.And");
    row("keyword in a deep namespace", Loc::AddRecipeCategory::PredicateEditor::Filter::Ingredients::not_,
        "Localizable", "AddRecipeCategory.PredicateEditor.Filter.Ingredients.Not");
    // "Featured.AddRecipe" is both a text and the prefix of other keys. The function and the
    // namespace can stand side by side because they differ in the case of the first letter.
    row("text beside its namespace", Loc::Featured::addRecipe, "Localizable", "Featured.AddRecipe");
    row("inside that namespace", Loc::Featured::AddRecipe::url, "Localizable", "Featured.AddRecipe.Url");
    // A run of capitals is spelled "Pdf" as a namespace and "pdf" as a whole member name, but
    // stays "PDF" at the end of a longer one.
    row("capitals as a namespace", Loc::RecipeShare::Pdf::fallbackName, "Localizable",
        "RecipeShare.PDF.FallbackName");
    row("capitals as a member", Loc::RecipeShare::Format::pdf, "Localizable", "RecipeShare.Format.PDF");
    row("capitals ending a member", Loc::RecipeShare::Menu::savePDF, "Localizable", "RecipeShare.Menu.SavePDF");
    // An identifier cannot start with a digit, so "1_3" becomes "_13": the underscore moves to the
    // front.
    row("version namespace", Loc::WhatsNew::_13::Options::Ios16::title, "Localizable",
        "WhatsNew.1_3.Options.iOS16.Title");
    // Here the key ends in "title" while the row above ends in "Title", yet both accessors are
    // called title. The key's spelling therefore cannot be worked out from the accessor name.
    row("lower-case last segment", Loc::WhatsNew::_12::Options::Sync::title, "Localizable",
        "WhatsNew.1_2.Options.Sync.title");
    row("lower-case key", Loc::Search::searchBar, "Localizable", "Search.searchBar");
    // The accessor repeats the key's spelling letter for letter; changing it on one side only
    // would break the lookup.
    row("key as spelled", Loc::Profile::doucments, "Localizable", "Profile.Doucments");
    row("root key with a digit", Loc::_4uwz0x, "Localizable", "4uwz0x");
    row("root key with two capitals", Loc::tVvJ9c, "Localizable", "tVvJ9c");
    // Leading capitals are lowered up to the start of the next word, so "NSCamera" gives
    // "nsCamera". The row below turns words joined by underscores into one camel-case name.
    row("information table", L10n::InfoPlist::nsCameraUsageDescription, "InfoPlist", "NSCameraUsageDescription");
    row("upper-case information key", L10n::InfoPlist::appNameSynonym0, "InfoPlist", "APP_NAME_SYNONYM_0");
}

void L10nAccessorsTest::staticTextsReadTheirKey()
{
    QFETCH(Text, accessor);
    QFETCH(QString, table);
    QFETCH(QString, key);

    const QString text = accessor();
    // A failed lookup returns the key, so a text equal to its key means that nothing was found.
    // Without this check the comparison below would pass for a missing text, as both sides would
    // yield the key.
    QVERIFY2(text != key, qPrintable(key + u" has no text"_qs));
    QCOMPARE(text, L10n::text(table, key));
    // A second call must give the same text as the first.
    QCOMPARE(accessor(), text);
}

void L10nAccessorsTest::functionsFormatTheirArguments_data()
{
    QTest::addColumn<Text>("accessor");
    QTest::addColumn<QString>("expected");

    // The argument must be inserted as it is. Formatting the finished text once more would try to
    // read "%2$@" as a placeholder.
    const QString name = u"Pie %2$@ 100%"_qs; // a recipe name that looks like a format
    // Two arguments of the same type: swapping them would still compile, and only the expected
    // sentence shows the order.
    QTest::newRow("Featured.NoRecipesHint")
        << Text([] { return Loc::Featured::noRecipesHint(u"Share"_qs, u"Savoro"_qs); })
        << u"Tap Share in your browser and choose Savoro."_qs;
    // Integer arguments go in as numbers and are written out by the formatter.
    QTest::newRow("Featured.Expand.SeeAll") << Text([] { return Loc::Featured::Expand::seeAll(21); })
                                            << u"See All (21)"_qs;
    QTest::newRow("Featured.RecipeCategory.DeleteCategoryConfirm.title")
        << Text([name] { return Loc::Featured::RecipeCategory::DeleteCategoryConfirm::title(name); })
        << u"Delete the category “Pie %2$@ 100%”?"_qs;
    QTest::newRow("Featured.RecipeCategory.DeleteSmartCategoryConfirm.title")
        << Text([] { return Loc::Featured::RecipeCategory::DeleteSmartCategoryConfirm::title(u"Quick"_qs); })
        << u"Delete the smart category “Quick”?"_qs;
    QTest::newRow("Profile.FAQ.Widgets.Title")
        << Text([] { return Loc::Profile::Faq::Widgets::title(u"Pixel 8"_qs); }) << u"Widgets on Your Pixel 8"_qs;
    QTest::newRow("Recipe.CookTime") << Text([] { return Loc::Recipe::cookTime(u"1 h 20 min"_qs); })
                                     << u"Cooking: 1 h 20 min"_qs;
    QTest::newRow("Recipe.NumberOfServings") << Text([] { return Loc::Recipe::numberOfServings(u"4"_qs); })
                                             << u"Servings: 4"_qs;
    QTest::newRow("Recipe.PrepTime") << Text([] { return Loc::Recipe::prepTime(u"15 min"_qs); })
                                     << u"Prep: 15 min"_qs;
    QTest::newRow("Recipe.ReadyAt") << Text([] { return Loc::Recipe::readyAt(u"18:45"_qs); })
                                    << u"Ready at 18:45"_qs;
    QTest::newRow("Recipe.Step") << Text([] { return Loc::Recipe::step(3); }) << u"Step 3"_qs;
    QTest::newRow("RecipeList.DeleteRecipeConfirm.Title")
        << Text([name] { return Loc::RecipeList::DeleteRecipeConfirm::title(name); })
        << u"Delete “Pie %2$@ 100%”?"_qs;
    QTest::newRow("RecipeShare.Instruction.ImageAlt")
        << Text([] { return Loc::RecipeShare::Instruction::imageAlt(12); }) << u"Photo of step 12"_qs;
    QTest::newRow("RecipeShare.Instruction.StepLabel")
        << Text([] { return Loc::RecipeShare::Instruction::stepLabel(1); }) << u"Step 1"_qs;
}

void L10nAccessorsTest::functionsFormatTheirArguments()
{
    QFETCH(Text, accessor);
    QFETCH(QString, expected);

    QCOMPARE(accessor(), expected);
}

void L10nAccessorsTest::functionsUseTheLocaleOfTheCall()
{
    // A default-constructed QLocale is a copy of the current default, kept here so it can be put
    // back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString arabic = Loc::Recipe::step(12);
    // The default locale is shared by the whole process. It is restored before the comparisons
    // because a failing QCOMPARE leaves the function at once and would pass Arabic digits on to
    // later tests.
    QLocale::setDefault(before);
    // Only the digits follow the locale; the word "Step" stays English because the language is
    // chosen separately.
    QCOMPARE(arabic, u"Step ١٢"_qs);
    // The same accessor now writes "12", so the locale is read at each call and not remembered
    // from the first.
    QCOMPARE(Loc::Recipe::step(12), u"Step 12"_qs);
}

void L10nAccessorsTest::missingKeyYieldsTheKey()
{
    // Keys are case-sensitive: "Misc.Done" has a text, "Misc.done" has none.
    QCOMPARE(L10n::text(u"Localizable"_qs, u"Misc.done"_qs), u"Misc.done"_qs);
    // With no text to format, the argument is ignored and the bare key comes back.
    QCOMPARE(L10n::text(u"Localizable"_qs, u"No.Such.Key"_qs, {qint64(3)}), u"No.Such.Key"_qs);
}

QTEST_GUILESS_MAIN(L10nAccessorsTest)
#include "tst_L10nAccessors.moc"

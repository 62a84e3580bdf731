// The token search bar keeping the owner's text and tokens and the field's
// tokens in step, and the search token value itself.
#include "QmlScene.h"

#include "TokenSearch/TokenSearchBarController.h"

#include "Coding/JsonCoding.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// "A", "B" are category tokens; "a:x" is an ingredient token with the text x.
QList<SearchToken> tokens(const QStringList &names)
{
    QList<SearchToken> result;
    for (const QString &name : names) {
        // The prefix "i:" marks an ingredient, and mid(2) cuts it off, so "i:B" becomes an
        // ingredient with the text B. Any other name is kept whole as a category.
        if (name.startsWith(QLatin1String("i:")))
            result.append({name.mid(2), SearchToken::Kind::ingredient});
        else
            result.append({name, SearchToken::Kind::category});
    }
    return result;
}

QList<SearchToken> fromVariants(const QVariantList &list)
{
    QList<SearchToken> result;
    // Each value must hold a valid token, since the result of fromVariant is dereferenced without
    // a check.
    for (const QVariant &value : list)
        result.append(*SearchToken::fromVariant(value));
    return result;
}

// Counts the rows the field's model inserts and removes.
struct FieldChanges
{
    // The connections capture this object's address, so it must stay where it was built and not be
    // copied while the field can still change its rows.
    explicit FieldChanges(SearchFieldTokens *field)
    {
        QObject::connect(field, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            // The model reports first and last as an inclusive range, hence the + 1: rows 2 to 2
            // are one row.
            inserted += last - first + 1;
        });
        QObject::connect(field, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            removed += last - first + 1;
        });
    }
    int inserted = 0;
    int removed = 0;
};

} // namespace

// The owner holds the real text and tokens, and the controller mirrors them into the field. The
// tests follow a change in both directions and check that it does not echo back to the side it
// came from.
class tst_TokenSearchBar : public QObject
{
    Q_OBJECT

private slots:
    void ownerToField_data();
    void ownerToField();
    void fieldToOwner();
    void cancelEmptiesEverything();
    void searchKeepsTextAndTokens();
    void firstUpdateWritesTheText();
    void navigationBarReportsAnEmptiedField();
    void tokenIdentity_data();
    void tokenIdentity();
    void tokenDecoding_data();
    void tokenDecoding();
    void barInQml();
};

// The counts fit a pass that inserts the wanted token wherever a position differs and then drops
// the leftover tail. From A, B to B, A it inserts B in front, finds A in place and removes the
// last B: one in, one out.
void tst_TokenSearchBar::ownerToField_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");

    QTest::newRow("equal list touches nothing") << QStringList{"A", "B"} << QStringList{"A", "B"} << 0 << 0;
    QTest::newRow("appended at the end") << QStringList{"A", "B"} << QStringList{"A", "B", "C"} << 1 << 0;
    QTest::newRow("reordered") << QStringList{"A", "B"} << QStringList{"B", "A"} << 1 << 1;
    // B goes in at 0 and C at 1, giving B, C, A, B, C. The last three are then removed, hence 2
    // inserted and 3 removed. A change to the way lists are compared would alter these numbers.
    QTest::newRow("first removed") << QStringList{"A", "B", "C"} << QStringList{"B", "C"} << 2 << 3;
    QTest::newRow("middle removed") << QStringList{"A", "B", "C"} << QStringList{"A", "C"} << 1 << 2;
    QTest::newRow("emptied") << QStringList{"A", "B"} << QStringList{} << 0 << 2;
    // The kind is part of a token's identity, so an equal text does not keep the old token.
    QTest::newRow("same text, other kind") << QStringList{"A"} << QStringList{"i:A"} << 1 << 1;
}

void tst_TokenSearchBar::ownerToField()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, inserted);
    QFETCH(int, removed);

    TokenSearchBarController bar;
    bar.setTokenList(tokens(before));
    QCOMPARE(bar.fieldTokens()->tokens(), tokens(before));
    // The spy and the row counter start after the first list is in place, so its insertions are
    // not counted.
    QSignalSpy edited(&bar, &TokenSearchBarController::tokensEdited);
    FieldChanges changes(bar.fieldTokens());
    bar.setTokenList(tokens(after));
    QCOMPARE(bar.fieldTokens()->tokens(), tokens(after));
    QCOMPARE(changes.inserted, inserted);
    QCOMPARE(changes.removed, removed);
    // Applying the owner's own list reports nothing back to it.
    QCOMPARE(edited.size(), 0);
}

// The test plays an owner that does not answer at once, which shows what the controller reports
// while the two sides differ.
void tst_TokenSearchBar::fieldToOwner()
{
    TokenSearchBarController bar;
    // The owner's text stays "to" for the whole test, because nothing here writes the edited text
    // back.
    bar.setSearchText("to");
    bar.setTokenList(tokens({"A", "B", "C"}));
    QSignalSpy text(&bar, &TokenSearchBarController::searchTextEdited);
    QSignalSpy edited(&bar, &TokenSearchBarController::tokensEdited);

    bar.editText("tom");
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.at(0).at(0).toString(), QStringLiteral("tom"));
    // An edit of the text alone must not report the tokens.
    QCOMPARE(edited.size(), 0);

    // The user deletes the middle token in the field: the owner learns the list.
    bar.removeFieldToken(1);
    QCOMPARE(edited.size(), 1);
    // The signal carries a list of variants, which are decoded again so that they can be compared
    // as tokens.
    QCOMPARE(fromVariants(edited.at(0).at(0).toList()), tokens({"A", "C"}));
    QCOMPARE(text.size(), 2); // the owner has not written "tom" back, so it is reported again

    // The owner writes the list back: the field already matches, nothing moves.
    FieldChanges changes(bar.fieldTokens());
    bar.setTokenList(tokens({"A", "C"}));
    // Were the rows rebuilt here, the field would change under the user after each deletion.
    QCOMPARE(changes.inserted + changes.removed, 0);
    QCOMPARE(bar.fieldTokens()->tokens(), tokens({"A", "C"}));
}

void tst_TokenSearchBar::cancelEmptiesEverything()
{
    TokenSearchBarController bar;
    bar.setSearchText("soup");
    bar.setTokenList(tokens({"A", "i:B"}));
    // Editing must have begun, as the later check that the button is hidden would otherwise prove
    // nothing.
    bar.beginEditing();
    QVERIFY(bar.showsCancelButton());
    QSignalSpy text(&bar, &TokenSearchBarController::searchTextEdited);
    QSignalSpy edited(&bar, &TokenSearchBarController::tokensEdited);
    QSignalSpy resign(&bar, &TokenSearchBarController::resignFocus);

    // One call gives one empty text, one empty token list and one request to give up focus. A
    // repeated report would fail the counts below.
    bar.cancel();
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.at(0).at(0).toString(), QString());
    QCOMPARE(edited.size(), 1);
    QVERIFY(edited.at(0).at(0).toList().isEmpty());
    QCOMPARE(resign.size(), 1);
    // The field is already empty although no owner has written the empty values back.
    QVERIFY(bar.fieldTokens()->tokens().isEmpty());
    QCOMPARE(bar.fieldText(), QString());
    QVERIFY(!bar.showsCancelButton());
}

// Searching ends the editing as cancel() does, with the focus given up and the button hidden, but
// it reports no edit and leaves the field as it was.
void tst_TokenSearchBar::searchKeepsTextAndTokens()
{
    TokenSearchBarController bar;
    bar.setSearchText("soup");
    bar.setTokenList(tokens({"A"}));
    bar.beginEditing();
    QSignalSpy text(&bar, &TokenSearchBarController::searchTextEdited);
    QSignalSpy edited(&bar, &TokenSearchBarController::tokensEdited);
    QSignalSpy resign(&bar, &TokenSearchBarController::resignFocus);
    bar.search();
    QCOMPARE(resign.size(), 1);
    // Adding the two counts checks in one line that neither signal was sent.
    QCOMPARE(text.size() + edited.size(), 0);
    QCOMPARE(bar.fieldText(), QStringLiteral("soup"));
    QCOMPARE(bar.fieldTokens()->tokens(), tokens({"A"}));
    QVERIFY(!bar.showsCancelButton());
}

void tst_TokenSearchBar::firstUpdateWritesTheText()
{
    TokenSearchBarController bar;
    QSignalSpy shown(&bar, &TokenSearchBarController::fieldTextChanged);
    // An empty text on a new bar leaves the field empty. This write and the one of "leek" give a
    // single change signal between them.
    bar.setSearchText(QString());
    QCOMPARE(bar.fieldText(), QString());
    bar.setSearchText("leek");
    QCOMPARE(bar.fieldText(), QStringLiteral("leek"));
    QCOMPARE(shown.size(), 1);
}

void tst_TokenSearchBar::navigationBarReportsAnEmptiedField()
{
    TokenSearchBarController bar;
    // The mode is set by property name, before any text or token arrives, so the whole exchange
    // below runs in it.
    bar.setProperty("navigationBar", true);
    bar.setSearchText("a");
    bar.setTokenList(tokens({"A"}));
    QSignalSpy text(&bar, &TokenSearchBarController::searchTextEdited);
    QSignalSpy edited(&bar, &TokenSearchBarController::tokensEdited);

    // Every edit reports its text, the equal and the empty one included.
    bar.editText("a");
    bar.editText(QString());
    // The first edit equals the owner's "a" and is still reported, so the count is 2 and not 1.
    QCOMPARE(text.size(), 2);
    QCOMPARE(text.at(1).at(0).toString(), QString());
    // Deleting the last token with the text empty still reaches the owner.
    bar.removeFieldToken(0);
    // The text is empty and no token is left, so both sides of the search are now blank. The owner
    // must still hear of it, or it would go on filtering by the deleted token.
    QCOMPARE(edited.size(), 1);
    QVERIFY(edited.at(0).at(0).toList().isEmpty());
}

// The id is the text followed directly by the kind, so "Fish" as a category and as an ingredient
// get different ids.
void tst_TokenSearchBar::tokenIdentity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("systemImage");

    QTest::newRow("category") << "Fish" << "category" << "Fishcategory" << "tag";
    QTest::newRow("ingredient") << "Fish" << "ingredient" << "Fishingredient" << "fork.knife";
    // An empty text is allowed, and the id is then the kind alone.
    QTest::newRow("empty text") << "" << "category" << "category" << "tag";
}

void tst_TokenSearchBar::tokenIdentity()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, id);
    QFETCH(QString, systemImage);
    // The kind's name is looked up and dereferenced directly, so the table may hold only names
    // that exist.
    const SearchToken token{text, *SearchToken::kindFromRawValue(kind)};
    QCOMPARE(token.id(), id);
    QCOMPARE(token.systemImage(), systemImage);

    // The other token has the same text and the opposite kind, so the inequality can come from the
    // kind alone.
    const SearchToken other{text, token.kind == SearchToken::Kind::category ? SearchToken::Kind::ingredient
                                                                           : SearchToken::Kind::category};
    QVERIFY(token != other);
    // Canonically equivalent texts are the same token.
    const SearchToken composed{QString::fromUtf8("Caf\u00e9"), SearchToken::Kind::category};
    // This text spells the last letter as e plus a combining accent, five characters against the
    // four of the composed form. A plain character comparison would call them different.
    const SearchToken decomposed{QString::fromUtf8("Cafe\u0301"), SearchToken::Kind::category};
    QCOMPARE(composed, decomposed);
    // Equal tokens must hash alike, or a QHash or QSet would store the same token twice.
    QCOMPARE(qHash(composed), qHash(decomposed));
}

// The kind of error in the two rows that decode is a filler, since tokenDecoding() reads it on
// failure alone.
void tst_TokenSearchBar::tokenDecoding_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<CodingError::Kind>("kind");
    using K = CodingError::Kind;

    QTest::newRow("category") << QByteArray(R"({"text":"Soups","kind":"category"})") << true << K::keyNotFound;
    QTest::newRow("ingredient") << QByteArray(R"({"text":"leek","kind":"ingredient"})") << true << K::keyNotFound;
    // The kind's name is matched with its case, so "Category" fails just like an unknown word: the
    // key is there but its value is not usable.
    QTest::newRow("capital kind") << QByteArray(R"({"text":"Soups","kind":"Category"})") << false << K::dataCorrupted;
    QTest::newRow("unknown kind") << QByteArray(R"({"text":"Soups","kind":"tag"})") << false << K::dataCorrupted;
    QTest::newRow("kind missing") << QByteArray(R"({"text":"Soups"})") << false << K::keyNotFound;
    // A number is not turned into text. The wrong type is an error of its own, apart from a
    // missing key or an unknown value.
    QTest::newRow("text not text") << QByteArray(R"({"text":3,"kind":"category"})") << false << K::typeMismatch;
}

void tst_TokenSearchBar::tokenDecoding()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, decodes);
    QFETCH(CodingError::Kind, kind);
    const CodingResult<SearchToken> token = JsonCoding::decode<SearchToken>(json);
    QCOMPARE(token.ok(), decodes);
    // Encoding the token again must give the same bytes. The rows are therefore written as the
    // encoder writes them, with "text" before "kind" and no spaces.
    if (decodes)
        QCOMPARE(*JsonCoding::encode(*token), json);
    else
        QCOMPARE(int(token.error().kind()), int(kind));
}

void tst_TokenSearchBar::barInQml()
{
    QmlScene scene;
    // The tokens are plain script objects with text and kind, so this also tests their conversion
    // to search tokens. Both handlers write back to the root, which closes the loop that the
    // controller tests leave open.
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    width: 500; height: 60
    property string text: "tom"
    property var tokens: [{ text: "Soups", kind: "category" }, { text: "basil", kind: "ingredient" }]
    TokenSearchBar {
        anchors.fill: parent
        searchText: parent.text
        onSearchTextEdited: (text) => parent.text = text
        tokens: parent.tokens
        onTokensEdited: (tokens) => parent.tokens = tokens
    }
}
)"), qPrintable(scene.errors()));
    auto *field = scene.item(QStringLiteral("searchField"));
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QStringLiteral("tom"));
    // The scene sets no placeholder, so this text comes from the bar itself.
    QCOMPARE(field->property("placeholderText").toString(), QStringLiteral("Recipes, ingredients, categories"));

    field->forceActiveFocus();
    // The End key puts the cursor behind "tom", so the typed letter gives "toma" wherever the
    // cursor stood after the focus change.
    QTest::keyClick(scene.window(), Qt::Key_End);
    QTest::keyClick(scene.window(), 'a');
    QCOMPARE(scene.root()->property("text").toString(), QStringLiteral("toma"));

    // Backspace at the start of the text deletes the last token.
    QTest::keyClick(scene.window(), Qt::Key_Home);
    // There is no text before the cursor, so the key removes "basil", the last token, and leaves
    // "Soups".
    QTest::keyClick(scene.window(), Qt::Key_Backspace);
    const QVariantList left = scene.root()->property("tokens").toList();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).toMap().value("text").toString(), QStringLiteral("Soups"));

    // The cancel button is visible because the field gained focus and editing began.
    auto *cancel = scene.item(QStringLiteral("searchCancel"));
    QVERIFY(cancel && cancel->isVisible());
    // The button has just appeared; the row lays it out at the next polish.
    QTRY_VERIFY(cancel->width() > 0 && cancel->x() + cancel->width() <= 500);
    // The click needs the button's final place, which is why its position is awaited first.
    scene.click(cancel);
    QCOMPARE(scene.root()->property("text").toString(), QString());
    QVERIFY(scene.root()->property("tokens").toList().isEmpty());
    // The controller's request to give up focus must reach the real field, or it would still take
    // keys after the cancel.
    QVERIFY(!field->hasActiveFocus());
}

// Focus and key events need a window, so the test runs under the GUI application made by
// QTEST_MAIN.
QTEST_MAIN(tst_TokenSearchBar)
#include "tst_TokenSearchBar.moc"

// The home screen's rules that need no store: which pasted text starts an import,
// when the download placeholder shows, and how its list models follow new lists.

#include "Featured/CategoryListModel.h"
#include "Featured/DownloadingPlaceholder.h"
#include "Featured/PasteboardLink.h"

#include "Coding/UuidText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using State = CoreDataService::CloudSyncState;

namespace {

// Everything but name and id is fixed, so two categories made with the same id differ in their
// name alone. The list model test relies on that for its changed rows.
RecipeCategory named(const QString &name, const QUuid &id)
{
    return RecipeCategory(id, name, 0xEA8D32, RecipeCategory::ImageKind::emoji(QStringLiteral("🍞")), false, 0);
}

} // namespace

class tst_FeaturedRules : public QObject
{
    Q_OBJECT

private slots:
    void pastedText_data()
    {
        // A QVariant, because a clipboard without text differs from one with blank text: an
        // invalid value becomes nullopt, while " \t\n" is passed on as a string. An empty url
        // means that no import starts.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("url");

        QTest::newRow("link") << QVariant("https://cook.example/pie") << "https://cook.example/pie";
        QTest::newRow("trailing newline") << QVariant("https://cook.example/pie\n") << "https://cook.example/pie";
        QTest::newRow("spaces around") << QVariant("  http://cook.example/a?b=c  ") << "http://cook.example/a?b=c";
        // The scheme and host come back in lower case, but the path keeps its capital, since paths
        // are case-sensitive.
        QTest::newRow("upper-case scheme") << QVariant("HTTPS://Cook.Example/Pie") << "https://cook.example/Pie";
        QTest::newRow("no text at all") << QVariant() << "";
        QTest::newRow("only blanks") << QVariant(" \t\n") << "";
        QTest::newRow("bare word") << QVariant("pancakes") << "";
        // A missing scheme is not filled in, even when the text looks like an address.
        QTest::newRow("host without scheme") << QVariant("cook.example/pie") << "";
        QTest::newRow("file") << QVariant("file:///etc/passwd") << "";
        QTest::newRow("javascript") << QVariant("javascript:alert(1)") << "";
        QTest::newRow("http without host") << QVariant("http:///pie") << "";
        // Blanks are dropped at the ends only. Inside, they disqualify the whole text, so of two
        // links not even the first is taken.
        QTest::newRow("space inside") << QVariant("https://cook.example/apple pie") << "";
        QTest::newRow("two links") << QVariant("https://a.example https://b.example") << "";
        QTest::newRow("control character inside") << QVariant(QStringLiteral("https://cook.example/\u0007pie")) << "";
        QTest::newRow("huge word") << QVariant(QString(2'000'000, u'a')) << "";
        // Length alone is no reason to refuse: this link of about 100,000 characters passes
        // unshortened, while the longer word above fails for not being a link.
        const QString longPath = QStringLiteral("https://cook.example/") + QString(100'000, u'p');
        QTest::newRow("huge link") << QVariant(longPath) << longPath;
    }

    void pastedText()
    {
        QFETCH(QVariant, text);
        QFETCH(QString, url);
        const std::optional<QString> pasted = text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt;
        const std::optional<QUrl> made = PasteboardLink::recipeUrl(pasted);
        // Settles whether there is a link at all, so the rows with an empty url are finished here.
        QCOMPARE(made.has_value(), !url.isEmpty());
        if (made)
            QCOMPARE(made->toString(), url);
    }

    // Each step: "on"/"off" publishes the sync switch, a state name publishes a sync
    // state; "+" or "-" after it says whether new recipes exist at that moment.
    void downloadingPlaceholder_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("values");

        QTest::newRow("sync on, in progress, no recipes") << QStringList{"on-", "inProgress-"} << QList<bool>{false, true};
        // The switch is published together with the state of that moment, so turning it on in the
        // middle of a sync shows the placeholder without waiting for another state.
        QTest::newRow("switching on reads the current state") << QStringList{"inProgress-", "on-"} << QList<bool>{false, true};
        // Recipes arriving publish no state: the flag waits for the next one.
        QTest::newRow("first recipes keep it up until the next state")
            << QStringList{"on-", "inProgress-", "succeeded+"} << QList<bool>{false, true, false};
        // The last step stays false although a sync is running, because recipes exist when that
        // state is published.
        QTest::newRow("a new sync with recipes there") << QStringList{"on-", "inProgress-", "succeeded+", "inProgress+"}
                                                       << QList<bool>{false, true, false, false};
        QTest::newRow("recipes there already") << QStringList{"on+", "inProgress+"} << QList<bool>{false, false};
        // Switching off lowers the flag at once, and the later inProgress cannot raise it again.
        QTest::newRow("sync off hides it whatever the state")
            << QStringList{"on-", "inProgress-", "off-", "inProgress-"} << QList<bool>{false, true, false, false};
        QTest::newRow("sync never on") << QStringList{"inProgress-", "error-"} << QList<bool>{false, false};
    }

    void downloadingPlaceholder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, values);
        DownloadingPlaceholder placeholder;
        // The test remembers the last state itself, because the switch steps have to pass it
        // along.
        State current = State::notStarted;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString step = steps.at(i);
            // The last character is the recipe sign and the rest is the name: "inProgress-" gives
            // empty = true and "inProgress".
            const bool empty = step.endsWith(u'-');
            const QString name = step.chopped(1);
            bool changed = false;
            if (name == u"on" || name == u"off") {
                changed = placeholder.syncEnabledPublished(name == u"on", current, empty);
            } else {
                bool ok = false;
                // Looks the state up by its enumerator's name. A misspelt step clears ok and fails
                // the row instead of passing on a wrong state.
                current = State(QMetaEnum::fromType<State>().keyToValue(name.toLatin1(), &ok));
                QVERIFY(ok);
                changed = placeholder.syncStatePublished(current, empty);
            }
            QCOMPARE(placeholder.value(), values.at(i));
            // A step reports a change exactly when the value differs from the one before. The flag
            // starts out false, so the first step reports a change just if it ends up true.
            QCOMPARE(changed, i > 0 ? values.at(i) != values.at(i - 1) : values.at(i));
        }
    }

    // A new list reaches the model row by row: inserted, removed, moved or changed,
    // never reset, and the model stays consistent for the views throughout.
    void listModelFollowsRowByRow_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("moves");

        // Letters are ids; an upper-case letter is the same id with another name.
        QTest::newRow("insert in the middle") << "abc" << "abxc" << 1 << 0 << 0;
        QTest::newRow("remove") << "abc" << "ac" << 0 << 1 << 0;
        // Counts as one move of d; a removal plus an insertion would lose the row's identity for
        // the views.
        QTest::newRow("move to the front") << "abcd" << "dabc" << 0 << 0 << 1;
        QTest::newRow("change in place") << "abc" << "aBc" << 0 << 0 << 0;
        // Removing c and d leaves a, b, e. Moving e and then b to their places gives e, b, a, and
        // inserting x before a completes the order. B is also a changed row, as its name is new.
        QTest::newRow("everything at once") << "abcde" << "eBxa" << 1 << 2 << 2;
        QTest::newRow("from empty") << "" << "abc" << 3 << 0 << 0;
        QTest::newRow("to empty") << "abc" << "" << 0 << 3 << 0;
        // The existing row a serves the first a; the second one has no row left to reuse and is
        // inserted.
        QTest::newRow("an id twice") << "ab" << "aba" << 1 << 0 << 0;
    }

    void listModelFollowsRowByRow()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, inserts);
        QFETCH(int, removes);
        QFETCH(int, moves);
        // Shared by both lists, so a letter keeps its id from before to after. The key is the
        // lower-case letter, which makes b and B one id with two names.
        QHash<QChar, QUuid> ids;
        const auto list = [&ids](const QString &letters) {
            QList<RecipeCategory> categories;
            for (const QChar letter : letters) {
                const QChar key = letter.toLower();
                if (!ids.contains(key))
                    ids.insert(key, QUuid::createUuid());
                categories << named(QString(letter), ids.value(key));
            }
            return categories;
        };
        CategoryListModel model;
        // Attached before the first rows arrive. It checks the model on each of its signals and
        // reports a breach as a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(list(before));
        // The spies start after the first setRows(), so filling the model is not counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.setRows(list(after));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data(CategoryListModel::NameRole).toString();
        // The names are read back through the model, which checks the order and the new names
        // together: "eBxa" has to show the capital B.
        QCOMPARE(shown.join(QString()), after);
        QCOMPARE(int(inserted.count()), inserts);
        QCOMPARE(int(removed.count()), removes);
        QCOMPARE(int(moved.count()), moves);
        // A reset would make the views rebuild all their rows and forget what they know of them.
        QCOMPARE(reset.count(), 0);
        // An upper-case letter in after is a renamed row, so dataChanged is expected in just those
        // cases. For "dabc" none may be sent: a pure move must not report changed data.
        QCOMPARE(changed.isEmpty(), after.toLower() == after);
        QCOMPARE(model.count(), int(after.size()));
    }

    void categoryRowsShowWhatTheRowsNeed()
    {
        CategoryListModel model;
        RecipeCategory smart = RecipeCategory::favorite();
        RecipeCategory plain = named(QStringLiteral("Bread"), QUuid::createUuid());
        // Differs from the colour that named() sets, so the check below sees this category's own
        // value.
        plain.colorHex = 0x007AFF;
        model.setRows({smart, plain});
        const QModelIndex first = model.index(0);
        const QModelIndex second = model.index(1);
        QCOMPARE(first.data(CategoryListModel::IsStaticRole).toBool(), true);
        QCOMPARE(first.data(CategoryListModel::IsSmartRole).toBool(), true);
        QCOMPARE(second.data(CategoryListModel::IsStaticRole).toBool(), false);
        QCOMPARE(second.data(CategoryListModel::IsSmartRole).toBool(), false);
        QCOMPARE(second.data(CategoryListModel::CategoryIdRole).toString(), UuidText::toText(plain.id));
        QCOMPARE(second.data(CategoryListModel::ImageKindRole).toString(), QStringLiteral("emoji"));
        QCOMPARE(second.data(CategoryListModel::ColorHexRole).toLongLong(), 0x007AFF);
        // Finds a row by the text form of its id, in either case. The form with braces, which
        // QUuid::toString() gives by default, matches nothing and yields -1.
        QCOMPARE(model.indexOfId(UuidText::toText(plain.id)), 1);
        QCOMPARE(model.indexOfId(UuidText::toText(plain.id).toLower()), 1);
        QCOMPARE(model.indexOfId(QStringLiteral("{") + UuidText::toText(plain.id) + u'}'), -1);
    }
};

QTEST_GUILESS_MAIN(tst_FeaturedRules)
#include "tst_FeaturedRules.moc"

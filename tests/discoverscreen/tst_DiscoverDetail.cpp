// A Discover article: the detail's three states over pages served on 127.0.0.1, the
// step numbers, the save banner's rule, the save control against a real store, and
// the web page's parses of which only the latest counts.
#include "Discover/BannerState.h"
#include "Discover/DiscoverDetailModel.h"
#include "Discover/DiscoverWebPageModel.h"
#include "Discover/SaveRecipeButtonModel.h"
#include "LocalHttpServer.h"

#include "../store/StoreFixture.h"
#include "../store/StoreWrites.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The instructions are pasted in as raw JSON, so they must be a complete JSON value such as [] or
// ["Chop."]. The name goes unescaped into the title, the JSON and the heading; a quote or an angle
// bracket in it would spoil the page.
QByteArray recipePage(const QByteArray &instructions, const QByteArray &name = "Leek soup")
{
    return "<html><head><title>" + name + "</title><script type=\"application/ld+json\">"
           "{\"@context\":\"https://schema.org\",\"@type\":\"Recipe\",\"name\":\"" + name + "\","
           "\"recipeIngredient\":[\"2 leeks\",\"1 l water\"],\"recipeInstructions\":" + instructions +
           "}</script></head><body><h1>" + name + "</h1></body></html>";
}

} // namespace

class tst_DiscoverDetail : public QObject
{
    Q_OBJECT

    QHash<QByteArray, LocalHttpServer::Response> pages;
    // Looks the path up anew for each request, so pages may be added after the server has been
    // built. A path with no page gets the 404. The server is declared after the pages it reads and
    // is therefore destroyed before them.
    LocalHttpServer server{[this](const LocalHttpServer::Request &request) {
        return pages.value(request.path, LocalHttpServer::text("not here", "text/plain", 404));
    }};

private slots:
    void detailChoosesRecipeOrPage_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("state");
        pages["/steps"] = LocalHttpServer::text(recipePage(R"([{"@type":"HowToStep","text":"Chop the leeks."},{"@type":"HowToStep","text":"Boil."}])"));
        // Same ingredients as the page above but an empty list of instructions: ingredients alone
        // don't make the detail show a recipe.
        pages["/no-steps"] = LocalHttpServer::text(recipePage("[]"));
        pages["/headings-only"] = LocalHttpServer::text(recipePage(
            R"([{"@type":"HowToSection","name":"Soup","itemListElement":[]}])"));
        pages["/article"] = LocalHttpServer::text("<html><head><title>News</title></head><body><p>No recipe.</p></body></html>");
        QTest::newRow("recipe with steps") << QByteArray("/steps") << "recipe";
        QTest::newRow("ingredients but no steps") << QByteArray("/no-steps") << "web";
        QTest::newRow("no recipe on the page") << QByteArray("/article") << "web";
        // Nothing is stored under /gone, so the handler's 404 answers, and the detail falls back
        // to the web state just as for a page without a recipe.
        QTest::newRow("page not found") << QByteArray("/gone") << "web";
    }

    void detailChoosesRecipeOrPage()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, state);
        DiscoverDetailModel detail;
        // Checked before an address is set: a model that has been given nothing yet already counts
        // as loading.
        QCOMPARE(detail.state(), QStringLiteral("loading"));
        detail.setUrl(server.url(QString::fromLatin1(path)));
        // The result may arrive after setUrl has returned; this macro keeps the event loop running
        // and polls until the load is over or 15 seconds have passed.
        QTRY_VERIFY_WITH_TIMEOUT(!detail.isLoading(), 15000);
        QCOMPARE(detail.state(), state);
        if (state == u"recipe") {
            const QVariantMap view = detail.recipeView();
            QCOMPARE(view.value("name").toString(), QStringLiteral("Leek soup"));
            // The page lists "2 leeks"; the view puts "- " in front of each ingredient.
            QCOMPARE(view.value("ingredients").toStringList(), (QStringList{"- 2 leeks", "- 1 l water"}));
            QCOMPARE(view.value("instructions").toList().size(), 2);
        }
    }

    void onlyWebAddressesAreRead()
    {
        DiscoverDetailModel detail;
        // There is no wait after this call: an address that isn't a web address must settle on the
        // web state before setUrl returns.
        detail.setUrl(QUrl(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(detail.state(), QStringLiteral("web"));
    }

    void stepNumbersSkipHeadings()
    {
        const auto entry = [](bool heading) { return Recipe::Instruction(heading, std::nullopt, QStringLiteral("x")); };
        const QList<int> numbers = DiscoverDetailModel::instructionsIndices(
            {entry(true), entry(false), entry(false), entry(true), entry(false)});
        // The count rises at each step, and a heading repeats the number reached so far. Heading,
        // step, step, heading, step therefore gives 0, 1, 2, 2, 3; the leading heading gets 0
        // because no step came before it.
        QCOMPARE(numbers, (QList<int>{0, 1, 2, 2, 3}));
    }

    // Each row: the events in order ("T+" top row appears, "T-" leaves, "B+", "B-")
    // and whether the banner shows after each.
    void bannerShowsWhileBothRowsAreOff_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<bool>>("shown");
        // Traced: top row on, hidden; top row off, shown; end on, hidden; end off, shown; top row
        // back, hidden. Both lists of a row need the same length, as the test reads them with one
        // index.
        QTest::newRow("with a picture: scroll down, to the end, back up, to the top")
            << QStringList{"T+", "T-", "B+", "B-", "T+"} << QList<bool>{false, true, false, true, false};
        QTest::newRow("without a picture: only after the end came and went")
            << QStringList{"B+", "B-"} << QList<bool>{false, true};
        // When the top row leaves, the end is still on screen, so the banner stays hidden.
        QTest::newRow("a short recipe whose end shows at once")
            << QStringList{"T+", "B+", "T-"} << QList<bool>{false, false, false};
        QTest::newRow("a repeated report is no event") << QStringList{"T+", "T+", "T-", "T-"}
                                                         << QList<bool>{false, false, true, true};
    }

    void bannerShowsWhileBothRowsAreOff()
    {
        QFETCH(QStringList, events);
        QFETCH(QList<bool>, shown);
        BannerState banner;
        // Neither row is on screen yet, but the banner is hidden: both being off isn't enough, one
        // of them must have been seen first.
        QVERIFY(!banner.showBanner());
        for (qsizetype i = 0; i < events.size(); ++i) {
            const QString &event = events.at(i);
            // The first letter picks the row and the last sign says whether it came or went. An
            // event that doesn't start with T counts as the bottom row.
            if (event.startsWith(u'T'))
                banner.setTopVisible(event.endsWith(u'+'));
            else
                banner.setBottomVisible(event.endsWith(u'+'));
            QCOMPARE(banner.showBanner(), shown.at(i));
        }
    }

    void saveTurnsToOpenAndBack()
    {
        std::shared_ptr<CoreDataService> store = StoreFixture::loadedService(AppTarget::app);
        QVERIFY(store);
        const QUrl source(QStringLiteral("https://example.test/leek-soup"));
        SaveRecipeButtonModel button(store);
        // A second button on the same store whose address differs by one slash; it shows that
        // saving one recipe doesn't turn the other button.
        SaveRecipeButtonModel otherAddress(store);
        button.setSourceUrl(source);
        otherAddress.setSourceUrl(QUrl(QStringLiteral("https://example.test/leek-soup/")));
        QVERIFY(!button.isSaved());

        Recipe saved = StoreFixture::recipe(QStringLiteral("Leek soup"));
        // The button knows the recipe by its source address alone, so without this line it would
        // never turn to saved.
        saved.url = source;
        QCOMPARE(StoreWrites::save(*store, saved), CoreDataService::WriteOutcome::saved);
        // The write is already done here, but the button may hear of it later, so its state is
        // polled. The same goes for the delete below.
        QTRY_VERIFY(button.isSaved());
        QCOMPARE(button.openLink(), "savoro://recipe?tab=all&recipeID=" + UuidText::toText(saved.id));
        QVERIFY(!otherAddress.isSaved()); // a trailing slash is another address

        QCOMPARE(store->deleteRecipe(saved), CoreDataService::WriteOutcome::saved);
        QTRY_VERIFY(!button.isSaved());
        // The link belongs to the saved recipe and must go with it, or it would point to an id
        // that is no longer in the store.
        QVERIFY(button.openLink().isEmpty());
    }

    void onlyTheLatestPagesRecipeCounts()
    {
        DiscoverWebPageModel page;
        const QUrl pageUrl(QStringLiteral("https://example.test/a"));
        page.parse(QString::fromUtf8(recipePage(R"(["Chop.","Boil."])")), pageUrl);
        // No recipe is offered until the parse has ended. Holding one now also gives the null
        // checks further down something to prove, as null is the starting value too.
        QTRY_VERIFY_WITH_TIMEOUT(page.recipe() != nullptr, 10000);
        QCOMPARE(page.recipe()->recipeView().value("name").toString(), QStringLiteral("Leek soup"));

        // The user moves on before the next page's parse ends: an older parse that ends
        // later is not offered.
        page.parse(QString::fromUtf8(recipePage(R"(["Stir."])", "Old page")), pageUrl);
        page.parse(QStringLiteral("<html><body><p>Just an article</p></body></html>"), pageUrl);
        // This may hold before either parse has ended, so it proves little by itself; the pause
        // and the second check complete it.
        QTRY_VERIFY_WITH_TIMEOUT(page.recipe() == nullptr, 10000);
        QTest::qWait(300); // as long as a parse of these pages takes: the old page must not come back
        QVERIFY(page.recipe() == nullptr);
    }
};

QTEST_MAIN(tst_DiscoverDetail)
#include "tst_DiscoverDetail.moc"

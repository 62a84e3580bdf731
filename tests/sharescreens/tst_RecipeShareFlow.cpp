// The detail screen's share flows against a share service on 127.0.0.1 and a real
// store: a share link published and shared, withdrawn (also one the service has
// forgotten), the failures the user is told about, the busy flags that keep a second
// request out, the source link, and the formats the feature settings allow.
#include "LocalHttpServer.h"
#include "../recipe/RecipeFixture.h"

#include "Recipe/RecipeViewModel.h"
#include "ShareScreens/RecipeShareFlow.h"

#include "Settings/AppRemoteConfig.h"
#include "Settings/RemoteConfigClient.h"
#include "Settings/SettingsService.h"
#include "Settings/UserDefaults.h"
#include "Sharing/RecipeShareArtifactGenerator.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QDir>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Settings held in a plain JSON object that a test edits directly. value() reads the object on
// each call, so an edit counts from the next lookup on, with no fetch in between.
class FixedRemoteConfig : public RemoteConfigClient
{
public:
    QJsonObject values;
    // The completion runs before the call returns, so nobody has to spin the event loop for a
    // fetch, and values stays as the test set it.
    void fetchAndActivate(QObject *, Completion completion) override { completion(std::nullopt); }
    std::optional<QJsonValue> value(const QString &key) const override
    {
        // A key the object lacks gives nullopt rather than a null QJsonValue, so a setting that is
        // absent stays distinct from one stored as false. The "defaults" row, an empty object,
        // relies on this.
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
};

} // namespace

// Each test puts a RecipeShareFlow on top of a RecipeViewModel loaded from the store, then checks
// what the service received, what the flow shows and which events the model reported. Server,
// store and settings live for the whole run. init() resets the answer, the events and the
// settings, but not the server's request list, so tests compare its size with a count taken just
// before the action.
class tst_RecipeShareFlow : public QObject
{
    Q_OBJECT

    RecipeFixture fixture;
    std::unique_ptr<LocalHttpServer> server;
    // Kept so that tests can change values after the settings service has been built on top of it.
    // init() assigns to remote->values and leaves the pointer alone, because remoteConfig was made
    // from this very object.
    std::shared_ptr<FixedRemoteConfig> remote;
    // The settings service is built from a reference to this object, so the test class holds it
    // for the whole run.
    std::shared_ptr<AppRemoteConfig> remoteConfig;
    // The service's answer to the next request: status and body.
    int status = 200;
    QByteArray body;
    // Name and parameters of what the models report, in order of arrival. Each model made by
    // open() appends to this one list, also when a test opens two.
    QList<QPair<QString, QVariantMap>> events;

    // Stores the recipe and hands back a model that has finished loading, or null when the insert
    // fails or the load takes over 20 seconds. Callers QVERIFY the pointer themselves, as QVERIFY
    // returns without a value and so does not fit a function that returns one.
    std::unique_ptr<RecipeViewModel> open(const Recipe &stored)
    {
        if (!fixture.insert(stored))
            return nullptr;
        auto model = std::make_unique<RecipeViewModel>(
            RecipeFixture::opened(stored), RecipeOpenPoint::allRecipes,
            [this](const QString &event, const QVariantMap &parameters) { events.append({event, parameters}); });
        // The spy is connected before isLoaded() is asked, so a load that ends in between is still
        // recorded. An already loaded model skips the wait, which would otherwise run into its
        // timeout for a signal that has already passed.
        QSignalSpy loaded(model.get(), &RecipeViewModel::recipeLoaded);
        if (!model->isLoaded() && !loaded.wait(20000))
            return nullptr;
        return model;
    }

    // The slug the store holds for the recipe ("" for none).
    QString storedSlug(const Recipe &recipe)
    {
        // A recipe that is stored without a slug gives "", one that cannot be loaded gives
        // "<missing>". A test that expects an empty slug therefore fails if the recipe itself has
        // gone.
        const std::optional<Recipe> stored = fixture.store->loadRecipe(recipe, RecipeLoadStrategy::full);
        return stored ? stored->shareSlug.value_or(QString()) : QStringLiteral("<missing>");
    }

    // Picks the share events out of everything the model reported and lists their share_source in
    // order. Comparing the whole list checks the source and the number of shares at once.
    QStringList shareSources() const
    {
        QStringList sources;
        for (const auto &event : events)
            if (event.first == u"share")
                sources.append(event.second.value(QStringLiteral("share_source")).toString());
        return sources;
    }

private slots:
    void initTestCase()
    {
        // The handler reads status and body when a request comes in, so a test chooses the answer
        // by assigning the two members before it acts.
        server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request &) {
            return LocalHttpServer::text(body, "application/json", status);
        });
        // The server has to exist first, because its address goes into the fixture. The /api/
        // prefix given here comes back in the request paths, as in /api/shares/ab12.
        QVERIFY(fixture.setUp(QDateTime(QDate(2026, 12, 26), QTime(18, 35), QTimeZone::utc()),
                              server->url(QStringLiteral("/api/")).toString()));
        remote = std::make_shared<FixedRemoteConfig>();
        remoteConfig = std::make_shared<AppRemoteConfig>(remote);
        // The tests pass no settings to RecipeShareFlow. What this service reports from
        // remote->values decides which formats and links the flow offers.
        fixture.storage->store(std::make_shared<SettingsService>(*remoteConfig));
    }
    void init()
    {
        // QtTest calls init() before each data row too, so a row sees neither the events nor the
        // settings of the row before it.
        events.clear();
        remote->values = {};
        status = 200;
        body.clear();
        // The render options live in UserDefaults and outlast a test.
        // withoutThePreviewTheDefaultsAreExported() stores a choice and leaves it there; this
        // removal keeps it from whatever runs next.
        static_cast<void>(UserDefaults::standard().removeObject(RecipeShareRenderOptions::storageKey()));
    }
    void cleanupTestCase() { fixture.tearDown(); }

    void aShareLinkIsPublishedStoredAndShared()
    {
        status = 201;
        // The two fields end up in different places: the slug in the store, the URL in the share
        // sheet.
        body = R"({"slug":"ab12","shareURL":"https://share.example.test/r/ab12"})";
        const Recipe soup = RecipeFixture::soup();
        auto model = open(soup);
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        const qsizetype before = server->requests().size();

        flow.perform(QStringLiteral("ttl-week"));
        // The flag must be up as soon as perform() returns, since the next call follows with no
        // event loop in between.
        QVERIFY(flow.isGeneratingShareLink());
        // A second tap while the first is on its way starts nothing.
        flow.perform(QStringLiteral("ttl-day"));
        QTRY_VERIFY_WITH_TIMEOUT(!flow.isGeneratingShareLink(), 20000);

        QCOMPARE(server->requests().size(), before + 1);
        QCOMPARE(server->requests().last().method, QByteArray("POST"));
        // The action "ttl-week" travels as "week". Together with the count of one request this
        // shows that the first tap was sent and the "ttl-day" one dropped.
        QVERIFY(server->requests().last().body.contains(R"("ttl":"week")"));
        QVERIFY(flow.isShareSheetPresented());
        QCOMPARE(flow.shareItems(), QVariantList{QUrl(QStringLiteral("https://share.example.test/r/ab12"))});
        QVERIFY(model->isShared());
        // The slug may reach the store after the busy flag has dropped, so it is polled rather
        // than compared once.
        QTRY_COMPARE_WITH_TIMEOUT(storedSlug(soup), QStringLiteral("ab12"), 20000);
        QCOMPARE(shareSources(), QStringList{QStringLiteral("savoro_link")});
        QVERIFY(flow.shareError().isEmpty());

        // Closing the sheet also empties its items, so a later share does not start from the old
        // link.
        flow.shareSheetDismissed();
        QVERIFY(!flow.isShareSheetPresented());
        QVERIFY(flow.shareItems().isEmpty());
    }

    void aLinkThatCannotBeMadeIsReported_data()
    {
        QTest::addColumn<int>("answerStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("server error") << 500 << QByteArray("{}");
        // The status says success here, so only the body can make the attempt fail. It must end
        // just as the 500 does, with an error and no slug stored.
        QTest::newRow("unreadable answer") << 200 << QByteArray("<html>");
    }

    void aLinkThatCannotBeMadeIsReported()
    {
        QFETCH(int, answerStatus);
        QFETCH(QByteArray, answer);
        status = answerStatus;
        body = answer;
        const Recipe soup = RecipeFixture::soup();
        auto model = open(soup);
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        QSignalSpy errors(&flow, &RecipeShareFlow::shareErrorChanged);
        // This call takes the bare "day", while perform() takes "ttl-day". The wait below counts
        // only a signal that arrives after it has begun, so the error has to come from the event
        // loop, not from within the call.
        flow.shareViaLink(QStringLiteral("day"));
        QVERIFY(errors.wait(20000));
        QVERIFY(!flow.shareError().isEmpty());
        // Checked straight after the wait without polling, so the busy flag has to drop together
        // with the error being reported.
        QVERIFY(!flow.isGeneratingShareLink());
        QVERIFY(!flow.isShareSheetPresented());
        QVERIFY(!model->isShared());
        QCOMPARE(storedSlug(soup), QString());
        QVERIFY(shareSources().isEmpty());
        flow.dismissError();
        QVERIFY(flow.shareError().isEmpty());
    }

    void withdrawingALink_data()
    {
        QTest::addColumn<int>("answerStatus");
        QTest::addColumn<bool>("withdrawn");
        QTest::newRow("withdrawn") << 204 << true;
        // 404 and 410 count as withdrawn because the link is gone either way. The recipe must lose
        // its slug and no error may appear.
        QTest::newRow("removed already") << 404 << true;
        QTest::newRow("expired") << 410 << true;
        // The service did not confirm the removal, so the recipe keeps its slug and stays marked
        // as shared.
        QTest::newRow("service fails") << 503 << false;
    }

    void withdrawingALink()
    {
        QFETCH(int, answerStatus);
        QFETCH(bool, withdrawn);
        status = answerStatus;
        Recipe soup = RecipeFixture::soup();
        // Set before the recipe is stored, so that store and model both start out shared without a
        // publish request.
        soup.shareSlug = QStringLiteral("ab12");
        auto model = open(soup);
        QVERIFY(model);
        QVERIFY(model->isShared());
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        const qsizetype before = server->requests().size();

        flow.perform(QStringLiteral("stopSharing"));
        QVERIFY(flow.isRevokingShare());
        // The second call meets the busy flag. The count of one DELETE below shows that it sent
        // nothing.
        flow.perform(QStringLiteral("stopSharing"));
        QTRY_VERIFY_WITH_TIMEOUT(!flow.isRevokingShare(), 20000);

        QCOMPARE(server->requests().size(), before + 1);
        QCOMPARE(server->requests().last().method, QByteArray("DELETE"));
        QCOMPARE(server->requests().last().path, QByteArray("/api/shares/ab12"));
        // Both checks follow from the row. With 410, withdrawn is true, so isShared() is false and
        // the error empty; with 503 it is false, so the recipe is still shared and an error is
        // set.
        QCOMPARE(model->isShared(), !withdrawn);
        QCOMPARE(flow.shareError().isEmpty(), withdrawn);
        // For the withdrawn rows this waits until the store has lost the slug. In the 503 row
        // "ab12" was there from the start, so the first comparison already holds.
        QTRY_COMPARE_WITH_TIMEOUT(storedSlug(soup), withdrawn ? QString() : QStringLiteral("ab12"), 20000);
        // Withdrawing is no share.
        QVERIFY(shareSources().isEmpty());
    }

    void aRecipeWithoutALinkHasNothingToWithdraw()
    {
        auto model = open(RecipeFixture::soup());
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        const qsizetype before = server->requests().size();
        QSignalSpy busy(&flow, &RecipeShareFlow::busyChanged);
        flow.stopSharing();
        // Two changes mean the busy state went up and came down again. The flow ends the attempt
        // properly even though there is no slug to send, so the menu is not left blocked.
        QTRY_COMPARE(busy.size(), 2);
        QCOMPARE(server->requests().size(), before);
        QVERIFY(flow.shareError().isEmpty());
    }

    void theSourceLinkIsShared()
    {
        auto model = open(RecipeFixture::soup());
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        flow.perform(QStringLiteral("shareOriginalLink"));
        QVERIFY(flow.isShareSheetPresented());
        QCOMPARE(flow.shareItems(), QVariantList{QUrl(QStringLiteral("https://example.org/soup"))});
        QCOMPARE(shareSources(), QStringList{QStringLiteral("original_url")});

        Recipe typed = RecipeFixture::soup();
        // Without a source address the call must open no sheet.
        typed.url.reset();
        auto typedModel = open(typed);
        QVERIFY(typedModel);
        RecipeShareFlow typedFlow;
        typedFlow.setViewModel(typedModel.get());
        typedFlow.shareOriginalLink();
        QVERIFY(!typedFlow.isShareSheetPresented());
        // Both models report into the same list, so a size of one means that the second attempt
        // added no share event.
        QCOMPARE(shareSources().size(), 1);
    }

    void theSettingsChooseTheOffers_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<bool>("links");
        // With no settings at all, each format and the links are on. The lists are compared with
        // their order, so this row also fixes the order of the offers.
        QTest::newRow("defaults") << QJsonObject()
                                  << QStringList{QStringLiteral("pdf"), QStringLiteral("image"),
                                                 QStringLiteral("markdown"), QStringLiteral("text")}
                                  << true;
        // The markdown setting is left out, and an absent setting counts as on, which is why
        // markdown alone remains.
        QTest::newRow("markdown only")
            << QJsonObject{{QStringLiteral("setting_share_pdf_enabled"), false},
                           {QStringLiteral("setting_share_image_enabled"), false},
                           {QStringLiteral("setting_share_text_enabled"), false},
                           {QStringLiteral("setting_share_link_enabled"), false}}
            << QStringList{QStringLiteral("markdown")} << false;
        // Turning off all four formats leaves the links on, as their own setting is not given:
        // formats and links are decided independently.
        QTest::newRow("nothing") << QJsonObject{{QStringLiteral("setting_share_pdf_enabled"), false},
                                                {QStringLiteral("setting_share_image_enabled"), false},
                                                {QStringLiteral("setting_share_markdown_enabled"), false},
                                                {QStringLiteral("setting_share_text_enabled"), false}}
                                 << QStringList() << true;
    }

    void theSettingsChooseTheOffers()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QStringList, formats);
        QFETCH(bool, links);
        remote->values = settings;
        // No view model is set, so the offers have to come from the settings alone.
        RecipeShareFlow flow;
        QCOMPARE(flow.allowedFormats(), formats);
        QCOMPARE(flow.shareLinksEnabled(), links);
    }

    void textFormatsAreSharedAsText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fileName");
        // The file name is the recipe's name plus the format's extension, here "Pumpkin soup" and
        // ".md".
        QTest::newRow("markdown") << QStringLiteral("markdown") << QStringLiteral("export_markdown")
                                  << QStringLiteral("Pumpkin soup.md");
        QTest::newRow("text") << QStringLiteral("text") << QStringLiteral("export_text")
                              << QStringLiteral("Pumpkin soup.txt");
    }

    void textFormatsAreSharedAsText()
    {
        QFETCH(QString, format);
        QFETCH(QString, source);
        QFETCH(QString, fileName);
        const Recipe soup = RecipeFixture::soup();
        auto model = open(soup);
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        // With the preview allowed, choosing a format only opens the preview. The text is shared
        // by the shareArtifact() call below.
        flow.perform(QStringLiteral("format-") + format);
        QCOMPARE(flow.previewFormat(), format);

        RecipeShareRenderOptions options;
        // Differs from the default on purpose. If the options were dropped on the way, the title
        // line would turn up in the shared text.
        options.includeTitle = false;
        flow.shareArtifact(format, QVariant::fromValue(options));
        const QString expected = format == u"markdown" ? RecipeShareArtifactGenerator::markdown(model->recipe(), options)
                                                       : RecipeShareArtifactGenerator::plainText(model->recipe(), options);
        // Compared with no wait: a text format is finished when shareArtifact() returns, so the
        // sheet is open, the preview closed and the busy flag down by then.
        QCOMPARE(flow.shareItems(), QVariantList{expected});
        QVERIFY(!expected.contains(soup.name + u'\n'));
        QVERIFY(flow.isShareSheetPresented());
        QCOMPARE(flow.shareTextFileName(), fileName);
        QVERIFY(flow.previewFormat().isEmpty());
        QVERIFY(!flow.isGeneratingShareArtifact());
        QCOMPARE(shareSources(), QStringList{source});
    }

    void aFormatTheSettingsForbidDoesNothing()
    {
        remote->values = {{QStringLiteral("setting_share_pdf_enabled"), false}};
        auto model = open(RecipeFixture::soup());
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        int exports = 0;
        // Stands in for the real export and only counts its calls. It never completes, which is
        // fine as the forbidden format must not get this far.
        flow.setExporter([&](const QByteArray &, const QString &, bool, QObject *, RecipePDFExporter::Completion) { ++exports; });
        flow.perform(QStringLiteral("format-pdf"));
        QVERIFY(flow.previewFormat().isEmpty());
        QCOMPARE(exports, 0);
    }

    // Without the preview the export starts at once, with the default options whatever is stored.
    void withoutThePreviewTheDefaultsAreExported()
    {
        remote->values = {{QStringLiteral("setting_share_preview_enabled"), false}};
        // The stored choice hides the title while the defaults show it, so the first line of the
        // result tells which of the two was used.
        RecipeShareRenderOptions storedChoice;
        storedChoice.includeTitle = false;
        QVERIFY(UserDefaults::standard().setValue(RecipeShareRenderOptions::storageKey(), storedChoice.toJson()));
        const Recipe soup = RecipeFixture::soup();
        auto model = open(soup);
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        flow.perform(QStringLiteral("format-markdown"));
        QVERIFY(flow.previewFormat().isEmpty());
        QCOMPARE(flow.shareItems(), QVariantList{RecipeShareArtifactGenerator::markdown(model->recipe(),
                                                                                     RecipeShareRenderOptions::default_())});
        QVERIFY(flow.shareItems().first().toString().startsWith(QStringLiteral("# ") + soup.name));
    }

    void aFileIsExportedAndShared_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("asImage");
        QTest::addColumn<QString>("source");
        // Both formats go through the same exporter and differ in the flag that asks for an image.
        QTest::newRow("pdf") << QStringLiteral("pdf") << false << QStringLiteral("export_pdf");
        QTest::newRow("image") << QStringLiteral("image") << true << QStringLiteral("export_image");
    }

    void aFileIsExportedAndShared()
    {
        QFETCH(QString, format);
        QFETCH(bool, asImage);
        QFETCH(QString, source);
        const Recipe soup = RecipeFixture::soup();
        auto model = open(soup);
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        // Completions are kept instead of run, so the export stays in progress until the test ends
        // it. That gives time to look at the busy flag and to try a second call.
        QList<RecipePDFExporter::Completion> pending;
        QByteArray exportedPage;
        flow.setExporter([&](const QByteArray &page, const QString &title, bool image, QObject *,
                             RecipePDFExporter::Completion completion) {
            exportedPage = page;
            // A QCOMPARE that fails in here leaves only the lambda. The completion is then not
            // kept, so the check of pending.size() fails as well.
            QCOMPARE(title, soup.name);
            QCOMPARE(image, asImage);
            pending.append(std::move(completion));
        });
        flow.requestShare(format);
        QCOMPARE(flow.previewFormat(), format);
        RecipeShareRenderOptions options;
        // Turning the hero off makes the page differ from the default one, so the page comparison
        // below also proves that the options reached it.
        options.includeHero = false;
        flow.shareArtifact(format, QVariant::fromValue(options));
        QVERIFY(flow.isGeneratingShareArtifact());
        // A second tap while the file is made starts nothing.
        flow.shareArtifact(format, QVariant::fromValue(options));
        QCOMPARE(pending.size(), 1);
        QCOMPARE(exportedPage, RecipeShareViewModel(model->recipe()).renderPage(options));

        // Only the path is handed over; the test does not create a file. The image row gets a .pdf
        // path too, because the flow shares the path it is given whatever the format.
        const QString path = QDir::temp().filePath(QStringLiteral("Pumpkin soup.pdf"));
        // Runs the completion on the spot, so the states below need no polling.
        pending.takeFirst()(RecipePDFExporter::Result(path));
        QVERIFY(!flow.isGeneratingShareArtifact());
        QCOMPARE(flow.shareItems(), QVariantList{QUrl::fromLocalFile(path)});
        QVERIFY(flow.isShareSheetPresented());
        QVERIFY(flow.previewFormat().isEmpty());
        QCOMPARE(shareSources(), QStringList{source});
    }

    void aFailedExportLeavesThePreviewOpen()
    {
        auto model = open(RecipeFixture::soup());
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        flow.setExporter([](const QByteArray &, const QString &, bool, QObject *, RecipePDFExporter::Completion completion) {
            // Fails before the exporter call returns. The flow has to cope with a completion that
            // runs inside shareArtifact() and must not be left with its busy flag up.
            completion(RecipeExportError{RecipeExportError::Kind::timedOut, QStringLiteral("the page did not finish")});
        });
        flow.requestShare(QStringLiteral("pdf"));
        // An empty QVariant stands for the options, as this exporter ignores the page it is given.
        flow.shareArtifact(QStringLiteral("pdf"), QVariant());
        QVERIFY(!flow.isGeneratingShareArtifact());
        QCOMPARE(flow.previewFormat(), QStringLiteral("pdf"));
        QVERIFY(!flow.isShareSheetPresented());
        // Unlike a failed link, a failed export sets no error text. The preview that stays open
        // lets the user try again.
        QVERIFY(flow.shareError().isEmpty());
        QVERIFY(shareSources().isEmpty());
    }

    void aLinkIsNotMadeWhenLinksAreOff()
    {
        remote->values = {{QStringLiteral("setting_share_link_enabled"), false}};
        auto model = open(RecipeFixture::soup());
        QVERIFY(model);
        RecipeShareFlow flow;
        flow.setViewModel(model.get());
        const qsizetype before = server->requests().size();
        flow.perform(QStringLiteral("ttl-day"));
        // A started request would have raised this flag before perform() returned, so the check
        // needs no wait.
        QVERIFY(!flow.isGeneratingShareLink());
        QCOMPARE(server->requests().size(), before);
    }
};

QTEST_MAIN(tst_RecipeShareFlow)
#include "tst_RecipeShareFlow.moc"

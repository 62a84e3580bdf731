// The share preview's rules: the format it opens on, the options it remembers (each
// edit, never the starting value, never the picture's missing app link), what each
// format shows, a format picked behind the open preview, the share button's hand-off,
// and the text-size steps.
#include "../recipe/RecipeFixture.h"

#include "ShareScreens/RecipeSharePreviewModel.h"
#include "ShareScreens/ShareOptionsEditor.h"

#include "Settings/UserDefaults.h"
#include "Sharing/RecipeShareArtifactGenerator.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The order counts: when the wanted format is not offered, the preview opens on the first one in
// the list.
const QStringList allFormats{QStringLiteral("pdf"), QStringLiteral("image"), QStringLiteral("markdown"),
                             QStringLiteral("text")};

// Builds a preview the way the tests need it: recipe and allowed formats first, then the wanted
// format, and start() last, when all it depends on is in place.
std::unique_ptr<RecipeSharePreviewModel> preview(const QString &format, const QStringList &allowed = allFormats,
                                                 const Recipe &recipe = RecipeFixture::soup())
{
    auto model = std::make_unique<RecipeSharePreviewModel>();
    model->setRecipe(recipe);
    model->setAllowedFormats(allowed);
    model->setInitialFormat(format);
    model->start();
    return model;
}

std::optional<RecipeShareRenderOptions> stored()
{
    const QVariant value = UserDefaults::standard().object(RecipeShareRenderOptions::storageKey());
    // nullopt means that nothing has been stored. The tests use this to tell an untouched preview
    // from one whose options were edited.
    if (!value.isValid())
        return std::nullopt;
    return RecipeShareRenderOptions::fromJson(value.toByteArray());
}

} // namespace

// Models share nothing but the options in UserDefaults, so an edit in one preview reaches the next
// only by being stored. Each test starts with that entry removed and builds its own models through
// preview().
class tst_SharePreview : public QObject
{
    Q_OBJECT

private slots:
    void init() { UserDefaults::standard().removeObject(RecipeShareRenderOptions::storageKey()); }

    void theStartingFormat_data()
    {
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("selected");
        QTest::newRow("offered") << allFormats << QStringLiteral("markdown") << QStringLiteral("markdown");
        // "pdf" is wanted but only image and text are offered, so the first offer, image, is
        // selected.
        QTest::newRow("not offered") << QStringList{QStringLiteral("image"), QStringLiteral("text")}
                                     << QStringLiteral("pdf") << QStringLiteral("image");
        QTest::newRow("only markdown") << QStringList{QStringLiteral("markdown")} << QStringLiteral("markdown")
                                       << QStringLiteral("markdown");
        // With an empty list the preview falls back to pdf even though text was wanted, so the
        // selected format is never empty.
        QTest::newRow("nothing offered") << QStringList() << QStringLiteral("text") << QStringLiteral("pdf");
    }

    void theStartingFormat()
    {
        QFETCH(QStringList, allowed);
        QFETCH(QString, initial);
        QFETCH(QString, selected);
        const auto model = preview(initial, allowed);
        QCOMPARE(model->selectedFormat(), selected);
        QCOMPARE(model->formatEntries().size(), allowed.size());
        // A format the menu does not offer cannot be chosen.
        model->selectFormat(QStringLiteral("text"));
        // The outcome depends on the row. "offered" moves from markdown to text, while "nothing
        // offered" has to stay on pdf.
        QCOMPARE(model->selectedFormat(), allowed.contains(QStringLiteral("text")) ? QStringLiteral("text") : selected);
    }

    // Picked again on the screen behind, another format shows in the open preview; the
    // presenter closing it (no format) leaves what it shows.
    void aFormatPickedBehindTheOpenPreviewShows()
    {
        const auto model = preview(QStringLiteral("pdf"));
        // A choice made inside the preview comes first, so the test shows that the later pick from
        // outside replaces it.
        model->selectFormat(QStringLiteral("image"));
        model->setInitialFormat(QStringLiteral("markdown"));
        QCOMPARE(model->selectedFormat(), QStringLiteral("markdown"));
        QVERIFY(model->text().startsWith(QStringLiteral("# ")));
        model->setInitialFormat(QString());
        QCOMPARE(model->selectedFormat(), QStringLiteral("markdown"));
    }

    void eachFormatShowsWhatItExports()
    {
        const Recipe soup = RecipeFixture::soup();
        const auto model = preview(QStringLiteral("pdf"), allFormats, soup);
        QCOMPARE(model->html(), RecipeShareViewModel(soup).renderHTML(RecipeShareRenderOptions::default_()));
        QVERIFY(model->showsPage());
        model->selectFormat(QStringLiteral("markdown"));
        QCOMPARE(model->text(), RecipeShareArtifactGenerator::markdown(soup, RecipeShareRenderOptions::default_()));
        QVERIFY(model->isTextFormat());
        // The text preview is the text export itself, not the markdown restyled.
        model->selectFormat(QStringLiteral("text"));
        QCOMPARE(model->text(), RecipeShareArtifactGenerator::plainText(soup, RecipeShareRenderOptions::default_()));
    }

    void aPictureHasNoAppLinkAndThatIsNeverStored()
    {
        const auto model = preview(QStringLiteral("pdf"));
        const QString withLink = model->html();
        QSignalSpy content(model.get(), &RecipeSharePreviewModel::contentChanged);
        model->selectFormat(QStringLiteral("image"));
        // Leaving out the app link alters the page, so the switch announces new content once.
        QCOMPARE(content.size(), 1);
        QVERIFY(!model->effectiveOptions().showAppLink);
        QVERIFY(model->html() != withLink);
        // The editor's own options keep the link; only the effective copy for a picture drops it.
        // That is why going back to pdf gives the same page as before.
        QVERIFY(model->options()->options().showAppLink);
        QVERIFY(!stored());
        model->selectFormat(QStringLiteral("pdf"));
        QCOMPARE(model->html(), withLink);

        QSignalSpy shared(model.get(), &RecipeSharePreviewModel::shareRequested);
        model->selectFormat(QStringLiteral("image"));
        model->share();
        model->share();
        // Each share() call is passed on. Keeping out a second export is up to RecipeShareFlow's
        // busy flag.
        QCOMPARE(shared.size(), 2);
        QCOMPARE(shared.first().at(0).toString(), QStringLiteral("image"));
        QVERIFY(!shared.first().at(1).value<RecipeShareRenderOptions>().showAppLink);
    }

    void withoutThePromotionPdfAndPictureAreThePage()
    {
        const auto model = preview(QStringLiteral("pdf"));
        model->options()->setIncludeAppPromo(false);
        const QString page = model->html();
        // Created after the promotion was switched off, so that edit is not counted. Without the
        // promotion, leaving out the app link makes no difference, so the format switch must not
        // announce new content.
        QSignalSpy content(model.get(), &RecipeSharePreviewModel::contentChanged);
        model->selectFormat(QStringLiteral("image"));
        QCOMPARE(model->html(), page);
        QCOMPARE(content.size(), 0);
    }

    void everyEditIsRememberedTheStartIsNot()
    {
        {
            // The inner scope destroys this model before the next one is made, so the second can
            // only know the options from UserDefaults.
            const auto model = preview(QStringLiteral("markdown"));
            QVERIFY(!stored());
            model->options()->setIncludeTitle(false);
            // Stored by the edit itself, with no closing or saving step after it.
            QVERIFY(stored());
            QVERIFY(!stored()->includeTitle);
            QVERIFY(!model->text().startsWith(QStringLiteral("# ")));
            model->options()->increaseFontScale();
            // One step up from the natural size: 1.0 + 0.05 = 1.05.
            QCOMPARE(stored()->fontScale, 1.05);
        }
        // Opened on another format than the one edited, which shows that the options are shared by
        // the formats.
        const auto reopened = preview(QStringLiteral("pdf"));
        QVERIFY(!reopened->options()->includeTitle());
        QCOMPARE(reopened->options()->fontScale(), 1.05);
    }

    // A choice stored by a build that lacked a field keeps what it holds.
    void aStoredChoiceWithoutTheLinkFieldKeepsItsOtherFields()
    {
        // All fields but showAppLink are present. The values that differ from a plain start, such
        // as the hidden title and the scale of 2.0, must survive, and the absent field must read
        // as true.
        const QByteArray older = R"({"includeTitle":false,"includeHero":true,"includeSummary":true,)"
                                 R"("includeIngredients":true,"includeInstructions":true,"includeInstructionImages":false,)"
                                 R"("fontScale":2.0,"includeAppPromo":true})";
        UserDefaults::standard().setValue(RecipeShareRenderOptions::storageKey(), older);
        const auto model = preview(QStringLiteral("pdf"));
        QVERIFY(!model->options()->includeTitle());
        QVERIFY(!model->options()->includeInstructionImages());
        QCOMPARE(model->options()->fontScale(), 2.0);
        QVERIFY(model->options()->options().showAppLink);
    }

    void fontScaleSteps_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("up");
        QTest::addColumn<double>("down");
        // A step is 0.05, and stepping stays within 0.5 and 2.0.
        QTest::newRow("natural") << 1.0 << 1.05 << 0.95;
        QTest::newRow("largest") << 2.0 << 2.0 << 1.95;
        QTest::newRow("smallest") << 0.5 << 0.55 << 0.5;
        // Each direction applies only its own limit. From 3.0, up is capped to 2.0, but down goes
        // to 2.95 and not straight to 2.0.
        QTest::newRow("stored above") << 3.0 << 2.0 << 2.95;
        // The mirror case: from 0.3, up gives 0.35, while down would give 0.25 and is raised to
        // 0.5.
        QTest::newRow("stored below") << 0.3 << 0.35 << 0.5;
    }

    void fontScaleSteps()
    {
        QFETCH(double, scale);
        QFETCH(double, up);
        QFETCH(double, down);
        // QCOMPARE allows for rounding in doubles, so a sum such as 1.0 + 0.05 need not match to
        // the last bit.
        QCOMPARE(ShareOptionsEditor::steppedUp(scale), up);
        QCOMPARE(ShareOptionsEditor::steppedDown(scale), down);
    }

    void aSetValueIsNoEdit()
    {
        ShareOptionsEditor editor;
        QSignalSpy edited(&editor, &ShareOptionsEditor::edited);
        RecipeShareRenderOptions options;
        options.includeHero = false;
        // Setting the options as a whole is how a stored choice is loaded. If it counted as an
        // edit, merely opening the preview would write the choice back.
        editor.setOptions(options);
        QCOMPARE(edited.size(), 0);
        editor.setIncludeHero(true);
        // The first call turns the hero from off to on; the second finds it on already and must
        // stay silent, which leaves one signal.
        editor.setIncludeHero(true);
        QCOMPARE(edited.size(), 1);
    }
};

QTEST_MAIN(tst_SharePreview)
#include "tst_SharePreview.moc"

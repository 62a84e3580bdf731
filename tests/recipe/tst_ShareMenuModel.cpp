/*
 * Sets the menu model's inputs by property name, then compares its disabled and spinner flags and
 * its whole list of sections with a table. A helper flattens the nested section data to one string
 * per section, so a wrong order, a surplus entry and a wrong flag all show up in one comparison.
 * No recipe or share flow takes part; their state is reduced to plain flags.
 */
#include "Recipe/ShareMenuModel.h"

#include <QTest>

// The header's share menu: its sections and when its entries and its face are
// disabled or spinning, from the recipe and the share flows' busy flags.
class tst_ShareMenuModel : public QObject
{
    Q_OBJECT

    static QStringList shape(const ShareMenuModel &menu)
    {
        // "section: entry entry-" with a trailing "-" for a disabled entry and "*" for a spinner.
        QStringList sections;
        for (const QVariant &section : menu.sections()) {
            QStringList entries;
            for (const QVariant &entry : section.toMap().value(QStringLiteral("entries")).toList()) {
                // A missing key converts to false, so an entry without "enabled" reads as disabled
                // and one without "spinner" as still. An enabled entry that spins becomes
                // "stopSharing*".
                const QVariantMap map = entry.toMap();
                entries << map.value(QStringLiteral("id")).toString()
                        + (map.value(QStringLiteral("enabled")).toBool() ? QString() : QStringLiteral("-"))
                        + (map.value(QStringLiteral("spinner")).toBool() ? QStringLiteral("*") : QString());
            }
            sections << section.toMap().value(QStringLiteral("id")).toString() + QStringLiteral(": ") + entries.join(u' ');
        }
        return sections;
    }

private slots:
    void theMenuFollowsItsRules_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<QStringList>("sections");

        const QStringList all{QStringLiteral("sourceLink: openInBrowser shareOriginalLink"),
                              QStringLiteral("shareLink: ttl-day ttl-week ttl-month"),
                              QStringLiteral("export: format-pdf format-markdown")};
        QTest::newRow("typed by hand, nothing enabled") << QStringLiteral("bare") << false << false << QStringList();
        QTest::newRow("idle") << QStringLiteral("idle") << false << false << all;
        QTest::newRow("shared") << QStringLiteral("shared") << false << false
                                << all + QStringList{QStringLiteral("stopSharing: stopSharing")};
        // While a link is made, the other ways of producing something to share are disabled too,
        // but the source link stays usable. The spinner is on the menu's face, not on an entry.
        QTest::newRow("making a link")
            << QStringLiteral("link") << true << true
            << QStringList{QStringLiteral("sourceLink: openInBrowser shareOriginalLink"),
                           QStringLiteral("shareLink: ttl-day- ttl-week- ttl-month-"),
                           QStringLiteral("export: format-pdf- format-markdown-")};
        // The stop entry spins during an export as well, yet has no "-" and so remains enabled.
        QTest::newRow("exporting, shared")
            << QStringLiteral("export") << true << true
            << QStringList{QStringLiteral("sourceLink: openInBrowser shareOriginalLink"),
                           QStringLiteral("shareLink: ttl-day- ttl-week- ttl-month-"),
                           QStringLiteral("export: format-pdf- format-markdown-"),
                           QStringLiteral("stopSharing: stopSharing*")};
        // Withdrawing disables the face without a spinner there; the stop entry spins instead, and
        // the other entries keep their enabled state.
        QTest::newRow("withdrawing") << QStringLiteral("revoke") << true << false
                                     << all + QStringList{QStringLiteral("stopSharing: stopSharing*")};
    }

    void theMenuFollowsItsRules()
    {
        QFETCH(QString, state);
        QFETCH(bool, disabled);
        QFETCH(bool, spinner);
        QFETCH(QStringList, sections);
        ShareMenuModel menu;
        if (state != u"bare") {
            // setProperty() with an unknown name only adds a dynamic property and raises no error,
            // so these names must match the model's exactly.
            menu.setProperty("hasUrl", true);
            menu.setProperty("canShareOriginalLink", true);
            menu.setProperty("shareSheetAvailable", true);
            menu.setProperty("shareLinksEnabled", true);
            menu.setProperty("allowedFormats", QStringList{QStringLiteral("pdf"), QStringLiteral("markdown")});
            // Being allowed to stop is not enough: the idle state has this set too and still
            // expects no stopSharing section, as the recipe is not shared.
            menu.setProperty("canStopSharing", true);
        }
        // The export and revoke states count as shared, which is why their rows expect a fourth
        // section and the link row does not.
        menu.setProperty("isShared", state == u"shared" || state == u"export" || state == u"revoke");
        menu.setProperty("isGeneratingShareLink", state == u"link");
        menu.setProperty("isGeneratingShareArtifact", state == u"export");
        menu.setProperty("isRevokingShare", state == u"revoke");
        QCOMPARE(menu.disabled(), disabled);
        QCOMPARE(menu.showsSpinner(), spinner);
        QCOMPARE(shape(menu), sections);
    }

    // The share entry stays in the menu but is disabled. The other sections are absent because
    // neither share links nor export formats are enabled here.
    void withoutAShareSheetTheSourceLinkCanOnlyBeOpened()
    {
        ShareMenuModel menu;
        menu.setProperty("hasUrl", true);
        menu.setProperty("canShareOriginalLink", true);
        QCOMPARE(shape(menu), QStringList{QStringLiteral("sourceLink: openInBrowser shareOriginalLink-")});
    }
};

// Runs on a core application without a GUI, as the model is tested without a window.
QTEST_GUILESS_MAIN(tst_ShareMenuModel)
#include "tst_ShareMenuModel.moc"

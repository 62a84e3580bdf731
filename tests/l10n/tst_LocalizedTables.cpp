/*
 * Tests language choice and text lookup on a fixture folder, independent of the shipped texts and
 * the user's settings. Language choice is checked through a static function that takes both the
 * held and the preferred languages. Lookup builds a LocalizedTables for one preferred language and
 * asks it for a text. The rule behind most lookup rows is that a failed lookup returns the key,
 * whether the key, the table or the folder is absent.
 */
#include "Localization/LocalizedTables.h"

#include <QTest>

using L10n::LocalizedTables;

class LocalizedTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesLanguage_data();
    void choosesLanguage();
    void looksUp_data();
    void looksUp();
    void findsTheLanguagesOfTheFolder();
};

static const QString fixture = QStringLiteral(SAVORO_TEST_DATA_DIR "/l10n/bundle");

void LocalizedTablesTest::choosesLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("expected");

    // The region is dropped to find a match, and English is not added when another language was
    // found.
    QTest::newRow("region of a held language") << QStringList{u"ru-RU"_qs} << QStringList{u"ru"_qs};
    QTest::newRow("underscore form") << QStringList{u"ru_RU"_qs, u"en-US"_qs} << QStringList{u"ru"_qs, u"en"_qs};
    QTest::newRow("upper case") << QStringList{u"RU"_qs} << QStringList{u"ru"_qs};
    // German is not held and is skipped, while the order of the others is kept.
    QTest::newRow("first held one wins") << QStringList{u"de-DE"_qs, u"ru"_qs, u"en"_qs}
                                         << QStringList{u"ru"_qs, u"en"_qs};
    QTest::newRow("English first") << QStringList{u"en-GB"_qs, u"ru"_qs} << QStringList{u"en"_qs, u"ru"_qs};
    // English is the last resort when nothing matches; the two rows below reach it from "C" and
    // from an empty list.
    QTest::newRow("none held") << QStringList{u"fr"_qs, u"de"_qs} << QStringList{u"en"_qs};
    QTest::newRow("C locale") << QStringList{u"C"_qs} << QStringList{u"en"_qs};
    QTest::newRow("nothing preferred") << QStringList{} << QStringList{u"en"_qs};
}

void LocalizedTablesTest::choosesLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, expected);

    QCOMPARE(LocalizedTables::preferredLocalizations({u"en"_qs, u"ru"_qs}, preferred), expected);
}

void LocalizedTablesTest::looksUp_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("found") << u"en"_qs << u"Localizable"_qs << u"Misc.Done"_qs << u"Done"_qs;
    // The doubled percent sign comes back untouched, so lookup does no formatting.
    QTest::newRow("stored as written") << u"en"_qs << u"Localizable"_qs << u"Percent"_qs << u"100%% sure"_qs;
    QTest::newRow("other table") << u"en"_qs << u"InfoPlist"_qs << u"APP_NAME_SYNONYM_0"_qs << u"Recipe Box"_qs;
    QTest::newRow("chosen language") << u"ru"_qs << u"Localizable"_qs << u"Misc.Done"_qs << u"Готово"_qs;

    QTest::newRow("missing key") << u"en"_qs << u"Localizable"_qs << u"Misc.Gone"_qs << u"Misc.Gone"_qs;
    QTest::newRow("other case") << u"en"_qs << u"Localizable"_qs << u"misc.done"_qs << u"misc.done"_qs;
    // The key is known to the application's InfoPlist table, but the fixture's has no text for it.
    QTest::newRow("key of the other table") << u"en"_qs << u"InfoPlist"_qs << u"NSCameraUsageDescription"_qs
                                            << u"NSCameraUsageDescription"_qs;
    QTest::newRow("unknown table") << u"en"_qs << u"Main"_qs << u"Misc.Done"_qs << u"Misc.Done"_qs;
    // No text is borrowed from another language.
    QTest::newRow("table the language lacks") << u"ru"_qs << u"InfoPlist"_qs << u"APP_NAME_SYNONYM_0"_qs
                                              << u"APP_NAME_SYNONYM_0"_qs;
    QTest::newRow("empty table") << u"fr"_qs << u"Localizable"_qs << u"Misc.Done"_qs << u"Misc.Done"_qs;
    // German counts as a language of the folder although it has no tables, so it can be chosen and
    // then yields only keys.
    QTest::newRow("language without tables") << u"de"_qs << u"Localizable"_qs << u"Misc.Done"_qs
                                             << u"Misc.Done"_qs;
}

void LocalizedTablesTest::looksUp()
{
    QFETCH(QString, language);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const LocalizedTables bundle(fixture, {language});
    // Confirms that the requested language is in use. After a fallback to English, rows that
    // expect the key could pass for the wrong reason.
    QCOMPARE(bundle.preferredLocalizations().first(), language);
    QCOMPARE(bundle.text(table, key), expected);
}

void LocalizedTablesTest::findsTheLanguagesOfTheFolder()
{
    // The languages are expected in alphabetical order. The extra parentheses keep the macro from
    // splitting the braced list at its commas.
    QCOMPARE(LocalizedTables(fixture, {}).localizations(), (QStringList{u"de"_qs, u"en"_qs, u"fr"_qs, u"ru"_qs}));
    // With no folder there are no languages, and asking for a text still returns the key.
    const LocalizedTables missing(u"/nonexistent"_qs, {u"ru"_qs});
    QVERIFY(missing.localizations().isEmpty());
    QCOMPARE(missing.text(u"Localizable"_qs, u"Misc.Done"_qs), u"Misc.Done"_qs);
}

QTEST_GUILESS_MAIN(LocalizedTablesTest)
#include "tst_LocalizedTables.moc"

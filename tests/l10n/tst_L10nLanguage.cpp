// The texts follow the user's preferred languages (LANGUAGE here), falling back
// to English. The test is registered once per case with the language it expects.
#include "Localization/LocalizedTables.h"
#include "Localization/L10n.h"

#include <QTest>

class L10nLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void showsThePreferredLanguage();
};

void L10nLanguageTest::showsThePreferredLanguage()
{
    const QString expected = qEnvironmentVariable("SAVORO_EXPECTED_LANGUAGE");
    const QHash<QString, QStringList> texts{
        {u"en"_qs, {u"Done"_qs, u"Step 3"_qs}},
        {u"ru"_qs, {u"Готово"_qs, u"Шаг 3"_qs}},
    };
    QVERIFY2(texts.contains(expected), "SAVORO_EXPECTED_LANGUAGE names no known language");

    QCOMPARE(L10n::bundle().preferredLocalizations().first(), expected);
    QCOMPARE(L10n::Localizable::Misc::done(), texts[expected].at(0));
    QCOMPARE(L10n::Localizable::Recipe::step(3), texts[expected].at(1));
}

QTEST_GUILESS_MAIN(L10nLanguageTest)
#include "tst_L10nLanguage.moc"

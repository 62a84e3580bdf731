/*
 * Runs TextFormatter over format strings with %@, %d, %ld, %lld, %% and numbered positions, and
 * compares the whole result. A conversion that cannot be served, for want of an argument, for a
 * wrong type or for an unknown letter, must come out exactly as it was written. Further tests fix
 * how the locale changes digits and which conversions are listed for a format. format_data() keeps
 * arguments as variants, which toArguments() turns into the formatter's own type just before the
 * call.
 */
#include "Localization/TextFormatter.h"

#include <QTest>

#include <limits>

using L10n::FormatArgument;
using L10n::TextFormatter;

namespace {

// Test rows hold their arguments as a QVariantList: integers become numbers,
// strings texts.
QList<FormatArgument> toArguments(const QVariantList &values)
{
    QList<FormatArgument> arguments;
    for (const QVariant &value : values) {
        // Whatever is not a string goes through toLongLong(), so a row with a double or a list
        // would reach the formatter as an integer.
        if (value.typeId() == QMetaType::QString)
            arguments.append(value.toString());
        else
            arguments.append(value.toLongLong());
    }
    return arguments;
}

} // namespace

class TextFormatterTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void usesTheGivenLocaleForNumbers_data();
    void usesTheGivenLocaleForNumbers();
    void listsConversions();
};

void TextFormatterTest::format_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("expected");

    const qint64 min = std::numeric_limits<qint64>::min();
    const qint64 max = std::numeric_limits<qint64>::max();

    QTest::newRow("text") << u"Delete “%@”?"_qs << QVariantList{u"Borscht"_qs} << u"Delete “Borscht”?"_qs;
    QTest::newRow("d") << u"Step %d"_qs << QVariantList{3} << u"Step 3"_qs;
    QTest::newRow("ld") << u"%ld min"_qs << QVariantList{45} << u"45 min"_qs;
    // Both ends of the 64-bit range show that no digit is lost by passing through a narrower type.
    QTest::newRow("lld, 64-bit range") << u"%lld..%lld"_qs << QVariantList{min, max}
                                       << u"-9223372036854775808..9223372036854775807"_qs;
    QTest::newRow("no grouping") << u"%d"_qs << QVariantList{1234567} << u"1234567"_qs;
    QTest::newRow("percent") << u"100%% sure"_qs << QVariantList{} << u"100% sure"_qs;
    QTest::newRow("percent after number") << u"%d%%"_qs << QVariantList{50} << u"50%"_qs;
    // Positions count from 1: %2$@ takes "b", the second argument, although it is written first.
    QTest::newRow("positions swapped") << u"%2$@, then %1$@"_qs << QVariantList{u"a"_qs, u"b"_qs}
                                       << u"b, then a"_qs;
    QTest::newRow("position repeated") << u"%1$@ and %1$@"_qs << QVariantList{u"x"_qs} << u"x and x"_qs;
    QTest::newRow("positional integers") << u"%2$lld of %1$d"_qs << QVariantList{10, 3} << u"3 of 10"_qs;
    // The reverse case, a text for %d, is refused further down.
    QTest::newRow("integer for a text") << u"%@ recipes"_qs << QVariantList{7} << u"7 recipes"_qs;

    // Nothing is read that was not passed: the conversion stays as written.
    QTest::newRow("too few") << u"%@ and %@"_qs << QVariantList{u"one"_qs} << u"one and %@"_qs;
    QTest::newRow("none passed") << u"Step %d"_qs << QVariantList{} << u"Step %d"_qs;
    QTest::newRow("position past the end") << u"%3$@|%1$@"_qs << QVariantList{u"a"_qs, u"b"_qs}
                                           << u"%3$@|a"_qs;
    QTest::newRow("position zero") << u"%0$@"_qs << QVariantList{u"a"_qs} << u"%0$@"_qs;
    QTest::newRow("text for an integer") << u"Step %d"_qs << QVariantList{u"three"_qs} << u"Step %d"_qs;
    // Two arguments are passed, so it is the form of the conversions that keeps them unread: even
    // %5d, a %d with a width, and the lone % at the end stay.
    QTest::newRow("unknown conversions") << u"%s %x %f %5d %"_qs << QVariantList{u"a"_qs, 1}
                                         << u"%s %x %f %5d %"_qs;
    // The pair %% is taken first and gives one %, which leaves the @ as plain text and the
    // argument unused.
    QTest::newRow("percent then conversion") << u"%%@"_qs << QVariantList{u"a"_qs} << u"%@"_qs;

    // An argument's text is never read as a format.
    QTest::newRow("name holding a position") << u"%1$@ – %2$@"_qs
                                             << QVariantList{u"Pie %2$@"_qs, u"x"_qs}
                                             << u"Pie %2$@ – x"_qs;
    // Inserting arguments by repeated replacement would fail here, since the inserted %@, %d and
    // %% would be seen as conversions on the next pass.
    QTest::newRow("name holding conversions") << u"Delete “%@”?"_qs
                                              << QVariantList{u"%@ %d 100%%"_qs}
                                              << u"Delete “%@ %d 100%%”?"_qs;
}

void TextFormatterTest::format()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, expected);

    // The C locale keeps the expected digits independent of the machine's settings.
    QCOMPARE(TextFormatter::format(format, toArguments(arguments), QLocale::c()), expected);
}

void TextFormatterTest::usesTheGivenLocaleForNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"Step 1234, -5"_qs;
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << u"Step 1234, -5"_qs;
    // The minus sign is preceded by U+061C, the invisible Arabic letter mark, which belongs to the
    // expected text.
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                   << u"Step ١٢٣٤, \u061C-٥"_qs;
}

void TextFormatterTest::usesTheGivenLocaleForNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    // 1234 is long enough to show a thousands separator if the locale's grouping were applied.
    QCOMPARE(TextFormatter::format(u"Step %d, %d"_qs, {qint64(1234), qint64(-5)}, locale), expected);
}

void TextFormatterTest::listsConversions()
{
    using C = TextFormatter::Conversion;
    // Each entry holds the offset in the format, the length, the argument's index from 0 and the
    // kind. %2$lld starts at 9, is 6 long and reads argument 1. The %%, the %x and the last % are
    // not listed, but their characters count in the offsets.
    const QList<C> expected{
        C{3, 2, 0, TextFormatter::Kind::Text},
        C{9, 6, 1, TextFormatter::Kind::Integer},
        C{16, 4, 0, TextFormatter::Kind::Text},
    };
    QCOMPARE(TextFormatter::conversions(u"%% %@ %x %2$lld %1$@ %"_qs), expected);
}

QTEST_GUILESS_MAIN(TextFormatterTest)
#include "tst_TextFormatter.moc"

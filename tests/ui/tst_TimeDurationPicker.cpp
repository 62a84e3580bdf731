// The duration wheels over seconds: the rows a duration shows, what turning a
// wheel stores, the unit words, and the QML picker moving with its owner.
#include "QmlScene.h"

#include "Duration/DurationUnitWords.h"
#include "Duration/TimeDurationWheels.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <limits>

// Most cases drive TimeDurationWheels directly, and the last one loads the QML picker to see that
// its wheels follow the same rules.
class tst_TimeDurationPicker : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before the other tests. The fixed locale keeps the unit words of the
    // QML picker in English whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void rowsShown_data();
    void rowsShown();
    void turningAWheel_data();
    void turningAWheel();
    void ownerValueIsNotRewritten();
    void unitWords_data();
    void unitWords();
    void pickerFollowsTheOwner();
};

// The expected rows are in the order days, hours, minutes.
void tst_TimeDurationPicker::rowsShown_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("zero") << 0.0 << QList<int>{0, 0, 0};
    QTest::newRow("an hour and a half") << 5400.0 << QList<int>{0, 1, 30};
    // 90061 is 86400 + 3600 + 60 + 1. The last second has no wheel and is not shown.
    QTest::newRow("one of each") << 90061.0 << QList<int>{1, 1, 1};
    // The minutes are rounded down: 90.5 seconds show 1 minute, and the remaining 30.5 are left
    // out.
    QTest::newRow("fraction of a second") << 90.5 << QList<int>{0, 0, 1};
    QTest::newRow("largest shown") << (31 * 86400.0 + 23 * 3600 + 59 * 60) << QList<int>{31, 23, 59};
    // The day row stops at 31, but the hours still come from what is left after 40 whole days:
    // 7200 seconds, so 2. The extra 9 days do not spill into the hours.
    QTest::newRow("40 days shows the last day row") << (40 * 86400.0 + 7200) << QList<int>{31, 2, 0};
    QTest::newRow("negative shows nothing") << -4000.0 << QList<int>{0, 0, 0};
    // NaN and infinity cannot be turned into a row number, so they show zeros as a negative
    // duration does.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QList<int>{0, 0, 0};
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QList<int>{0, 0, 0};
}

void tst_TimeDurationPicker::rowsShown()
{
    QFETCH(double, seconds);
    QFETCH(QList<int>, rows);
    TimeDurationWheels wheels;
    wheels.setDuration(seconds);
    QCOMPARE((QList<int>{wheels.days(), wheels.hours(), wheels.minutes()}), rows);
}

// Components are numbered 0 for days, 1 for hours and 2 for minutes. A turn replaces that part of
// the duration and keeps the others.
void tst_TimeDurationPicker::turningAWheel_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("stored");

    QTest::newRow("days added to hours and minutes") << 5400.0 << 0 << 2 << 2 * 86400.0 + 5400;
    // The old hour leaves and five come in: 90061 - 3600 + 18000 = 104461. The odd second that no
    // wheel shows is kept.
    QTest::newRow("hours replaced, the second kept") << 90061.0 << 1 << 5 << 104461.0;
    // One minute becomes two, and the 30 whole seconds stay: 120 + 30 = 150. Just the half second
    // is lost.
    QTest::newRow("minutes replaced, the fraction dropped") << 90.5 << 2 << 2 << 150.0;
    QTest::newRow("back to zero") << 90061.0 << 0 << 0 << 3661.0;
    // The day wheel shows 31, yet the stored value must keep 40 days. Rebuilding the duration from
    // the three visible rows would lose 9 of them.
    QTest::newRow("40 days keeps its days when hours turn") << 40 * 86400.0 << 1 << 3 << 40 * 86400.0 + 3 * 3600;
    // A negative duration counts as zero before the turn, so ten minutes give 600 and not -3400.
    QTest::newRow("negative becomes the turned count") << -4000.0 << 2 << 10 << 600.0;
}

void tst_TimeDurationPicker::turningAWheel()
{
    QFETCH(double, seconds);
    QFETCH(int, component);
    QFETCH(int, row);
    QFETCH(double, stored);
    TimeDurationWheels wheels;
    wheels.setDuration(seconds);
    // The spy is attached after setDuration, so the single signal expected below comes from the
    // turned wheel.
    QSignalSpy edited(&wheels, &TimeDurationWheels::durationEdited);
    wheels.selectRow(component, row);
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.at(0).at(0).toDouble(), stored);
}

void tst_TimeDurationPicker::ownerValueIsNotRewritten()
{
    // Showing a duration the wheels cannot hold never writes it back, and a
    // row outside a wheel is refused.
    TimeDurationWheels wheels;
    QSignalSpy edited(&wheels, &TimeDurationWheels::durationEdited);
    wheels.setDuration(100 * 86400.0);
    wheels.setDuration(-1);
    // The day rows run from 0 to 31, so 32 is the first one refused. The next two calls try a
    // wheel that does not exist and a negative row.
    wheels.selectRow(0, 32);
    wheels.selectRow(3, 0);
    wheels.selectRow(1, -1);
    QCOMPARE(edited.size(), 0);
    // The owner's -1 is kept as given although the wheels show zeros, so a display limit does not
    // alter the value itself.
    QCOMPARE(wheels.duration(), -1.0);
}

// The unit travels through the table as an int, and unitWords() casts it back to the enum.
void tst_TimeDurationPicker::unitWords_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("word");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const int day = int(DurationUnitWords::Unit::day);
    const int hour = int(DurationUnitWords::Unit::hour);
    const int minute = int(DurationUnitWords::Unit::minute);
    // English takes the plural for zero, so "day" appears for a count of 1 alone. "hr" and "min"
    // are abbreviations without an added s.
    QTest::newRow("en 0 days") << english << day << 0 << "days";
    QTest::newRow("en 1 day") << english << day << 1 << "day";
    QTest::newRow("en 2 hr") << english << hour << 2 << "hr";
    QTest::newRow("en 30 min") << english << minute << 30 << "min";
    QTest::newRow("ru 1 day") << russian << day << 1 << QString::fromUtf8("дн");
    QTest::newRow("ru 5 hours") << russian << hour << 5 << QString::fromUtf8("ч");
    QTest::newRow("ru 21 min") << russian << minute << 21 << QString::fromUtf8("мин");
}

void tst_TimeDurationPicker::unitWords()
{
    QFETCH(QLocale, locale);
    QFETCH(int, unit);
    QFETCH(int, count);
    QFETCH(QString, word);
    // The locale is passed in, so the Russian rows do not depend on the default set in
    // initTestCase.
    QCOMPARE(DurationUnitWords::word(DurationUnitWords::Unit(unit), count, locale), word);
}

void tst_TimeDurationPicker::pickerFollowsTheOwner()
{
    QmlScene scene;
    // The root item is the owner of the seconds. Its handler counts the edits besides storing
    // them, so even a write of an equal value would show up.
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    width: 400; height: 200
    property double seconds: 5400
    property int edits: 0
    TimeDurationPicker {
        objectName: "picker"
        anchors.fill: parent
        duration: parent.seconds
        onDurationEdited: (value) => { parent.edits += 1; parent.seconds = value }
    }
}
)"), qPrintable(scene.errors()));
    auto *days = scene.item(QStringLiteral("durationDays"));
    auto *hours = scene.item(QStringLiteral("durationHours"));
    auto *minutes = scene.item(QStringLiteral("durationMinutes"));
    QVERIFY(days && hours && minutes);
    // 5400 seconds are 1 hour and 30 minutes, so the wheels must stand at these rows as soon as
    // the scene has loaded.
    QCOMPARE(hours->property("currentIndex").toInt(), 1);
    QCOMPARE(minutes->property("currentIndex").toInt(), 30);
    // The day wheel stands at 0, which takes the plural.
    QCOMPARE(scene.item(QStringLiteral("durationDayUnit"))->property("text").toString(), QStringLiteral("days"));

    // The binding carries the new value to the picker: 86520 seconds are 1 day, 0 hours and 2
    // minutes. The unit word must follow as well and change from "days" to "day".
    scene.root()->setProperty("seconds", 86400.0 + 120);
    QCOMPARE(days->property("currentIndex").toInt(), 1);
    QCOMPARE(minutes->property("currentIndex").toInt(), 2);
    QCOMPARE(scene.item(QStringLiteral("durationDayUnit"))->property("text").toString(), QStringLiteral("day"));
    // The owner's change moved the wheels without being written back.
    QCOMPARE(scene.root()->property("edits").toInt(), 0);
}

// The picker is shown in a window, so the test needs the GUI application that QTEST_MAIN creates.
QTEST_MAIN(tst_TimeDurationPicker)
#include "tst_TimeDurationPicker.moc"

/*
 * Loads a small QML scene with one TappableTextView, gives it a text and the ranges the interval
 * finder returns, and clicks at points taken from the item's own layout. The spanTapped signals
 * then tell which clicks hit. Positions are UTF-16 units throughout, as in QString, and serve both
 * as range bounds and as cursor positions. The fixture is shared by the whole run, while each test
 * builds its own scene.
 */
#include "RecipeFixture.h"

#include "../ui/QmlScene.h"

#include "Timers/CookingIntervalFinder.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// Links in the statically built QML module, so that the scene's import of Hearthwise can be
// resolved.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

// Taps on a step's text as the layout draws it: the span found in the text is hit
// where it stands, also behind emoji and other characters of two UTF-16 units and
// across a line break; plain text around it is not.
class tst_TappableText : public QObject
{
    Q_OBJECT

    RecipeFixture fixture;

    // The width decides whether a text wraps, and the object name is how the tests find the item
    // again.
    static QByteArray sceneQml(int width)
    {
        return QByteArray("import QtQuick\nimport Hearthwise\nItem { width: ") + QByteArray::number(width)
            + "; height: 400; TappableTextView { objectName: \"text\"; width: parent.width } }";
    }

    // Keeps the finder's order, as the index that spanTapped reports refers to this list.
    static QVariantList matchesOf(const QString &text)
    {
        QVariantList matches;
        for (const CookingInterval &interval : CookingIntervalFinder::find(text))
            matches.append(QVariantMap{{QStringLiteral("location"), interval.range.location},
                                       {QStringLiteral("length"), interval.range.length}});
        return matches;
    }

    static QRectF rectAt(QQuickItem *text, int position)
    {
        QRectF rect;
        // Called by name because the item is only known as a QQuickItem. The rectangle is in the
        // item's own coordinates, and stays empty if the call fails.
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
        return rect;
    }

    // Taps just right of the cursor position before the character at `position`.
    static void tapCharacter(QmlScene &qml, QQuickItem *text, int position)
    {
        // Two pixels to the right put the click inside the glyph instead of on the border with the
        // one before. The point is mapped to the scene because the click is sent to the window.
        const QRectF rect = rectAt(text, position);
        QTest::mouseClick(qml.window(), Qt::LeftButton, {},
                          text->mapToScene(QPointF(rect.x() + 2, rect.center().y())).toPoint());
    }

private slots:
    void initTestCase() { QVERIFY(fixture.setUp()); }
    void cleanupTestCase() { fixture.tearDown(); }

    void aTapHitsTheSpanWhereItIsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("plain") << QStringLiteral("Bake for 25 minutes until golden.") << 400;
        // Each pot takes two units and the cook five, so the "1" of "10" is at unit 22, although
        // only 18 code points precede it. Counting code points would put the tap in the wrong
        // place.
        QTest::newRow("emoji before") << QStringLiteral("🍲🍲 Simmer 🧑‍🍳 for 10 minutes, stirring.") << 400;
        QTest::newRow("surrogates around") << QStringLiteral("𝔖𝔬𝔲𝔭 rest 5 minutes 𝔞𝔫𝔡 serve 🥣") << 400;
        // At 160 pixels the line breaks inside the span, which the test below confirms.
        QTest::newRow("wrapped") << QStringLiteral("Cover the pot and leave it on the lowest heat for 25 to 30 minutes") << 160;
    }

    void aTapHitsTheSpanWhereItIsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QmlScene qml;
        QVERIFY2(qml.load(sceneQml(width)), qPrintable(qml.errors()));
        QQuickItem *item = qml.item(QStringLiteral("text"));
        const QVariantList matches = matchesOf(text);
        QCOMPARE(matches.size(), 1);
        item->setProperty("plainText", text);
        item->setProperty("matches", matches);
        // The text form of the signal is needed because QQuickItem has no spanTapped member to
        // point to.
        QSignalSpy tapped(item, SIGNAL(spanTapped(int, QRectF)));
        const int location = matches.first().toMap().value(QStringLiteral("location")).toInt();
        const int length = matches.first().toMap().value(QStringLiteral("length")).toInt();

        // The plain text before the span, and its first and last characters.
        tapCharacter(qml, item, location - 2);
        QCOMPARE(tapped.size(), 0);
        tapCharacter(qml, item, location);
        QCOMPARE(tapped.size(), 1);
        tapCharacter(qml, item, location + length - 1);
        QCOMPARE(tapped.size(), 2);
        QCOMPARE(tapped.last().at(0).toInt(), 0);

        // The box holds the span's first and last glyphs, on however many lines.
        const QRectF box = tapped.last().at(1).toRectF();
        QVERIFY(box.contains(rectAt(item, location).center()));
        QVERIFY(box.contains(rectAt(item, location + length - 1).center()));
        // Different tops mean that the first and last characters are on different lines. The tag
        // check keeps the wrapped row from passing without a wrap, and the others from wrapping
        // unnoticed.
        const bool wraps = rectAt(item, location).top() != rectAt(item, location + length - 1).top();
        QCOMPARE(wraps, QTest::currentDataTag() == QByteArray("wrapped"));
        if (wraps)
            QVERIFY(box.height() > rectAt(item, location).height() * 1.5);
    }

    // The click lands 40 pixels right of the last character, in the empty rest of the line. It
    // still counts, since the span reaches the end of the text.
    void aTapBesideARangeThatEndsTheTextHitsIt()
    {
        const QString text = QStringLiteral("Let it rest 10 minutes");
        QmlScene qml;
        QVERIFY2(qml.load(sceneQml(400)), qPrintable(qml.errors()));
        QQuickItem *item = qml.item(QStringLiteral("text"));
        item->setProperty("plainText", text);
        item->setProperty("matches", matchesOf(text));
        QSignalSpy tapped(item, SIGNAL(spanTapped(int, QRectF)));
        const QRectF end = rectAt(item, int(text.size()));
        QTest::mouseClick(qml.window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(end.x() + 40, end.center().y())).toPoint());
        QCOMPARE(tapped.size(), 1);
    }

    void rangesThatDoNotFitTheTextAreNotTappable()
    {
        QmlScene qml;
        QVERIFY2(qml.load(sceneQml(400)), qPrintable(qml.errors()));
        QQuickItem *item = qml.item(QStringLiteral("text"));
        // A range past the end, and one that splits the emoji's two units.
        item->setProperty("plainText", QStringLiteral("🍲 ten"));
        // The text has six units: the emoji at 0 and 1, a space, then "ten" from 3. The first
        // range would end at 12, and the second starts at 1, between the emoji's halves. Both are
        // dropped whole, not clipped to fit.
        item->setProperty("matches", QVariantList{QVariantMap{{QStringLiteral("location"), 3}, {QStringLiteral("length"), 9}},
                                                  QVariantMap{{QStringLiteral("location"), 1}, {QStringLiteral("length"), 2}}});
        QSignalSpy tapped(item, SIGNAL(spanTapped(int, QRectF)));
        // Tries all six positions, the middle of the emoji included.
        for (int position = 0; position < 6; ++position)
            tapCharacter(qml, item, position);
        QCOMPARE(tapped.size(), 0);
        // A rejected range must not look tappable either, so the displayed text has no underline.
        QVERIFY(!item->property("text").toString().contains(u"underline"));
    }
};

QTEST_MAIN(tst_TappableText)
#include "tst_TappableText.moc"

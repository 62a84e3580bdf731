// The symbol table, the tinted symbol images, and that every symbol name the
// QML of the programs names has an icon.
#include "QmlScene.h"
#include "Symbols/SystemImageProvider.h"
#include "Symbols/SystemSymbols.h"

#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

// Checks symbol icons from the names in the QML sources down to the picture on screen. Two tests
// compare names and files: one scans the sources for symbol names and looks them up in
// SystemSymbols, the other goes from the table to the icon files. The remaining two render, first
// by calling SystemImageProvider directly and inspecting pixels, then through a SystemImage item
// in a real scene. Both also take an unknown name, which must give the fallback mark and not an
// error.
class tst_SystemImage : public QObject
{
    Q_OBJECT

private slots:
    void everySymbolNamedInQmlHasAnIcon();
    void everyTableEntryHasItsIconFile();
    void tintedImage_data();
    void tintedImage();
    void qmlImagesReachReady_data();
    void qmlImagesReachReady();
};

void tst_SystemImage::everySymbolNamedInQmlHasAnIcon()
{
    // Symbol names are given to `systemName` (SystemImage) or `systemImage`
    // (buttons, rows, labels), possibly in a conditional expression, which ends
    // at a semicolon, a brace or the end of the line.
    const QString sourceRoot = QDir::cleanPath(QStringLiteral(SAVORO_TEST_DATA_DIR "/../.."));
    // Captures everything after the colon up to a semicolon or closing brace. For systemName: on ?
    // "star.fill" : "trash" that is the whole conditional, from which the second pattern takes
    // both names.
    const QRegularExpression property(QStringLiteral(R"(\b(?:systemName|systemImage)\s*:\s*([^;}]+))"));
    // The backslash before the last quote is needed: without it the bracket and quote would end
    // the raw string early. To the regular expression it is still a plain quote.
    const QRegularExpression literal(QStringLiteral(R"("([^"]*)\")"));
    int named = 0;
    QStringList missing;
    for (const QString &folder : {QStringLiteral("HearthwiseUI"), QStringLiteral("Hearthwise"), QStringLiteral("Gleanly"),
                                 QStringLiteral("HearthwiseWidgetsExtension")}) {
        QDirIterator files(sourceRoot + u'/' + folder, {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            int lineNumber = 0;
            // Matching line by line gives the line number for the report and keeps a capture
            // without a semicolon from running into the next line.
            for (const QByteArray &line : file.readAll().split('\n')) {
                ++lineNumber;
                auto assignments = property.globalMatch(QString::fromUtf8(line));
                while (assignments.hasNext()) {
                    auto literals = literal.globalMatch(assignments.next().captured(1));
                    while (literals.hasNext()) {
                        const QString name = literals.next().captured(1);
                        ++named;
                        // An empty name counts as found but is not looked up, so a property may
                        // default to "".
                        if (!name.isEmpty() && !SystemSymbols::contains(name))
                            missing << QStringLiteral("%1:%2: \"%3\"").arg(path).arg(lineNumber).arg(name);
                    }
                }
            }
        }
    }
    // Misses are gathered over all folders and reported together, one per line with path and line
    // number.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    // Without this check a scan that matched nothing would pass, since the list of misses would be
    // empty as well.
    QVERIFY2(named > 0, "no symbol names found: has the QML moved?");
}

// The fallback is checked first because names outside the table resolve to it, as the last
// comparison confirms.
void tst_SystemImage::everyTableEntryHasItsIconFile()
{
    QVERIFY(QFile::exists(SystemSymbols::fallbackPath()));
    for (const QString &name : SystemSymbols::names())
        QVERIFY2(QFile::exists(SystemSymbols::iconPath(name)), qPrintable(name));
    QVERIFY(!SystemSymbols::contains(QStringLiteral("no.such.symbol")));
    QCOMPARE(SystemSymbols::iconPath(QStringLiteral("no.such.symbol")), SystemSymbols::fallbackPath());
}

void tst_SystemImage::tintedImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("tint");

    QTest::newRow("known symbol") << QStringLiteral("star.fill") << QColor(255, 0, 0);
    QTest::newRow("another tint") << QStringLiteral("trash") << QColor(0, 122, 255);
    QTest::newRow("unknown name: fallback mark") << QStringLiteral("no.such.symbol") << QColor(0, 160, 0);
}

void tst_SystemImage::tintedImage()
{
    QFETCH(QString, name);
    QFETCH(QColor, tint);

    SystemImageProvider provider;
    const QUrl url = SystemImageProvider::url(name, tint);
    QCOMPARE(url.scheme(), QStringLiteral("image"));
    // In an image URL the host selects the provider and the path carries the id, so a change to
    // either part breaks the lookup by the engine.
    QCOMPARE(url.host(), QStringLiteral("symbol"));

    QSize size;
    // The id is what the engine hands the provider: the URL's path without its slash.
    const QImage image = provider.requestImage(url.path().mid(1), &size, QSize(32, 32));
    QVERIFY2(!image.isNull(), "the SVG could not be read: is the SVG image plugin installed?");
    QCOMPARE(size, QSize(32, 32));

    // Every drawn pixel has the tint; the shape keeps its transparent background.
    int drawn = 0, clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels of any alpha from 1 to 254, such as smoothed edges, count as drawn but skip
            // the colour check, because rounding at partial alpha can shift their colour. Only
            // fully opaque ones must equal the tint exactly.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                ++clear;
            else
                ++drawn;
            if (pixel.alpha() == 255)
                QCOMPARE(pixel.rgb(), tint.rgb());
        }
    }
    // Of the 1024 pixels both kinds must occur: a blank image fails the first check and a
    // completely filled square the second.
    QVERIFY(drawn > 20);
    QVERIFY(clear > 20);
}

void tst_SystemImage::qmlImagesReachReady_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("known") << QStringLiteral("plus.circle.fill");
    QTest::newRow("unknown") << QStringLiteral("definitely.not.a.symbol");
}

void tst_SystemImage::qmlImagesReachReady()
{
    QFETCH(QString, name);
    QmlScene scene;
    // The name is pasted into a single-quoted QML string unescaped, so a data row must not contain
    // a quote or a backslash.
    const QByteArray qml = "import QtQuick\nimport HearthwiseUI\n"
                           "Item { width: 100; height: 100\n"
                           "  SystemImage { objectName: 'symbol'; systemName: '"
                           + name.toUtf8() + "'; color: Theme.systemRed; size: 30 } }";
    QVERIFY2(scene.load(qml), qPrintable(scene.errors()));
    QQuickItem *symbol = scene.item(QStringLiteral("symbol"));
    QVERIFY(symbol);
    // 1 is Image.Ready; 3 is Image.Error.
    QTRY_COMPARE(symbol->property("status").toInt(), 1);
    QCOMPARE(symbol->width(), 30.0);
    // A positive painted width shows that the picture takes up space, which the item's own width
    // of 30 does not prove.
    QVERIFY(symbol->property("paintedWidth").toReal() > 0);
}

QTEST_MAIN(tst_SystemImage)
#include "tst_SystemImage.moc"

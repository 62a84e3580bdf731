// The component gallery loads, and every picture in it (symbols, the fallback
// mark, the image assets) reaches Image.Ready: a missing SVG plugin fails here
// instead of leaving empty spaces.
#include "QmlScene.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

class tst_Gallery : public QObject
{
    Q_OBJECT

private slots:
    void everyImageIsReady_data();
    void everyImageIsReady();
    void colourEmojiFontIsInstalled();
};

void tst_Gallery::everyImageIsReady_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_Gallery::everyImageIsReady()
{
    QFETCH(bool, dark);
    // A component that breaks (a binding loop, a missing property) says so here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:/HearthwiseUI/")));
    QmlScene scene;
    QVERIFY2(scene.loadUrl(QUrl(QStringLiteral("qrc:/HearthwiseUI/qml/Gallery.qml"))), qPrintable(scene.errors()));
    if (dark) {
        const int themeType = qmlTypeId("HearthwiseUI", 1, 0, "Theme");
        QObject *theme = scene.engine().singletonInstance<QObject *>(themeType);
        QVERIFY(theme);
        theme->setProperty("dark", true);
    }

    // Walk the visual tree: items made by repeaters are not QObject children of the window.
    QList<QQuickItem *> images;
    QList<QQuickItem *> pending{scene.window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->inherits("QQuickImage"))
            images << item;
        pending << item->childItems();
    }
    QVERIFY2(images.size() > 60, qPrintable(QString::number(images.size())));
    for (QQuickItem *image : images) {
        // 1 is Image.Ready.
        QTRY_VERIFY2(image->property("status").toInt() == 1, qPrintable(image->property("source").toString()));
    }
}

void tst_Gallery::colourEmojiFontIsInstalled()
{
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")),
             "fonts-noto-color-emoji is missing: emoji would show as boxes");
}

SAVORO_WEB_TEST_MAIN(tst_Gallery)
#include "tst_Gallery.moc"

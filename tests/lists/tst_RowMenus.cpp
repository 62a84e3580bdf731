// The rows that offer a context menu, each alone in a window and driven with the
// mouse: the right button opens the menu, the middle one nothing, and neither opens
// what the row stands for; the primary button opens it and no menu.

#include "../ui/QmlScene.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QTest>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

class tst_RowMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlScene> m_qml;

    // `row` in a window of its own; the root counts how often the row asked to be
    // opened.
    bool load(const QByteArray &row)
    {
        m_qml = std::make_unique<QmlScene>();
        return m_qml->load("import QtQuick\nimport Hearthwise\n"
                           "Item { width: 420; height: 300; property int opens: 0\n"
                           + row + "\n}");
    }
    bool menuShown(const QString &name) const
    {
        QObject *menu = m_qml->root()->findChild<QObject *>(name);
        return menu && menu->property("visible").toBool();
    }
    int opens() const { return m_qml->root()->property("opens").toInt(); }
    void clickRow(Qt::MouseButton button) const
    {
        QQuickItem *row = m_qml->item(QStringLiteral("row"));
        const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(m_qml->window(), button, Qt::NoModifier, centre.toPoint());
    }

private slots:
    void cleanup() { m_qml.reset(); }

    void buttons_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<Qt::MouseButton>("button");

        const QByteArray categoryRow(
            "Item { width: 400; height: 54\n"
            "  CategoryRowView { objectName: \"row\"; onOpen: opens++\n"
            "    row: ({categoryId: \"C1\", name: \"Soups\", numberOfRecipes: 2, isStatic: false,"
            " isSmart: false, colorHex: 0, imageKind: \"emoji\", imageText: \"S\", imageNumber: 0}) } }");
        const QByteArray recipeRow(
            "RecipeRow { objectName: \"row\"; width: 400; onClicked: opens++\n"
            "  index: 0; recipeId: \"R1\"; name: \"Broth\"; cookingTime: \"1 h\"; isFavorite: false;"
            " thumbnail: \"\" }");
        const QByteArray searchResult(
            "SearchResultRow { width: 400; onOpened: opens++\n"
            "  Component.onCompleted: objectName = \"row\"\n"
            "  index: 0; recipeId: \"R1\"; name: \"Broth\"; styledName: \"Broth\"; cookingTime: \"\";"
            " isFavorite: false; thumbnail: \"\"; ingredientLines: [] }");
        for (const auto button : {Qt::RightButton, Qt::MiddleButton}) {
            const char *name = button == Qt::RightButton ? "right" : "middle";
            QTest::addRow("home's category row, %s", name) << categoryRow << "contextMenu-C1" << button;
            QTest::addRow("recipe list row, %s", name) << recipeRow << "recipeRowMenu-R1" << button;
            QTest::addRow("search result, %s", name) << searchResult << "searchResultContextMenu" << button;
        }
    }

    void buttons()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, menu);
        QFETCH(Qt::MouseButton, button);

        QVERIFY2(load(row), qPrintable(m_qml->errors()));
        clickRow(button);
        if (button == Qt::RightButton) {
            QTRY_VERIFY_WITH_TIMEOUT(menuShown(menu), 20000);
            QCOMPARE(opens(), 0);
            QMetaObject::invokeMethod(m_qml->root()->findChild<QObject *>(menu), "close");
            QTRY_VERIFY_WITH_TIMEOUT(!menuShown(menu), 20000);
        } else {
            // The click is handled while it is sent: had it opened anything, it would
            // show by now.
            QCOMPARE(opens(), 0);
            QVERIFY(!menuShown(menu));
        }

        // The primary button then opens the row, without the menu.
        clickRow(Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opens(), 1, 20000);
        QVERIFY(!menuShown(menu));
    }
};

QTEST_MAIN(tst_RowMenus)
#include "tst_RowMenus.moc"

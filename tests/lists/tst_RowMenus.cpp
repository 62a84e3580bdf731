// The rows that offer a context menu, each alone in a window and driven with the
// mouse: the secondary button opens the menu and leaves the row where it is, the
// primary button opens what the row stands for and no menu.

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

        QTest::newRow("home's category row")
            << QByteArray("Item { width: 400; height: 54\n"
                          "  CategoryRowView { objectName: \"row\"; onOpen: opens++\n"
                          "    row: ({categoryId: \"C1\", name: \"Soups\", numberOfRecipes: 2, isStatic: false,"
                          " isSmart: false, colorHex: 0, imageKind: \"emoji\", imageText: \"S\", imageNumber: 0}) } }")
            << "contextMenu-C1";
        QTest::newRow("recipe list row")
            << QByteArray("RecipeRow { objectName: \"row\"; width: 400; onClicked: opens++\n"
                          "  index: 0; recipeId: \"R1\"; name: \"Broth\"; cookingTime: \"1 h\"; isFavorite: false;"
                          " thumbnail: \"\" }")
            << "recipeRowMenu-R1";
        QTest::newRow("search result")
            << QByteArray("SearchResultRow { id: result; width: 400; onOpened: opens++\n"
                          "  Component.onCompleted: objectName = \"row\"\n"
                          "  index: 0; recipeId: \"R1\"; name: \"Broth\"; styledName: \"Broth\"; cookingTime: \"\";"
                          " isFavorite: false; thumbnail: \"\"; ingredientLines: [] }")
            << "searchResultContextMenu";
    }

    void buttons()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, menu);

        QVERIFY2(load(row), qPrintable(m_qml->errors()));
        clickRow(Qt::RightButton);
        QTRY_VERIFY_WITH_TIMEOUT(menuShown(menu), 20000);
        QCOMPARE(opens(), 0);

        // Closed again: the primary button now opens the row, without the menu.
        QMetaObject::invokeMethod(m_qml->root()->findChild<QObject *>(menu), "close");
        QTRY_VERIFY_WITH_TIMEOUT(!menuShown(menu), 20000);
        clickRow(Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opens(), 1, 20000);
        QVERIFY(!menuShown(menu));
    }
};

QTEST_MAIN(tst_RowMenus)
#include "tst_RowMenus.moc"

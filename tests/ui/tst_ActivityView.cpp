// The share sheet: what each kind of item allows, the clipboard, a save to a chosen
// file and the hand-off to the desktop, which only web links and the app's own
// files reach; a rich text's forms; and the sheet itself opened offscreen and used by
// its buttons.
#include "Activity/ActivityController.h"
#include "Activity/RichTextActivityItem.h"
#include "QmlScene.h"

#include "Utilities/AppTemporaryDirectory.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file written where the app writes its exports.
QUrl ownFile(const QString &name, const QByteArray &bytes)
{
    // A file of the same name is overwritten. On a failed or short write the result is an empty
    // URL, which the tests would then meet as an item that allows nothing.
    const QString path = QDir(FileManager::appTemporaryDirectory()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return QUrl::fromLocalFile(path);
}

QByteArray pngBytes()
{
    // The uneven 8 by 6 size lets a test recognise the picture after decoding and notice swapped
    // sides.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Popups are drawn in the window's overlay: search the whole visual tree.
QQuickItem *findShown(QQuickItem *under, const QString &name)
{
    // Depth first, returning the first match. isVisible() also reflects the ancestors, so an item
    // inside a closed popup is not found even though its name matches.
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *shownItem(QmlScene &scene, const QString &name)
{
    // Climbs to the top of the visual tree first, so the search does not depend on which item the
    // popup is attached to.
    QQuickItem *top = scene.window()->contentItem();
    while (top->parentItem())
        top = top->parentItem();
    return findShown(top, name);
}

// The RTF and the plain text are separate values that are compared as they stand, so a test can
// tell which form was handed over.
const QByteArray soupRtf = "{\\rtf1\\ansi{\\b Pumpkin soup}\\par Cr\\u233?me}";
const QString soupText = QStringLiteral("Pumpkin soup\nCrème");

// A styled text with its RTF form, and one with its plain form only.
QVariant richText(bool withRtf)
{
    // Static because the variant holds just a pointer: the items must outlive every controller and
    // test row that uses them.
    static RichTextActivityItem rich(AttributedString{}, soupRtf, soupText);
    static RichTextActivityItem plainOnly(AttributedString{}, std::nullopt, soupText);
    return QVariant::fromValue(withRtf ? &rich : &plainOnly);
}

// Keeps the controller's order, so comparisons with the result check the order of the buttons as
// well as their presence.
QStringList typesOf(const ActivityController &controller)
{
    QStringList types;
    for (const QVariant &entry : controller.activities())
        types.append(entry.toMap().value(QStringLiteral("type")).toString());
    return types;
}

// The item is a string, not a URL, which decides what the sheet offers. dismissals counts the
// signal, so a sheet reporting its closing twice would be noticed.
const QByteArray sheetScene =
    "import QtQuick\n"
    "import HearthwiseUI\n"
    "Item {\n"
    "    id: scene\n"
    "    width: 390; height: 700\n"
    "    property int dismissals: 0\n"
    "    ActivityView {\n"
    "        objectName: \"sheet\"\n"
    "        activityItems: [\"https://share.example.test/r/ab12\"]\n"
    "        onDismissed: scene.dismissals += 1\n"
    "    }\n"
    "}\n";

} // namespace

// Most tests talk to an ActivityController directly and read back its activities, its failure
// text, the clipboard or a written file. The last steps of the path, from button to controller,
// are covered by the tests that load the sheet through QmlScene.
class tst_ActivityView : public QObject
{
    Q_OBJECT

private slots:
    // Without this folder ownFile() would resolve names against the current directory, so nothing
    // else runs if it is missing.
    void initTestCase() { QVERIFY(!FileManager::appTemporaryDirectory().isEmpty()); }
    void activitiesFollowTheItems_data();
    void activitiesFollowTheItems();
    void copyPutsEachKindOnTheClipboard();
    void aPictureFileIsCopiedAsAPicture();
    void openReachesTheDesktopOnlyForLinksAndOwnFiles();
    void aLinkPlantedInTheOwnFolderIsRefused();
    void saveWritesTheItemToTheChosenFile_data();
    void saveWritesTheItemToTheChosenFile();
    void aSaveThatCannotBeWrittenSaysSo();
    void theSheetCopiesAndCloses();
    void aRichTextHandsOverItsForms_data();
    void aRichTextHandsOverItsForms();
    void saveAsksForTheFileInADialog();
};

// Each row gives the items, the excluded types and the types expected, in order. An activity is
// offered when all the items allow it and it is not excluded, so one unsuitable item can take an
// activity from the whole list.
void tst_ActivityView::activitiesFollowTheItems_data()
{
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QStringList>("types");

    const QStringList all{QStringLiteral("copy"), QStringLiteral("save"), QStringLiteral("open")};
    const QVariant file = ownFile(QStringLiteral("Soup.pdf"), "%PDF-1.4");
    QTest::newRow("text") << QVariantList{QStringLiteral("# Soup")} << QStringList()
                          << QStringList{QStringLiteral("copy"), QStringLiteral("save")};
    QTest::newRow("web link") << QVariantList{QUrl(QStringLiteral("https://share.example.test/r/ab12"))}
                              << QStringList() << all;
    QTest::newRow("own file") << QVariantList{file} << QStringList() << all;
    QTest::newRow("excluded") << QVariantList{file} << QStringList{QStringLiteral("open")}
                              << QStringList{QStringLiteral("copy"), QStringLiteral("save")};
    // Saving asks for one destination file, so two items lose it; both can still be copied and
    // opened.
    QTest::newRow("two items save nothing")
        << QVariantList{file, QUrl(QStringLiteral("http://example.org/soup"))} << QStringList()
        << QStringList{QStringLiteral("copy"), QStringLiteral("open")};
    // A local file outside the app's folder gets no activity at all, not even copy.
    QTest::newRow("file elsewhere") << QVariantList{QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))}
                                    << QStringList() << QStringList();
    // The path lies in the app's folder but was never written, so the folder alone does not
    // qualify a file.
    QTest::newRow("missing own file")
        << QVariantList{QUrl::fromLocalFile(QDir(FileManager::appTemporaryDirectory()).filePath("gone.pdf"))}
        << QStringList() << QStringList();
    // Being a URL is not enough: a scheme other than the web's is refused even for copying, and so
    // is the app's own in the next row.
    QTest::newRow("script link") << QVariantList{QUrl(QStringLiteral("javascript:alert(1)"))} << QStringList()
                                 << QStringList();
    QTest::newRow("app link") << QVariantList{QUrl(QStringLiteral("savoro://recipe?recipeID=1"))} << QStringList()
                              << QStringList();
    QTest::newRow("nothing") << QVariantList() << QStringList() << QStringList();
    QTest::newRow("rich text") << QVariantList{richText(true)} << QStringList()
                               << QStringList{QStringLiteral("copy"), QStringLiteral("save")};
    // The text keeps the link from being opened, and having two items rules out saving; copy is
    // what remains.
    QTest::newRow("rich text and a link")
        << QVariantList{richText(false), QUrl(QStringLiteral("https://share.example.test/r/ab12"))} << QStringList()
        << QStringList{QStringLiteral("copy")};
    // The variant does carry an object pointer, but not a rich text item, so it must be told apart
    // by type. The test object is its parent and frees it.
    QTest::newRow("another object") << QVariantList{QVariant::fromValue(new QObject(this))} << QStringList()
                                    << QStringList();
}

void tst_ActivityView::activitiesFollowTheItems()
{
    QFETCH(QVariantList, items);
    QFETCH(QStringList, excluded);
    QFETCH(QStringList, types);
    ActivityController controller;
    controller.setActivityItems(items);
    controller.setExcludedActivityTypes(excluded);
    QCOMPARE(typesOf(controller), types);
}

void tst_ActivityView::copyPutsEachKindOnTheClipboard()
{
    ActivityController controller;
    // One spy and one controller serve all three copies, so the count at the end also shows that
    // none of them reported twice.
    QSignalSpy completed(&controller, &ActivityController::completed);

    controller.setActivityItems({QStringLiteral("# Pumpkin soup\n\n- 1 pumpkin")});
    QVERIFY(controller.copy());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("# Pumpkin soup\n\n- 1 pumpkin"));

    const QUrl link(QStringLiteral("https://share.example.test/r/ab12"));
    controller.setActivityItems({link});
    QVERIFY(controller.copy());
    QCOMPARE(QGuiApplication::clipboard()->text(), link.toString());
    // A link goes out in two forms: as text for editors, and as a URL list for programs that take
    // links.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{link});

    const QUrl file = ownFile(QStringLiteral("Pumpkin soup.pdf"), "%PDF-1.4");
    controller.setActivityItems({file});
    QVERIFY(controller.copy());
    // The clipboard owns this object and replaces it at the next copy, so it is read before
    // anything else is copied.
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(mime->urls(), QList<QUrl>{file});
    // File managers read this format as an action line followed by the encoded address. The space
    // in the name makes the encoding matter: it has to appear as %20.
    QCOMPARE(mime->data(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + file.toEncoded());

    QCOMPARE(completed.size(), 3);
    QCOMPARE(completed.last().first().toString(), QStringLiteral("copy"));
}

void tst_ActivityView::aPictureFileIsCopiedAsAPicture()
{
    ActivityController controller;
    controller.setActivityItems({ownFile(QStringLiteral("Soup.png"), pngBytes())});
    QVERIFY(controller.copy());
    // The file's picture is decoded into image data; its size of 8 by 6 shows that it is the one
    // written above.
    const QImage pasted = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QCOMPARE(pasted.size(), QSize(8, 6));
}

void tst_ActivityView::openReachesTheDesktopOnlyForLinksAndOwnFiles()
{
    QList<QUrl> opened;
    ActivityController controller;
    // Replaces the hand-off to the desktop, so the test starts no program and can record what
    // would have been opened.
    controller.setOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const QUrl link(QStringLiteral("https://share.example.test/r/ab12"));
    const QUrl file = ownFile(QStringLiteral("Soup.png"), pngBytes());
    controller.setActivityItems({link});
    QVERIFY(controller.open());
    controller.setActivityItems({file});
    QVERIFY(controller.open());
    QCOMPARE(opened, (QList<QUrl>{link, file}));

    // Three refusals: a file elsewhere, a script link, and a web address given as a string rather
    // than a URL. Each must also leave a failure text to show.
    for (const QVariant &refused : {QVariant(QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))),
                                    QVariant(QUrl(QStringLiteral("javascript:alert(1)"))),
                                    QVariant(QStringLiteral("https://example.org/as-text"))}) {
        controller.setActivityItems({refused});
        QVERIFY(!controller.open());
        QVERIFY(!controller.failure().isEmpty());
    }
    // Still the two from before: the refused items never reached the opener.
    QCOMPARE(opened.size(), 2);

    // Here the item is fine but the desktop declines, which has to come back as a failure too.
    controller.setOpener([](const QUrl &) { return false; });
    controller.setActivityItems({link});
    QVERIFY(!controller.open());
    QVERIFY(!controller.failure().isEmpty());
}

// A file of the app's folder that is a link to somewhere else is not the app's file.
void tst_ActivityView::aLinkPlantedInTheOwnFolderIsRefused()
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("secret.txt"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("secret");
    file.close();
    const QString planted = QDir(FileManager::appTemporaryDirectory()).filePath(QStringLiteral("planted.pdf"));
    // On Unix this is a symbolic link. Its path lies in the app's folder and its name looks like
    // an export, so only following it reveals the file elsewhere.
    QVERIFY(QFile::link(target, planted));

    int opened = 0;
    ActivityController controller;
    // Answers true, so a failed open() below cannot be put down to the opener.
    controller.setOpener([&](const QUrl &) { return ++opened > 0; });
    controller.setActivityItems({QUrl::fromLocalFile(planted)});
    QVERIFY(controller.activities().isEmpty());
    // Called although no activity is offered: open() must refuse by itself and not rely on a
    // hidden button.
    QVERIFY(!controller.open());
    QCOMPARE(opened, 0);
}

// Rows pair an item with the name suggested for it and the exact bytes to be written. Text is
// written as UTF-8, a link gets a closing line break, and a file keeps its own name and bytes.
// Rich text takes the base of textFileName with an ending for its form: "Soup.md" becomes
// "Soup.rtf", or "Soup.txt" without RTF.
void tst_ActivityView::saveWritesTheItemToTheChosenFile_data()
{
    QTest::addColumn<QVariant>("item");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QByteArray>("written");

    const QByteArray picture = pngBytes();
    QTest::newRow("text") << QVariant(QStringLiteral("Pumpkin soup\n\nCrème fraîche 🎃")) << QStringLiteral("Soup.md")
                          << QStringLiteral("Pumpkin soup\n\nCrème fraîche 🎃").toUtf8();
    QTest::newRow("link") << QVariant(QUrl(QStringLiteral("https://share.example.test/r/ab12")))
                          << QStringLiteral("Soup.md") << QByteArray("https://share.example.test/r/ab12\n");
    QTest::newRow("file") << QVariant(ownFile(QStringLiteral("Pumpkin soup.png"), picture))
                          << QStringLiteral("Pumpkin soup.png") << picture;
    QTest::newRow("rich text") << richText(true) << QStringLiteral("Soup.rtf") << soupRtf;
    QTest::newRow("rich text without RTF") << richText(false) << QStringLiteral("Soup.txt") << soupText.toUtf8();
}

void tst_ActivityView::saveWritesTheItemToTheChosenFile()
{
    QFETCH(QVariant, item);
    QFETCH(QString, suggested);
    QFETCH(QByteArray, written);
    QTemporaryDir chosen;
    ActivityController controller;
    // Set for every row, though the file row must ignore it in favour of the file's own name.
    controller.setProperty("textFileName", QStringLiteral("Soup.md"));
    controller.setActivityItems({item});
    QCOMPARE(controller.suggestedFileName(), suggested);

    // Named without an ending, so the bytes must follow from the item and not from the name
    // chosen.
    const QString destination = chosen.filePath(QStringLiteral("saved"));
    QVERIFY(controller.saveTo(QUrl::fromLocalFile(destination)));
    QFile file(destination);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    QVERIFY(controller.failure().isEmpty());
}

void tst_ActivityView::aSaveThatCannotBeWrittenSaysSo()
{
    ActivityController controller;
    QSignalSpy completed(&controller, &ActivityController::completed);
    controller.setActivityItems({QStringLiteral("Soup")});
    // The parent folder does not exist, so the file cannot be created. The second attempt names a
    // web address, which is no place to save to.
    QVERIFY(!controller.saveTo(QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/Soup.txt"))));
    QVERIFY(!controller.failure().isEmpty());
    QVERIFY(!controller.saveTo(QUrl(QStringLiteral("https://example.org/upload"))));
    // completed means success; after two failed saves it must not have been sent.
    QCOMPARE(completed.size(), 0);
}

void tst_ActivityView::theSheetCopiesAndCloses()
{
    QmlScene scene;
    QVERIFY2(scene.load(sheetScene), qPrintable(scene.errors()));
    QObject *sheet = scene.root()->findChild<QObject *>(QStringLiteral("sheet"));
    QVERIFY(sheet);
    // The sheet is a QML type without a C++ class here, so it is opened by method name.
    QMetaObject::invokeMethod(sheet, "open");
    // opened turns true once the popup has finished opening, so the click below does not aim at a
    // button still on its way.
    QTRY_VERIFY(sheet->property("opened").toBool());
    QQuickItem *copy = nullptr;
    // The assignment inside the macro is repeated with each try, so copy ends up holding the
    // button as soon as it is shown. The inner parentheses mark the assignment as intended.
    QTRY_VERIFY((copy = shownItem(scene, QStringLiteral("activity-copy"))));
    // A text that happens to be an address stays a text: nothing to open.
    QVERIFY(!shownItem(scene, QStringLiteral("activity-open")));
    QVERIFY(shownItem(scene, QStringLiteral("activity-save")));
    scene.click(copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://share.example.test/r/ab12"));
    // Closing may take an animation, so both the visibility and the single dismissal are waited
    // for.
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QTRY_COMPARE(scene.root()->property("dismissals").toInt(), 1);
}

void tst_ActivityView::aRichTextHandsOverItsForms_data()
{
    QTest::addColumn<bool>("withRtf");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QString>("dataType");
    QTest::newRow("with RTF") << true << QStringList{QStringLiteral("text/rtf"), QStringLiteral("text/plain")}
                              << QStringLiteral("public.rtf");
    QTest::newRow("plain only") << false << QStringList{QStringLiteral("text/plain")}
                                << QStringLiteral("public.plain-text");
}

// Checks the item on its own first, then the same item through the controller, alone and beside a
// link.
void tst_ActivityView::aRichTextHandsOverItsForms()
{
    QFETCH(bool, withRtf);
    QFETCH(QStringList, formats);
    QFETCH(QString, dataType);
    const auto *item = ActivityController::richTextOf(richText(withRtf));
    QVERIFY(item);
    // The placeholder and every activity's item: a new provider each time, RTF first.
    const std::unique_ptr<QMimeData> placeholder = item->placeholderItem();
    const std::unique_ptr<QMimeData> forCopy = item->itemForActivityType(QStringLiteral("copy"));
    // Each call hands over an object of its own, which the caller owns; a shared one would be
    // freed twice by the two unique_ptrs.
    QVERIFY(placeholder != forCopy);
    for (const QMimeData *provided : {placeholder.get(), forCopy.get()}) {
        // The order counts: a receiver that takes the first format it knows gets the styled text
        // before the plain one.
        QCOMPARE(provided->formats(), formats);
        QCOMPARE(provided->text(), soupText);
        // QMimeData answers an absent format with empty data, so the plain row expects an empty
        // array.
        QCOMPARE(provided->data(QStringLiteral("text/rtf")), withRtf ? soupRtf : QByteArray());
    }
    QCOMPARE(item->dataTypeIdentifier(QStringLiteral("copy")), dataType);
    QCOMPARE(item->dataTypeIdentifier(QStringLiteral("save")), dataType);

    // The sheet names it by its first line and copies it in all its forms.
    ActivityController controller;
    controller.setActivityItems({richText(withRtf)});
    QCOMPARE(controller.itemTitles(), QStringList{QStringLiteral("Pumpkin soup")});
    QVERIFY(controller.copy());
    const QMimeData *pasted = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(pasted->text(), soupText);
    QCOMPARE(pasted->data(QStringLiteral("text/rtf")), withRtf ? soupRtf : QByteArray());
    // Asked separately, because empty data alone would not tell a missing format from one offered
    // with nothing in it.
    QCOMPARE(pasted->hasFormat(QStringLiteral("text/rtf")), withRtf);

    // Among other items it goes as its plain text.
    const QUrl link(QStringLiteral("https://share.example.test/r/ab12"));
    controller.setActivityItems({richText(withRtf), link});
    QVERIFY(controller.copy());
    // Items are joined by a line break, giving three lines here: two of the soup text and one for
    // the link. Joined text has no RTF form, so that format must be gone from the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), soupText + u'\n' + link.toString());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
}

// Where the desktop offers no file dialog of its own, Qt Quick draws one; it needs
// its folder model installed, or Save shows nothing at all.
void tst_ActivityView::saveAsksForTheFileInADialog()
{
    // The dialog finds its window when it is made, as in the app, where the sheet is
    // made inside the window.
    QmlScene scene;
    // The root is a Window, so QmlScene uses it as it is. An Item root would get its window only
    // after the sheet had been created.
    QVERIFY2(scene.load("import QtQuick\nimport HearthwiseUI\n"
                        "Window { width: 700; height: 700; ActivityView { objectName: \"sheet\"; activityItems: [\"# Soup\"];"
                        " textFileName: \"Soup.md\" } }"),
             qPrintable(scene.errors()));
    QObject *sheet = scene.root()->findChild<QObject *>(QStringLiteral("sheet"));
    QVERIFY(sheet);
    QMetaObject::invokeMethod(sheet, "open");
    QTRY_VERIFY(sheet->property("opened").toBool());
    QQuickItem *save = nullptr;
    QTRY_VERIFY((save = shownItem(scene, QStringLiteral("activity-save"))));
    scene.click(save);
    // Searched among the sheet's object children, since the dialog is not an item in the visual
    // tree.
    QObject *dialog = sheet->findChild<QObject *>(QStringLiteral("activitySaveDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    const auto *controller = sheet->property("controller").value<ActivityController *>();
    QVERIFY(controller);
    // The dialog must open with the controller's suggestion already filled in, here ending in
    // "Soup.md".
    QCOMPARE(dialog->property("selectedFile").toUrl(), controller->suggestedFileUrl());
    QCOMPARE(controller->suggestedFileUrl().fileName(), QStringLiteral("Soup.md"));
    // Closes the dialog as a cancel would, so the test chooses no file. The return value also
    // tells whether the method exists.
    QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// Clipboard, images and Qt Quick windows need a GUI application, unlike the timer tests, which run
// on a core one.
QTEST_MAIN(tst_ActivityView)
#include "tst_ActivityView.moc"

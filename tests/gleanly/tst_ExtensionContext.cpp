// The share request stand-in: how links, link lists and JSON contexts become input
// items, and that a request completes once.

#include "ExtensionContextReader.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

class tst_ExtensionContext : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills the table for the slot of the same name, which Qt Test then
    // runs once per row.
    void textsBecomeAttachments_data();
    void textsBecomeAttachments();
    void uriListSkipsComments();
    void jsonContext();
    void malformedJsonHasNoContext_data();
    void malformedJsonHasNoContext();
    void completesOnce();
};

void tst_ExtensionContext::textsBecomeAttachments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("conformsToUrl");
    QTest::addColumn<int>("loadedType");
    QTest::newRow("web link") << QStringLiteral("https://soup.example/tomato") << true << int(QMetaType::QUrl);
    // A file link counts as a URL at this level, just like a web link. The refusal of such a link
    // is covered by the "a file link" row in tst_ShareExtension.
    QTest::newRow("file link") << QStringLiteral("file:///etc/hosts") << true << int(QMetaType::QUrl);
    QTest::newRow("plain text") << QStringLiteral("tomato soup") << false << int(QMetaType::QString);
}

void tst_ExtensionContext::textsBecomeAttachments()
{
    QFETCH(QString, text);
    QFETCH(bool, conformsToUrl);
    QFETCH(int, loadedType);
    const auto context = ExtensionContextReader::fromTexts({text});
    QCOMPARE(context->inputItems().size(), 1);
    const ItemProvider &attachment = context->inputItems().constFirst().attachments.constFirst();
    QCOMPARE(attachment.hasItemConformingTo(ItemProvider::urlType), conformsToUrl);
    QVariant loaded;
    bool called = false;
    // The URL type is requested even in the plain text row, where the attachment does not conform
    // to it: the text must still arrive, as a QString. The callback writes to locals by reference,
    // so the test has to wait for it before returning.
    attachment.loadItem(ItemProvider::urlType, [&](const QVariant &item, const std::optional<QString> &) {
        loaded = item;
        called = true;
    });
    QVERIFY(!called); // loads report later, never inside the call
    QTRY_VERIFY(called);
    QCOMPARE(loaded.typeId(), loadedType);
}

void tst_ExtensionContext::uriListSkipsComments()
{
    // The input mixes CRLF and LF endings, a comment and a blank line. Two entries must remain, in
    // their order, with no stray carriage return at the end.
    QCOMPARE(ExtensionContextReader::uriList("# from the browser\r\nhttps://a.example/\r\n\r\nhttps://b.example/\n"),
             (QStringList{"https://a.example/", "https://b.example/"}));
}

void tst_ExtensionContext::jsonContext()
{
    const auto context = ExtensionContextReader::fromJson(R"({"inputItems": [
        {"kind": "extensionItem", "attachments": [
            {"typeIdentifiers": ["public.plain-text"], "item": {"text": "hello"}},
            {"typeIdentifiers": ["public.url"], "item": null, "error": "denied"}]},
        {"kind": "other", "attachments": []}]})");
    QVERIFY(context);
    QCOMPARE(context->inputItems().size(), 2);
    QVERIFY(context->inputItems().at(0).isExtensionItem);
    QVERIFY(!context->inputItems().at(1).isExtensionItem);
    const ItemProvider &failing = context->inputItems().at(0).attachments.at(1);
    QVERIFY(failing.hasItemConformingTo(ItemProvider::urlType));
    std::optional<QString> error;
    // Starts out valid, so that the final check can pass only if the callback really delivered an
    // invalid item.
    QVariant item = 1;
    failing.loadItem(ItemProvider::urlType, [&](const QVariant &i, const std::optional<QString> &e) {
        item = i;
        error = e;
    });
    // Waiting on the error is enough for both values, because the callback assigns the item first.
    QTRY_COMPARE(error, QStringLiteral("denied"));
    QVERIFY(!item.isValid());
}

void tst_ExtensionContext::malformedJsonHasNoContext_data()
{
    QTest::addColumn<QByteArray>("json");
    // The three rows fail in different ways: broken syntax, valid JSON whose top level is an
    // array, and no bytes at all. Each must give a null context, not one without items.
    QTest::newRow("cut short") << QByteArray(R"({"inputItems": [)");
    QTest::newRow("not an object") << QByteArray(R"(["https://a.example/"])");
    QTest::newRow("empty") << QByteArray();
}

void tst_ExtensionContext::malformedJsonHasNoContext()
{
    QFETCH(QByteArray, json);
    QVERIFY(!ExtensionContextReader::fromJson(json));
}

void tst_ExtensionContext::completesOnce()
{
    ExtensionContext context({});
    QSignalSpy completed(&context, &ExtensionContext::requestCompleted);
    context.completeRequest(1);
    // The second call passes a different count, which shows whose value was signalled: the spy
    // holds one emission with 1, while completions() has counted both calls.
    context.completeRequest(0);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.constFirst().at(0).toInt(), 1);
    QCOMPARE(context.completions(), 2);
}

// No window is needed here, but the loads above still depend on the event loop of the core
// application this macro creates.
QTEST_GUILESS_MAIN(tst_ExtensionContext)
#include "tst_ExtensionContext.moc"

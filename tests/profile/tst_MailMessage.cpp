// The support mail's message as a mail reader sees it: Python's email module parses
// what the builder wrote, and the desktop hand-off gets the right arguments.

#include "Profile/MailMessage.h"
#include "Profile/MailView.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Parses a message with the standard library's reader and answers what it saw.
const char *reader = R"PY(
import base64, email, json, sys
from email import policy
message = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=policy.default)
parts = []
for part in message.iter_parts():
    parts.append({
        'type': part.get_content_type(),
        'filename': part.get_filename(),
        'disposition': part.get_content_disposition(),
        'data': base64.b64encode(part.get_payload(decode=True)).decode(),
    })
print(json.dumps({
    'subject': str(message['subject']),
    'to': str(message['to']),
    'date': str(message['date']),
    'bcc': message['bcc'] is not None,
    'type': message.get_content_type(),
    'defects': len(message.defects),
    'parts': parts,
}))
)PY";

// Writes the message to a file, runs the script on it and answers the JSON object it prints.
// Nothing comes back when the file cannot be written, or when python3 does not start, runs longer
// than 30 seconds or ends with an error, whose text goes to the test log. Callers check for a
// value before they look at fields.
std::optional<QJsonObject> parsed(const QByteArray &message)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("message.eml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size())
        return std::nullopt;
    // QFile buffers its writes; closing puts the last bytes on disk before the other process reads
    // them.
    file.close();
    QProcess python;
    // With -c the script itself is an argument, so the path after it arrives in the script as
    // sys.argv[1].
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(reader), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return std::nullopt;
    }
    // Output that is not JSON gives an empty object, not nullopt, so the tests then fail on the
    // first field they compare.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// One message with the awkward cases together: a long subject outside ASCII, a file name outside
// ASCII and an attachment without any bytes. Other tests count on its three attachments, its
// single recipient and the first attachment's content.
MailMessage sample()
{
    MailMessage message;
    message.toRecipients = {QStringLiteral("support@tolmerin.dev")};
    // An encoded word may have at most 75 characters and must decode by itself, so the subject has
    // to be split without cutting through a multi-byte character.
    message.subject = QStringLiteral("Проблема с приложением ☕ — a long subject that needs more than one encoded word");
    message.htmlBody = QStringLiteral("<br><br><br><hr>UUID: E621E1F8-C36C-495A-93FC-0C247A3E6E5F<br>Version: 1.0.0 (1)<br><hr>");
    message.attachments = {{QByteArray("first day\nline two\n"), QStringLiteral("text/plain"), QStringLiteral("2026-12-28.log")},
                           {QByteArray("ünïcode ☕\n"), QStringLiteral("text/plain"), QStringLiteral("журнал.log")},
                           {QByteArray(), QStringLiteral("text/plain"), QStringLiteral("rotate.lock")}};
    return message;
}

} // namespace

class tst_MailMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skipping here skips all the tests of this class, including those that never run the
        // reader.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is needed to read the messages back");
    }

    void aMailReaderSeesHeadersBodyAndAttachments()
    {
        const MailMessage message = sample();
        // A fixed offset of 3600 seconds gives "+0100" in the Date header whatever time zone the
        // machine is in.
        const QDateTime date(QDate(2026, 12, 29), QTime(10, 15), QTimeZone(3600));
        const auto read = parsed(message.toRfc5322(date));
        QVERIFY(read);
        // The parser accepts broken messages and only notes what was wrong, so a clean count has
        // to be asked for separately.
        QCOMPARE(read->value("defects").toInt(), 0);
        QCOMPARE(read->value("subject").toString(), message.subject);
        QCOMPARE(read->value("to").toString(), QStringLiteral("support@tolmerin.dev"));
        QCOMPARE(read->value("date").toString(), QStringLiteral("Tue, 29 Dec 2026 10:15:00 +0100"));
        QCOMPARE(read->value("type").toString(), QStringLiteral("multipart/mixed"));
        const QJsonArray parts = read->value("parts").toArray();
        // The HTML body is part 0, so attachment i is found at part i + 1. The sample gives 1 + 3
        // = 4 parts, the empty attachment included.
        QCOMPARE(parts.size(), 1 + message.attachments.size());
        QCOMPARE(parts.at(0)["type"].toString(), QStringLiteral("text/html"));
        // This base64 comes from the reader script, since JSON cannot hold raw bytes. It says
        // nothing about the encoding used inside the message, which the script has already undone.
        QCOMPARE(QByteArray::fromBase64(parts.at(0)["data"].toString().toLatin1()), message.htmlBody.toUtf8());
        for (qsizetype i = 0; i < message.attachments.size(); ++i) {
            const QJsonObject part = parts.at(i + 1).toObject();
            QCOMPARE(part["type"].toString(), QStringLiteral("text/plain"));
            QCOMPARE(part["disposition"].toString(), QStringLiteral("attachment"));
            QCOMPARE(part["filename"].toString(), message.attachments.at(i).filename);
            QCOMPARE(QByteArray::fromBase64(part["data"].toString().toLatin1()), message.attachments.at(i).data);
        }
    }

    void lineEndsInAValueStartNoHeader()
    {
        MailMessage message = sample();
        // Copied as they are, these values would end their own header line after "Help" or after
        // the address and begin a Bcc header.
        message.subject = QStringLiteral("Help\r\nBcc: someone@example.com");
        message.toRecipients = {QStringLiteral("support@tolmerin.dev\r\nBcc: other@example.com")};
        const QByteArray written = message.toRfc5322();
        // Looks at the raw bytes first, then asks the reader, which would also find a Bcc header
        // that was written in another form.
        QVERIFY(!written.contains("\r\nBcc:"));
        const auto read = parsed(written);
        QVERIFY(read);
        QCOMPARE(read->value("bcc").toBool(), false);
    }

    void everyLineFitsTheStandard()
    {
        MailMessage message = sample();
        // 300,000 bytes without a single line break, so the limit can hold only if the builder's
        // encoding breaks the content into lines.
        message.attachments.append({QByteArray(300'000, 'x'), QStringLiteral("text/plain"), QStringLiteral("big.log")});
        const QList<QByteArray> lines = message.toRfc5322().split('\n');
        for (const QByteArray &line : lines) {
            // Mail lines may have 998 characters besides their line end. Splitting at \n leaves
            // the \r in the count, so the check is one byte stricter than the standard.
            QVERIFY2(line.size() <= 998, line.left(80).constData());
            // Each piece that ends at a \n must have a \r before it, so a bare \n fails. The last
            // piece has no line end after it and is recognised by its address, which works because
            // the loop refers to the list's own elements and not to copies.
            QVERIFY(line.isEmpty() || line.endsWith('\r') || &line == &lines.last());
        }
    }

    void handsTheMessageToTheMailProgram()
    {
        QString program;
        QStringList arguments;
        // The function takes the place of starting a process: it notes what would be run and
        // answers true for started. The captured variables are declared first, so they outlive the
        // view.
        const MailView view(QStringLiteral("/usr/bin/xdg-email"), QString(),
                            [&](const QString &p, const QStringList &a) { program = p; arguments = a; return true; });
        QVERIFY(view.canSendMail());
        const MailView::Outcome outcome = view.present(sample());
        QCOMPARE(outcome.kind, MailView::Outcome::Kind::handedToMailProgram);
        QCOMPARE(program, QStringLiteral("/usr/bin/xdg-email"));
        QCOMPARE(arguments.mid(0, 3), (QStringList{"--utf8", "--subject", sample().subject}));
        // A value follows directly after its option, hence the + 1.
        const QString body = arguments.at(arguments.indexOf(QStringLiteral("--body")) + 1);
        QVERIFY(body.contains(QStringLiteral("UUID: E621E1F8")));
        // The message holds HTML, but the mail program is given text: the facts remain and the
        // tags are gone.
        QVERIFY(!body.contains(u'<'));
        // One option for each attachment; the empty rotate.lock is not left out.
        QCOMPARE(arguments.count(QStringLiteral("--attach")), 3);
        // Attachments are handed over as paths, so their files must still exist after present()
        // has returned, when a mail program would come to read them.
        const QString attached = arguments.at(arguments.indexOf(QStringLiteral("--attach")) + 1);
        QFile file(attached);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), sample().attachments.first().data);
        // The recipients come last, behind "--", so that an address cannot be taken for an option.
        QCOMPARE(arguments.mid(arguments.size() - 2), (QStringList{"--", "support@tolmerin.dev"}));
    }

    void withoutAMailProgramTheMessageIsSaved()
    {
        QTemporaryDir folder;
        // No mail program but a folder to save in, which is enough for canSendMail(). The launcher
        // answers false, as a failed start would.
        const MailView view(QString(), folder.path(), [](const QString &, const QStringList &) { return false; });
        QVERIFY(view.canSendMail());
        const MailView::Outcome outcome = view.present(sample());
        QCOMPARE(outcome.kind, MailView::Outcome::Kind::savedAsFile);
        // For a saved message, detail holds the path of the file, which is opened and parsed below
        // like any other message.
        QVERIFY(outcome.detail.endsWith(QStringLiteral(".eml")));
        QFile saved(outcome.detail);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const auto read = parsed(saved.readAll());
        QVERIFY(read);
        QCOMPARE(read->value("parts").toArray().size(), 4);

        // With neither a program nor a folder nothing can be done with a message. Calling
        // present() all the same reports failed through its result.
        const MailView nowhere(QString(), QString(), [](const QString &, const QStringList &) { return false; });
        QVERIFY(!nowhere.canSendMail());
        QCOMPARE(nowhere.present(sample()).kind, MailView::Outcome::Kind::failed);
    }
};

QTEST_MAIN(tst_MailMessage)
#include "tst_MailMessage.moc"

/*
 * Runs each export as a job on the heap that owns the renderer, the time limit and the completion.
 * The export_ overloads lead into one another until the last starts the job. Rendered bytes go
 * through write() into a file named after the title, while errors go straight to finish(). The
 * first outcome wins, be it a file, an error, the time limit or the loss of the context, and later
 * ones are ignored.
 */
#include "Sharing/RecipePDFExporter.h"

#include "Foundation/AtomicFile.h"
#include "Localization/L10n.h"
#include "Sharing/WebPageRenderer.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace {

// Counts the name alone; write() adds the extension after the cut.
constexpr qsizetype maximumNameBytes = 200;

// One export: the renderer, the limit, the file. It deletes itself once it has
// answered, or when its context goes away.
class ExportJob : public QObject
{
public:
    ExportJob(std::unique_ptr<RecipePageRenderer> renderer, const QString &title, bool asImage, QObject *context,
              RecipePDFExporter::Completion completion)
        : m_renderer(std::move(renderer)), m_title(title), m_asImage(asImage), m_context(context),
          m_hasContext(context != nullptr), m_completion(std::move(completion))
    {
        // Losing the context leads to stop() and not finish(), so the completion, which may refer
        // to the context, is not called.
        if (context)
            connect(context, &QObject::destroyed, this, [this] { stop(); });
    }

    void start(const QByteArray &page, std::chrono::milliseconds limit)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this, limit] {
            finish(RecipeExportError{RecipeExportError::Kind::timedOut,
                                     QStringLiteral("The web view did not finish the page within %1 ms")
                                         .arg(qint64(limit.count()))});
        });
        // The limit starts before the rendering, so it covers all of it.
        m_timer.start(limit);
        // The callback holds the job weakly, so an answer that comes after the job is deleted does
        // nothing.
        QPointer<ExportJob> self(this);
        m_renderer->render(page, m_asImage, [self](RecipePageRenderer::Output output) {
            if (!self)
                return;
            if (auto *error = std::get_if<RecipeExportError>(&output))
                self->finish(*error);
            else
                self->write(std::get<QByteArray>(output));
        });
    }

private:
    void write(const QByteArray &bytes)
    {
        const QString folder = FileManager::appTemporaryDirectory();
        if (folder.isEmpty()) {
            finish(RecipeExportError{RecipeExportError::Kind::writeFailed,
                                     QStringLiteral("The private temporary folder is not usable")});
            return;
        }
        const QString path = QDir(folder).filePath(RecipePDFExporter::sanitizedFileName(m_title)
                                                   + (m_asImage ? QStringLiteral(".png") : QStringLiteral(".pdf")));
        // replace() hands back an error text on failure and nothing on success, so a value here
        // means that no export can be reported.
        if (const std::optional<QString> error = AtomicFile::replace(path, bytes))
            finish(RecipeExportError{RecipeExportError::Kind::writeFailed, *error});
        else
            finish(path);
    }

    void finish(const RecipePDFExporter::Result &result)
    {
        // The time limit and the renderer can both arrive here, and the completion must run only
        // once.
        if (m_done)
            return;
        m_done = true;
        m_timer.stop();
        // The engine's objects go before the answer, so a caller that starts the next
        // export from the completion does not meet this one's page.
        m_renderer.reset();
        if (!m_hasContext || m_context)
            m_completion(result);
        // Deletion waits for the event loop, because this may be running inside the timeout of
        // m_timer, a member of this job.
        deleteLater();
    }

    void stop()
    {
        if (m_done)
            return;
        m_done = true;
        m_timer.stop();
        m_renderer.reset();
        deleteLater();
    }

    std::unique_ptr<RecipePageRenderer> m_renderer;
    QString m_title;
    bool m_asImage;
    QPointer<QObject> m_context;
    // A null m_context may mean that none was given or that it was destroyed. This flag tells the
    // two apart, so an export without a context still answers.
    bool m_hasContext;
    RecipePDFExporter::Completion m_completion;
    QTimer m_timer;
    bool m_done = false;
};

QString withoutControlCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar unit : text) {
        // Tabs and line breaks belong to this category too. They are dropped without a blank in
        // their place, so words on two lines are joined.
        if (unit.category() != QChar::Other_Control)
            kept += unit;
    }
    return kept;
}

// The longest prefix of whole characters (grapheme clusters) whose UTF-8 form fits.
QString cutToBytes(const QString &text, qsizetype maximum)
{
    if (text.toUtf8().size() <= maximum)
        return text;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype fitting = 0;
    // toNextBoundary() gives -1 past the end, which ends the loop. With a limit of 200, 199 ASCII
    // letters followed by a two-byte é make 201 bytes, so the 199 letters are kept.
    for (qsizetype end = boundaries.toNextBoundary(); end > 0; end = boundaries.toNextBoundary()) {
        if (QStringView(text).left(end).toUtf8().size() > maximum)
            break;
        fitting = end;
    }
    return text.left(fitting);
}

} // namespace

void RecipePDFExporter::export_(const QString &html, const QString &title, bool asImage, QObject *context,
                                Completion completion, std::chrono::milliseconds limit)
{
    export_(html.toUtf8(), title, asImage, context, std::move(completion), limit);
}

void RecipePDFExporter::export_(const QByteArray &page, const QString &title, bool asImage, QObject *context,
                                Completion completion, std::chrono::milliseconds limit)
{
    export_(std::make_unique<WebPageRenderer>(), page, title, asImage, context, std::move(completion), limit);
}

void RecipePDFExporter::export_(std::unique_ptr<RecipePageRenderer> renderer, const QByteArray &page,
                                const QString &title, bool asImage, QObject *context, Completion completion,
                                std::chrono::milliseconds limit)
{
    // The job has no parent and no other owner; it deletes itself in finish() or stop().
    auto *job = new ExportJob(std::move(renderer), title, asImage, context, std::move(completion));
    job->start(page, limit);
}

QString RecipePDFExporter::sanitizedFileName(const QString &title)
{
    static const QRegularExpression rejected(QStringLiteral("[/\\\\?%*|\"<>:]"));
    static const QRegularExpression dashes(QStringLiteral("-{2,}"));
    QString name = withoutControlCharacters(title);
    name.replace(rejected, QStringLiteral("-"));
    name = name.trimmed();
    name.replace(dashes, QStringLiteral("-"));
    name = cutToBytes(name, maximumNameBytes);
    // Reached by a title of blanks or control characters, and also when the first character alone
    // exceeds the byte limit, since the cut then keeps nothing.
    if (name.isEmpty())
        return L10n::Localizable::RecipeShare::Pdf::fallbackName();
    return name;
}

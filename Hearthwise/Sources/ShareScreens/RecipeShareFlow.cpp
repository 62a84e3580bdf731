/*
 * Carries out the entries of the share menu and keeps the state the screen shows for them.
 * perform() sorts an entry id to its flow; a flow checks its preconditions, gets a link, text or
 * file, and ends in presentShareSheet() or in a reported failure. Link and file work finishes in a
 * callback, so its busy flag stays set until then and a second request of that kind is dropped. An
 * export format may first pass through the preview, which is open as long as m_previewFormat is
 * not empty.
 */
#include "ShareScreens/RecipeShareFlow.h"

#include "Recipe/BrowserLink.h"
#include "Recipe/RecipeViewModel.h"

#include "Dependencies/MainDependenciesResolver.h"
#include "Localization/L10n.h"
#include "Model/ShareTTL.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/SettingsService.h"
#include "Logging/ProgramLoggers.h"
#include "Sharing/RecipeShareArtifactGenerator.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QUrl>

namespace {

QString text(const char *key)
{
    return L10n::text(QStringLiteral("Localizable"), QString::fromLatin1(key));
}

} // namespace

// The default exporter just forwards to RecipePDFExporter; setExporter() can put another in its
// place without touching the flows.
RecipeShareFlow::RecipeShareFlow(QObject *parent)
    : QObject(parent)
    , m_exporter([](const QByteArray &page, const QString &title, bool asImage, QObject *context,
                    RecipePDFExporter::Completion completion) {
        RecipePDFExporter::export_(page, title, asImage, context, std::move(completion));
    })
{
}

// Resolved at the first call and then kept, so a fallback chosen once stays in use for the life of
// this object, even if the storage offers the service later.
const SettingsService &RecipeShareFlow::settings() const
{
    if (!m_settings) {
        if (const auto storage = MainDependenciesResolver::instance().storage())
            m_settings = storage->safe<SettingsService>();
    }
    if (!m_settings) {
        // A screen shown without the app's registrations (another screen's test, a
        // preview tool) offers what the built-in settings allow.
        m_builtInConfig = std::make_shared<AppRemoteConfig>();
        m_settings = std::make_shared<SettingsService>(*m_builtInConfig);
    }
    return *m_settings;
}

void RecipeShareFlow::setViewModel(RecipeViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
}

// Reads the settings anew at each call; requestShare() uses the same list to refuse a format that
// is off.
QStringList RecipeShareFlow::allowedFormats() const
{
    QStringList formats;
    if (settings().sharePDFEnabled.value())
        formats.append(QStringLiteral("pdf"));
    if (settings().shareImageEnabled.value())
        formats.append(QStringLiteral("image"));
    if (settings().shareMarkdownEnabled.value())
        formats.append(QStringLiteral("markdown"));
    if (settings().shareTextEnabled.value())
        formats.append(QStringLiteral("text"));
    return formats;
}

bool RecipeShareFlow::shareLinksEnabled() const
{
    return settings().shareLinkEnabled.value();
}

QString RecipeShareFlow::errorDescription(RecipeShareService::Error error)
{
    switch (error) {
    case RecipeShareService::Error::encodingFailed:
        return text("RecipeShare.Error.EncodingFailed");
    case RecipeShareService::Error::networkFailure:
        return text("RecipeShare.Error.NetworkFailure");
    case RecipeShareService::Error::decodingFailed:
        return text("RecipeShare.Error.DecodingFailed");
    }
    // Reached just for a value outside the enumerators above.
    return text("Misc.UnknownError");
}

// The rest after the prefix is the argument: "ttl-week" passes "week" and "format-pdf" passes
// "pdf". An unknown id does nothing.
void RecipeShareFlow::perform(const QString &entryId)
{
    if (entryId == u"openInBrowser") {
        if (m_viewModel)
            static_cast<void>(BrowserLink().open(m_viewModel->urlValue()));
    } else if (entryId == u"shareOriginalLink") {
        shareOriginalLink();
    } else if (entryId.startsWith(u"ttl-")) {
        shareViaLink(entryId.mid(4));
    } else if (entryId.startsWith(u"format-")) {
        requestShare(entryId.mid(7));
    } else if (entryId == u"stopSharing") {
        stopSharing();
    }
}

// Takes the flag by reference because the three busy flags share this one signal, which is sent on
// a real change only.
void RecipeShareFlow::setBusy(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit busyChanged();
}

// Replaces the items of an earlier sheet. Without a file name the old one is cleared too, so a
// link never inherits the name of a text export.
void RecipeShareFlow::presentShareSheet(const QVariant &item, const QString &textFileName)
{
    m_shareItems = {item};
    m_shareTextFileName = textFileName;
    m_isShareSheetPresented = true;
    emit shareSheetChanged();
}

void RecipeShareFlow::showError(RecipeShareService::Error error)
{
    m_shareError = errorDescription(error);
    emit shareErrorChanged();
}

void RecipeShareFlow::shareViaLink(const QString &ttlRawValue)
{
    const std::optional<ShareTTL> ttl = ShareTTL::fromRawValue(ttlRawValue);
    // An unknown lifetime, a missing recipe, a running request or a disabled setting ends the call
    // silently, before any flag is set.
    if (!ttl || !m_viewModel || m_isGeneratingShareLink || !shareLinksEnabled())
        return;
    setBusy(m_isGeneratingShareLink, true);
    // The answer can come after this object is gone; the guarded pointer then reads null and the
    // callback leaves without touching members.
    QPointer<RecipeShareFlow> self(this);
    m_viewModel->createShareLink(*ttl, [self](const std::variant<QUrl, RecipeShareService::Error> &result) {
        if (!self)
            return;
        if (const auto *url = std::get_if<QUrl>(&result)) {
            // The view model can go away during the request while this object lives on; the link
            // is still shared then, just not tracked.
            if (self->m_viewModel)
                self->m_viewModel->trackShare(QStringLiteral("savoro_link"));
            self->presentShareSheet(*url);
        } else {
            self->showError(std::get<RecipeShareService::Error>(result));
        }
        // Runs after success and failure alike; a flag left set would block every later link.
        self->setBusy(self->m_isGeneratingShareLink, false);
    });
}

void RecipeShareFlow::stopSharing()
{
    if (!m_viewModel || m_isRevokingShare)
        return;
    setBusy(m_isRevokingShare, true);
    QPointer<RecipeShareFlow> self(this);
    // Here an empty optional means success, which shows nothing beyond the cleared busy flag.
    m_viewModel->stopSharing([self](std::optional<RecipeShareService::Error> error) {
        if (!self)
            return;
        if (error)
            self->showError(*error);
        self->setBusy(self->m_isRevokingShare, false);
    });
}

// Needs no busy flag, since the link is at hand and the sheet is presented within the call.
void RecipeShareFlow::shareOriginalLink()
{
    if (!m_viewModel || !m_viewModel->url())
        return;
    m_viewModel->trackShare(QStringLiteral("original_url"));
    presentShareSheet(*m_viewModel->url());
}

void RecipeShareFlow::shareSheetDismissed()
{
    if (!m_isShareSheetPresented && m_shareItems.isEmpty())
        return;
    m_isShareSheetPresented = false;
    m_shareItems.clear();
    m_shareTextFileName.clear();
    emit shareSheetChanged();
}

void RecipeShareFlow::dismissError()
{
    if (m_shareError.isEmpty())
        return;
    m_shareError.clear();
    emit shareErrorChanged();
}

// Gives an invalid QVariant without a view model, which the preview model's setRecipe() ignores.
QVariant RecipeShareFlow::previewRecipe() const
{
    return m_viewModel ? QVariant::fromValue(m_viewModel->recipe()) : QVariant();
}

void RecipeShareFlow::closePreview()
{
    if (m_previewFormat.isEmpty())
        return;
    m_previewFormat.clear();
    emit previewFormatChanged();
}

void RecipeShareFlow::requestShare(const QString &format)
{
    if (!m_viewModel || !allowedFormats().contains(format))
        return;
    // With the preview on, nothing is generated yet: the format is published, and the export waits
    // for a call of shareArtifact() with the chosen options.
    if (settings().sharePreviewEnabled.value()) {
        m_previewFormat = format;
        emit previewFormatChanged();
        return;
    }
    shareArtifact(format, RecipeShareRenderOptions::default_());
}

// The form QML can call; a value that does not hold render options falls back to the defaults
// instead of failing.
void RecipeShareFlow::shareArtifact(const QString &format, const QVariant &options)
{
    shareArtifact(format, options.canConvert<RecipeShareRenderOptions>() ? options.value<RecipeShareRenderOptions>()
                                                                          : RecipeShareRenderOptions::default_());
}

// Expects a view model, which shareArtifact() has checked. A recipe named "Pumpkin soup" with
// ".md" proposes "Pumpkin soup.md", provided the sanitizing leaves the name as it is.
void RecipeShareFlow::shareText(const QString &text, const QString &extension, const QString &source)
{
    m_viewModel->trackShare(source);
    presentShareSheet(text, RecipePDFExporter::sanitizedFileName(m_viewModel->recipe().name) + extension);
    closePreview();
}

// Text formats are finished within this call, while PDF and image go to the exporter and finish in
// its callback. Both kinds share one busy flag, so one artefact is made at a time.
void RecipeShareFlow::shareArtifact(const QString &format, const RecipeShareRenderOptions &options)
{
    if (m_isGeneratingShareArtifact || !m_viewModel)
        return;
    setBusy(m_isGeneratingShareArtifact, true);
    const Recipe recipe = m_viewModel->recipe();
    if (format == u"markdown") {
        shareText(RecipeShareArtifactGenerator::markdown(recipe, options), QStringLiteral(".md"),
                  QStringLiteral("export_markdown"));
    } else if (format == u"text") {
        shareText(RecipeShareArtifactGenerator::plainText(recipe, options), QStringLiteral(".txt"),
                  QStringLiteral("export_text"));
    } else if (format == u"pdf" || format == u"image") {
        const bool asImage = format == u"image";
        QPointer<RecipeShareFlow> self(this);
        m_exporter(RecipeShareViewModel(recipe).renderPage(options), recipe.name, asImage, this,
                   [self, asImage](const RecipePDFExporter::Result &result) {
                       if (!self)
                           return;
                       if (const auto *path = std::get_if<QString>(&result)) {
                           if (self->m_viewModel)
                               self->m_viewModel->trackShare(asImage ? QStringLiteral("export_image")
                                                                     : QStringLiteral("export_pdf"));
                           self->presentShareSheet(QUrl::fromLocalFile(*path));
                           self->closePreview();
                       } else {
                           // The failure goes to the log and not to shareError; the preview is not
                           // closed, so its format and options remain for another try.
                           const RecipeExportError &error = std::get<RecipeExportError>(result);
                           ProgramLoggers::app().error(("Failed to create file: " + error.description).toStdString(),
                                                       Scrivano::Category::app);
                       }
                       self->setBusy(self->m_isGeneratingShareArtifact, false);
                   });
        // Leaves the flag set on purpose: the callback above clears it when the exporter is done.
        return;
    }
    // Reached by the text formats, and by an unknown format, which would otherwise stay busy for
    // good.
    setBusy(m_isGeneratingShareArtifact, false);
}

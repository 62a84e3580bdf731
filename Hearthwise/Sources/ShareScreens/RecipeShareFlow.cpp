#include "ShareScreens/RecipeShareFlow.h"

#include "Recipe/BrowserLink.h"
#include "Recipe/RecipeViewModel.h"

#include "Dependencies/MainDependenciesResolver.h"
#include "Localization/L10n.h"
#include "Model/ShareTTL.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/SettingsService.h"

#include <QUrl>

namespace {

QString text(const char *key)
{
    return L10n::text(QStringLiteral("Localizable"), QString::fromLatin1(key));
}

} // namespace

RecipeShareFlow::RecipeShareFlow(QObject *parent)
    : QObject(parent)
{
}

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
    return text("Misc.UnknownError");
}

void RecipeShareFlow::perform(const QString &entryId)
{
    if (entryId == u"openInBrowser") {
        if (m_viewModel)
            static_cast<void>(BrowserLink().open(m_viewModel->urlValue()));
    } else if (entryId == u"shareOriginalLink") {
        shareOriginalLink();
    } else if (entryId.startsWith(u"ttl-")) {
        shareViaLink(entryId.mid(4));
    } else if (entryId == u"stopSharing") {
        stopSharing();
    }
}

void RecipeShareFlow::setBusy(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit busyChanged();
}

void RecipeShareFlow::presentShareSheet(const QVariant &item)
{
    m_shareItems = {item};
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
    if (!ttl || !m_viewModel || m_isGeneratingShareLink || !shareLinksEnabled())
        return;
    setBusy(m_isGeneratingShareLink, true);
    QPointer<RecipeShareFlow> self(this);
    m_viewModel->createShareLink(*ttl, [self](const std::variant<QUrl, RecipeShareService::Error> &result) {
        if (!self)
            return;
        if (const auto *url = std::get_if<QUrl>(&result)) {
            if (self->m_viewModel)
                self->m_viewModel->trackShare(QStringLiteral("savoro_link"));
            self->presentShareSheet(*url);
        } else {
            self->showError(std::get<RecipeShareService::Error>(result));
        }
        self->setBusy(self->m_isGeneratingShareLink, false);
    });
}

void RecipeShareFlow::stopSharing()
{
    if (!m_viewModel || m_isRevokingShare)
        return;
    setBusy(m_isRevokingShare, true);
    QPointer<RecipeShareFlow> self(this);
    m_viewModel->stopSharing([self](std::optional<RecipeShareService::Error> error) {
        if (!self)
            return;
        if (error)
            self->showError(*error);
        self->setBusy(self->m_isRevokingShare, false);
    });
}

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
    emit shareSheetChanged();
}

void RecipeShareFlow::dismissError()
{
    if (m_shareError.isEmpty())
        return;
    m_shareError.clear();
    emit shareErrorChanged();
}

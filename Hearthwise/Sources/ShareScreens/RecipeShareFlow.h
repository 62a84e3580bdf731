#pragma once

#include "Services/RecipeShareService.h"
#include "Sharing/RecipePDFExporter.h"
#include "Sharing/RecipeShareRenderOptions.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class RecipeViewModel;
class AppRemoteConfig;
class SettingsService;

// The sharing half of the recipe detail screen: which export formats and share links
// the feature settings allow, and the flows behind the share menu's entries. It
// publishes a share link with a lifetime, withdraws it, shares the source link and
// the exported artefacts, and holds what the screen shows for them: the busy flags
// (each keeps a second request of its kind out while set), the share sheet's items,
// the preview's format and the failure to tell the user.
class RecipeShareFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RecipeViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)

    // In menu order: "pdf", "image", "markdown", "text", each when its setting is on.
    Q_PROPERTY(QStringList allowedFormats READ allowedFormats NOTIFY settingsChanged)
    Q_PROPERTY(bool shareLinksEnabled READ shareLinksEnabled NOTIFY settingsChanged)

    Q_PROPERTY(bool isGeneratingShareLink READ isGeneratingShareLink NOTIFY busyChanged)
    Q_PROPERTY(bool isGeneratingShareArtifact READ isGeneratingShareArtifact NOTIFY busyChanged)
    Q_PROPERTY(bool isRevokingShare READ isRevokingShare NOTIFY busyChanged)

    Q_PROPERTY(bool isShareSheetPresented READ isShareSheetPresented NOTIFY shareSheetChanged)
    Q_PROPERTY(QVariantList shareItems READ shareItems NOTIFY shareSheetChanged)
    // The name a save of a text artefact proposes ("Pumpkin soup.md").
    Q_PROPERTY(QString shareTextFileName READ shareTextFileName NOTIFY shareSheetChanged)
    // The failure of a share or withdrawal, for the alert; empty when there is none.
    Q_PROPERTY(QString shareError READ shareError NOTIFY shareErrorChanged)
    // The preview sheet is up for this format; empty when it is not.
    Q_PROPERTY(QString previewFormat READ previewFormat NOTIFY previewFormatChanged)

public:
    // Makes the PDF or PNG file of a share page; RecipePDFExporter's by default.
    using Exporter = std::function<void(const QByteArray &page, const QString &title, bool asImage, QObject *context,
                                        RecipePDFExporter::Completion completion)>;

    explicit RecipeShareFlow(QObject *parent = nullptr);

    RecipeViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(RecipeViewModel *viewModel);

    QStringList allowedFormats() const;
    bool shareLinksEnabled() const;
    bool isGeneratingShareLink() const { return m_isGeneratingShareLink; }
    bool isGeneratingShareArtifact() const { return m_isGeneratingShareArtifact; }
    bool isRevokingShare() const { return m_isRevokingShare; }
    bool isShareSheetPresented() const { return m_isShareSheetPresented; }
    const QVariantList &shareItems() const { return m_shareItems; }
    const QString &shareError() const { return m_shareError; }
    const QString &shareTextFileName() const { return m_shareTextFileName; }
    const QString &previewFormat() const { return m_previewFormat; }
    void setExporter(Exporter exporter) { m_exporter = std::move(exporter); }

    // The text an alert shows for a share service failure.
    static QString errorDescription(RecipeShareService::Error error);

    // A share menu entry by its id: "openInBrowser", "shareOriginalLink",
    // "ttl-<day|week|month>", "format-<pdf|image|markdown|text>", "stopSharing".
    Q_INVOKABLE void perform(const QString &entryId);
    Q_INVOKABLE void shareViaLink(const QString &ttl);
    Q_INVOKABLE void stopSharing();
    Q_INVOKABLE void shareOriginalLink();
    // An export format picked in the menu: the preview when it is enabled, else the
    // artefact at once with the default options.
    Q_INVOKABLE void requestShare(const QString &format);
    // Makes the artefact and shares it; the preview sheet closes once it is ready and
    // stays open when a file cannot be made. `options`: RecipeShareRenderOptions in a QVariant.
    Q_INVOKABLE void shareArtifact(const QString &format, const QVariant &options);
    void shareArtifact(const QString &format, const RecipeShareRenderOptions &options);
    // The recipe for the preview: a copy of the open one, in a QVariant.
    Q_INVOKABLE QVariant previewRecipe() const;
    Q_INVOKABLE void closePreview();
    // The share sheet went away: its items go with it.
    Q_INVOKABLE void shareSheetDismissed();
    Q_INVOKABLE void dismissError();

signals:
    void viewModelChanged();
    void settingsChanged();
    void busyChanged();
    void shareSheetChanged();
    void shareErrorChanged();
    void previewFormatChanged();

private:
    void presentShareSheet(const QVariant &item, const QString &textFileName = {});
    void shareText(const QString &text, const QString &extension, const QString &source);
    void setBusy(bool &flag, bool value);
    void showError(RecipeShareService::Error error);

    QPointer<RecipeViewModel> m_viewModel;
    const SettingsService &settings() const;

    mutable std::shared_ptr<SettingsService> m_settings;
    mutable std::shared_ptr<AppRemoteConfig> m_builtInConfig;
    bool m_isGeneratingShareLink = false;
    bool m_isGeneratingShareArtifact = false;
    bool m_isRevokingShare = false;
    bool m_isShareSheetPresented = false;
    QVariantList m_shareItems;
    QString m_shareTextFileName;
    QString m_shareError;
    QString m_previewFormat;
    Exporter m_exporter;
};

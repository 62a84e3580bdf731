/*
 * Renders a recipe in the selected export format and renders it again when the recipe, format or
 * options change. Setters may run in any order before start(), which picks the first format and
 * makes the first rendering. Edited options are stored at once, so the next preview begins with
 * them. share() exports nothing itself but passes the format and options on in a signal.
 */
#include "ShareScreens/RecipeSharePreviewModel.h"

#include "Recipe/ShareMenuModel.h"

#include "Localization/L10n.h"
#include "Settings/UserDefaults.h"
#include "Sharing/RecipeShareArtifactGenerator.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QVariantMap>

namespace {

QString localized(const char *key)
{
    return L10n::text(QStringLiteral("Localizable"), QString::fromLatin1(key));
}

} // namespace

RecipeSharePreviewModel::RecipeSharePreviewModel(QObject *parent)
    : QObject(parent)
    , m_storedOptions(std::make_unique<UserDefault<RecipeShareRenderOptions>>(
          RecipeShareRenderOptions::default_(), RecipeShareRenderOptions::storageKey(), UserDefaults::standard()))
{
    // Loaded before the connection is made, so that filling the editor neither writes the options
    // back nor renders before the start.
    m_options.setOptions(m_storedOptions->value());
    connect(&m_options, &ShareOptionsEditor::edited, this, [this] {
        m_storedOptions->setValue(m_options.options());
        render();
    });
}

RecipeSharePreviewModel::~RecipeSharePreviewModel() = default;

// QML calls this once the initial properties are set, so the starting format is chosen from the
// final values and not from a half-filled object.
void RecipeSharePreviewModel::componentComplete()
{
    start();
}

// A value that holds no recipe is ignored and the current one stays.
void RecipeSharePreviewModel::setRecipe(const QVariant &recipe)
{
    if (recipe.canConvert<Recipe>())
        setRecipe(recipe.value<Recipe>());
}

void RecipeSharePreviewModel::setRecipe(const Recipe &recipe)
{
    m_recipe = recipe;
    emit recipeChanged();
    if (m_started)
        render();
}

QVariant RecipeSharePreviewModel::recipeValue() const
{
    return QVariant::fromValue(m_recipe);
}

void RecipeSharePreviewModel::setInitialFormat(const QString &format)
{
    if (format == m_initialFormat)
        return;
    m_initialFormat = format;
    emit formatsChanged();
    // Before the start the starting rule reads it; an empty one after it is the presenter
    // closing the preview, which keeps what it shows while it leaves.
    if (m_started && !format.isEmpty())
        selectFormat(startingFormat(m_allowedFormats, m_initialFormat));
}

void RecipeSharePreviewModel::start()
{
    m_started = true;
    // Set directly, because selectFormat() would refuse the "pdf" fallback when no format is
    // allowed.
    m_selectedFormat = startingFormat(m_allowedFormats, m_initialFormat);
    emit selectedFormatChanged();
    render();
}

// With "pdf" and "text" allowed, "text" starts as "text", while "image" or an empty string starts
// as "pdf", the first in the list.
QString RecipeSharePreviewModel::startingFormat(const QStringList &allowed, const QString &initial)
{
    if (allowed.contains(initial))
        return initial;
    return allowed.isEmpty() ? QStringLiteral("pdf") : allowed.first();
}

void RecipeSharePreviewModel::selectFormat(const QString &format)
{
    if (format == m_selectedFormat || !m_allowedFormats.contains(format))
        return;
    m_selectedFormat = format;
    emit selectedFormatChanged();
    render();
}

bool RecipeSharePreviewModel::isTextFormat() const
{
    return m_selectedFormat == u"markdown" || m_selectedFormat == u"text";
}

QString RecipeSharePreviewModel::formatTitle() const
{
    return ShareMenuModel::formatTitle(m_selectedFormat);
}

QString RecipeSharePreviewModel::formatSymbol() const
{
    return ShareMenuModel::formatSymbol(m_selectedFormat);
}

// PDF is the last resort here, as it is in startingFormat().
QString RecipeSharePreviewModel::shareTitle() const
{
    if (m_selectedFormat == u"image")
        return localized("RecipeShare.Preview.ShareImage");
    if (m_selectedFormat == u"markdown")
        return localized("RecipeShare.Preview.ShareMarkdown");
    if (m_selectedFormat == u"text")
        return localized("RecipeShare.Preview.ShareText");
    return localized("RecipeShare.Preview.SharePDF");
}

QVariantList RecipeSharePreviewModel::formatEntries() const
{
    QVariantList entries;
    for (const QString &format : m_allowedFormats)
        entries.append(QVariantMap{{QStringLiteral("format"), format},
                                   {QStringLiteral("title"), ShareMenuModel::formatTitle(format)},
                                   {QStringLiteral("symbol"), ShareMenuModel::formatSymbol(format)}});
    return entries;
}

// An image cannot be clicked, so the app link is dropped, but in a copy: the stored option keeps
// its value and applies again when another format is selected.
RecipeShareRenderOptions RecipeSharePreviewModel::effectiveOptions() const
{
    RecipeShareRenderOptions options = m_options.options();
    if (m_selectedFormat == u"image")
        options.showAppLink = false;
    return options;
}

// Fills either the HTML or the text and leaves the other empty, so a switch between the two kinds
// also clears the old content.
void RecipeSharePreviewModel::render()
{
    QString html;
    QString shownText;
    if (isTextFormat()) {
        shownText = m_selectedFormat == u"markdown" ? RecipeShareArtifactGenerator::markdown(m_recipe, effectiveOptions())
                                                    : RecipeShareArtifactGenerator::plainText(m_recipe, effectiveOptions());
    } else {
        html = RecipeShareViewModel(m_recipe).renderHTML(effectiveOptions());
    }
    // A change that yields the same content sends no signal, which spares the view a reload.
    if (html == m_html && shownText == m_text)
        return;
    m_html = html;
    m_text = shownText;
    emit contentChanged();
}

// Sends the same effective options the preview was rendered with, in the QVariant form that
// RecipeShareFlow::shareArtifact() accepts.
void RecipeSharePreviewModel::share()
{
    emit shareRequested(m_selectedFormat, QVariant::fromValue(effectiveOptions()));
}

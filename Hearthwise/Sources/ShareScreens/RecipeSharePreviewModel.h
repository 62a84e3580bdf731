#pragma once

#include "ShareScreens/ShareOptionsEditor.h"

#include "Model/Recipe.h"
#include "Settings/UserDefault.h"
#include "Sharing/RecipeShareRenderOptions.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The share preview: the recipe as it will be exported in the chosen format, the
// format menu, and the options being edited, which it remembers under the options'
// key in the standard defaults at every change (the value it started from is not
// written back). A picture export never carries the app link, whatever the options
// say; that override is shown and shared, never stored. The share button hands the
// format and those options to the presenter, which makes the artefact.
//
// The text format previews exactly the plain text it exports, in the body font, and
// markdown shows its source in a monospaced font.
class RecipeSharePreviewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // Inputs, read once when the screen is made: a C++ Recipe in a QVariant, the
    // offered formats in menu order, and the format the user picked.
    Q_PROPERTY(QVariant recipe WRITE setRecipe READ recipeValue NOTIFY recipeChanged)
    Q_PROPERTY(QStringList allowedFormats MEMBER m_allowedFormats NOTIFY formatsChanged)
    // The screen behind the preview stays usable: a format picked there again while the
    // preview shows switches the preview to it.
    Q_PROPERTY(QString initialFormat READ initialFormat WRITE setInitialFormat NOTIFY formatsChanged)

    Q_PROPERTY(QString selectedFormat READ selectedFormat WRITE selectFormat NOTIFY selectedFormatChanged)
    Q_PROPERTY(bool isTextFormat READ isTextFormat NOTIFY selectedFormatChanged)
    Q_PROPERTY(bool showsPage READ showsPage NOTIFY selectedFormatChanged)
    Q_PROPERTY(QString formatTitle READ formatTitle NOTIFY selectedFormatChanged)
    Q_PROPERTY(QString formatSymbol READ formatSymbol NOTIFY selectedFormatChanged)
    Q_PROPERTY(QString shareTitle READ shareTitle NOTIFY selectedFormatChanged)
    // [{format, title, symbol}] of the offered formats, in order.
    Q_PROPERTY(QVariantList formatEntries READ formatEntries NOTIFY formatsChanged)

    Q_PROPERTY(ShareOptionsEditor *options READ options CONSTANT)
    Q_PROPERTY(bool isOptionsPresented MEMBER m_isOptionsPresented NOTIFY isOptionsPresentedChanged)

    // What the preview area shows: the share page (pdf, image) or the text.
    Q_PROPERTY(QString html READ html NOTIFY contentChanged)
    Q_PROPERTY(QString text READ text NOTIFY contentChanged)

public:
    explicit RecipeSharePreviewModel(QObject *parent = nullptr);
    ~RecipeSharePreviewModel() override;

    void classBegin() override {}
    void componentComplete() override;

    void setRecipe(const QVariant &recipe);
    QVariant recipeValue() const;
    void setRecipe(const Recipe &recipe);
    void setAllowedFormats(const QStringList &formats) { m_allowedFormats = formats; }
    const QString &initialFormat() const { return m_initialFormat; }
    void setInitialFormat(const QString &format);
    // Starts the screen from its inputs (done by QML when the component is complete).
    void start();

    // The initial format when offered, else the first offered one, else pdf.
    static QString startingFormat(const QStringList &allowed, const QString &initial);

    const QString &selectedFormat() const { return m_selectedFormat; }
    void selectFormat(const QString &format);
    bool isTextFormat() const;
    bool showsPage() const { return !isTextFormat(); }
    QString formatTitle() const;
    QString formatSymbol() const;
    QString shareTitle() const;
    QVariantList formatEntries() const;
    ShareOptionsEditor *options() { return &m_options; }
    // The options as rendered and shared: those edited, without the app link for a picture.
    RecipeShareRenderOptions effectiveOptions() const;

    const QString &html() const { return m_html; }
    const QString &text() const { return m_text; }

    // Hands the format and the effective options to the presenter (every tap does).
    Q_INVOKABLE void share();

signals:
    void recipeChanged();
    void formatsChanged();
    void selectedFormatChanged();
    void isOptionsPresentedChanged();
    void contentChanged();
    // `options` is a RecipeShareRenderOptions in a QVariant.
    void shareRequested(const QString &format, const QVariant &options);

private:
    void render();

    Recipe m_recipe;
    QStringList m_allowedFormats;
    QString m_initialFormat;
    QString m_selectedFormat = QStringLiteral("pdf");
    ShareOptionsEditor m_options;
    std::unique_ptr<UserDefault<RecipeShareRenderOptions>> m_storedOptions;
    bool m_isOptionsPresented = false;
    bool m_started = false;
    QString m_html;
    QString m_text;
};

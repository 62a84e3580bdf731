#pragma once

#include "Sharing/RecipeExportError.h"
#include "Sharing/RecipePageRenderer.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <variant>

// Exports a recipe's share page as a PDF document or a PNG picture of the whole page,
// rendered by Qt WebEngine off screen (JavaScript off, nothing but the page itself and
// its data: pictures loaded, nothing kept), into the app's private temporary folder.
// The file is named after the recipe and replaced whole, so an earlier export of the
// same name never shows half-written.
class RecipePDFExporter
{
public:
    using Result = std::variant<QString, RecipeExportError>; // the file's absolute path, or why not
    using Completion = std::function<void(const Result &)>;

    // Longer than any page of ours takes; a web view that stalls must not leave the
    // user waiting for ever.
    static constexpr std::chrono::milliseconds defaultLimit{30000};

    // Starts an export on the main thread and returns at once. `completion` runs once,
    // on the main thread, unless `context` is destroyed first; then the export stops
    // and nothing is reported. WebEngine must have been prepared before the application
    // object (WebEngineStartup::prepare()).
    static void export_(const QString &html, const QString &title, bool asImage, QObject *context,
                        Completion completion, std::chrono::milliseconds limit = defaultLimit);
    // The same for the page as UTF-8 (RecipeShareViewModel::renderPage), which spares
    // converting a page of many photos.
    static void export_(const QByteArray &page, const QString &title, bool asImage, QObject *context,
                        Completion completion, std::chrono::milliseconds limit = defaultLimit);
    // The same with a renderer of the caller's.
    static void export_(std::unique_ptr<RecipePageRenderer> renderer, const QByteArray &page, const QString &title,
                        bool asImage, QObject *context, Completion completion,
                        std::chrono::milliseconds limit = defaultLimit);

    // The file name without extension: the title with each of / \ ? % * | " < > :
    // replaced by "-", control characters dropped, blanks trimmed, runs of "-" made
    // one, cut to 200 bytes of UTF-8 at a character boundary; the localised fallback
    // name when nothing is left.
    static QString sanitizedFileName(const QString &title);
};

#pragma once

#include <QString>

// Why an export wrote no file. The description is for the log (it names what failed,
// never a secret); screens show their own text.
struct RecipeExportError
{
    enum class Kind {
        loadFailed,   // the web view could not load the page
        renderFailed, // no PDF or picture came out of the page
        timedOut,     // the web view did not finish within the export's limit
        writeFailed,  // the folder or the file could not be written
    };

    Kind kind = Kind::renderFailed;
    QString description;

    // "RecipePDFExporter": every export error comes from the exporter.
    static QString domain() { return QStringLiteral("RecipePDFExporter"); }

    bool operator==(const RecipeExportError &) const = default;
};

#pragma once

#include <QString>

// Why a page could not be turned into a recipe. `localizedDescription()` is
// the text shown to the user; `detail` says what and where for the log (the
// address, the status, the library's message) and never holds page content.
class ImportError
{
public:
    enum class Kind {
        unsupportedUrl, // not an http(s) address
        network,        // the connection failed or the server answered with an error
        timedOut,       // the page did not arrive in time
        tooLarge,       // the page or picture is larger than we read
        tooComplex,     // the page would cost far more to parse than any real one
        notHtml,        // the address serves something else than asked for (a page, a picture)
        unreadableText, // the text cannot be encoded as UTF-8
        unknown,        // the document has no html root element
        noRecipe,       // no recipe could be read from the page (the parser's error)
    };

    ImportError() = default;
    ImportError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail)) {}

    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }
    QString localizedDescription() const;

private:
    Kind m_kind = Kind::unknown;
    QString m_detail;
};

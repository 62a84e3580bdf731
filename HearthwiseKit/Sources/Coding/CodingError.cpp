/*
 * Builds the error value and renders it, with its path, as one log line.
 */
#include "Coding/CodingError.h"

CodingError::CodingError(Kind kind, QStringList codingPath, QString description)
    : m_kind(kind)
    , m_codingPath(std::move(codingPath))
    , m_description(std::move(description))
{
}

QString CodingError::key() const
{
    // For the path steps, 2 this gives "2". An error at the document root has an empty path, on
    // which last() must not be called, so it gives an empty string.
    return m_codingPath.isEmpty() ? QString() : m_codingPath.last();
}

static QString kindName(CodingError::Kind kind)
{
    switch (kind) {
    case CodingError::Kind::keyNotFound: return QStringLiteral("keyNotFound");
    case CodingError::Kind::valueNotFound: return QStringLiteral("valueNotFound");
    case CodingError::Kind::typeMismatch: return QStringLiteral("typeMismatch");
    case CodingError::Kind::dataCorrupted: return QStringLiteral("dataCorrupted");
    case CodingError::Kind::invalidValue: return QStringLiteral("invalidValue");
    }
    return QString();
}

QString CodingError::toString() const
{
    // The path steps, 2, id prints as steps.2.id; dots inside a key are not escaped.
    const QString path = m_codingPath.isEmpty() ? QStringLiteral("<root>") : m_codingPath.join(u'.');
    return kindName(m_kind) + u' ' + path + QStringLiteral(": ") + m_description;
}

#pragma once

#include <QString>
#include <QStringList>

// Why a coded form could not be read or written. The coding path names the
// offending key (array positions appear as decimal texts), so a caller can log
// exactly where a stored or received document went wrong.
class CodingError
{
public:
    enum class Kind {
        keyNotFound,   // a required key is missing
        valueNotFound, // a required key holds null
        typeMismatch,  // a value of the wrong JSON type, or a case object without exactly one case
        dataCorrupted, // well-typed but unusable: bad UUID, Base64, URL, date, raw value, range
        invalidValue,  // encoding refused a value (a number that is not finite)
    };

    CodingError() = default;
    CodingError(Kind kind, QStringList codingPath, QString description);

    Kind kind() const { return m_kind; }
    const QStringList &codingPath() const { return m_codingPath; }
    const QString &description() const { return m_description; }

    // The last element of the coding path: the key the error is about.
    QString key() const;
    // One line for logs: kind, dotted path and description.
    QString toString() const;

    bool operator==(const CodingError &) const = default;

private:
    Kind m_kind = Kind::dataCorrupted;
    QStringList m_codingPath;
    QString m_description;
};

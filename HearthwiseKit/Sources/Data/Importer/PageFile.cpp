/*
 * Reads a file into memory up to a byte limit, checking the reported size first and then the bytes
 * that really arrive.
 */
#include "Data/Importer/PageFile.h"

#include <QFile>

namespace PageFile {

[[nodiscard]] std::variant<QByteArray, ImportError> read(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportError(ImportError::Kind::unreadableText, path + QStringLiteral(": ") + file.errorString());
    constexpr qint64 chunkBytes = 1024 * 1024;
    QByteArray page;
    // A regular file says its size; devices and pipes say 0 and are read until they end.
    if (file.size() > maxBytes)
        return ImportError(ImportError::Kind::tooLarge, path + QStringLiteral(": more than %1 bytes").arg(maxBytes));
    page.reserve(qsizetype(qMin(file.size(), maxBytes)));
    while (true) {
        // Asks for at most one byte over the limit, enough to tell a full page from one too large:
        // with a limit of 10, a file of 10 bytes passes and an eleventh byte is refused.
        const QByteArray chunk = file.read(qMin(chunkBytes, maxBytes + 1 - page.size()));
        if (chunk.isEmpty())
            break;
        page += chunk;
        if (page.size() > maxBytes)
            return ImportError(ImportError::Kind::tooLarge, path + QStringLiteral(": more than %1 bytes").arg(maxBytes));
    }
    // read() returns nothing both at the end and on failure, so only the error state tells a whole
    // page from a broken-off one.
    if (file.error() != QFileDevice::NoError)
        return ImportError(ImportError::Kind::unreadableText, path + QStringLiteral(": ") + file.errorString());
    return page;
}

} // namespace PageFile

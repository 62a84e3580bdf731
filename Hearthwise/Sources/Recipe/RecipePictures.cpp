/*
 * Turns the picture bytes of a recipe into files in a per-recipe cache folder and hands back their
 * addresses. prepare() makes the folder, tests the bytes with decodes(), stores them through
 * writeFile() and builds the addresses with versionedURL(). Nothing is kept between calls but the
 * files themselves, so a repeated call with the same bytes finds them on disk and yields the same
 * addresses.
 */
#include "Recipe/RecipePictures.h"

#include "Coding/UuidText.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QUrlQuery>

namespace {

// Writes the bytes unless the file holds them already; the error text otherwise.
[[nodiscard]] std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    QFile existing(path);
    // Comparing sizes first spares reading a file that must differ. A missing file has size 0, so
    // empty bytes get past that test, but open() then fails and the file is written.
    if (existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return std::nullopt;
    // QSaveFile collects the bytes in a temporary file and renames it on commit(), so a failed
    // write leaves the earlier picture whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

QUrl versionedURL(const QString &path, const QByteArray &bytes)
{
    QUrl url = QUrl::fromLocalFile(path);
    // 16 hex digits are the first 8 of the digest's 20 bytes.
    const QByteArray version = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
    url.setQuery(QStringLiteral("v=") + QString::fromLatin1(version));
    return url;
}

} // namespace

QString RecipePictures::cacheFolder(const QUuid &recipeID)
{
    const QString temporary = FileManager::appTemporaryDirectory();
    if (temporary.isEmpty())
        return {};
    return temporary + QStringLiteral("/RecipeCache/") + UuidText::toText(recipeID);
}

bool RecipePictures::decodes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Judges by the recognised format and the stated size, without decoding the pixels.
    return reader.canRead() && reader.size().isValid();
}

RecipePictures RecipePictures::prepare(const Recipe &recipe)
{
    RecipePictures pictures;
    const bool hasStepPictures = std::any_of(recipe.instructions.cbegin(), recipe.instructions.cend(),
                                             [](const Recipe::Instruction &step) { return step.imageData.has_value(); });
    if (!recipe.thumbnailData && !hasStepPictures)
        return pictures;

    const QString folder = cacheFolder(recipe.id);
    const bool folderReady = !folder.isEmpty() && QDir().mkpath(folder);
    if (recipe.thumbnailData) {
        pictures.hasThumbnail = decodes(*recipe.thumbnailData);
        const QString path = folder + QStringLiteral("/thumbnail.jpg");
        if (!folderReady)
            pictures.thumbnailError = QStringLiteral("Failed to save thumbnail to disk: the folder ") + folder
                + QStringLiteral(" cannot be made");
        else if (const std::optional<QString> error = writeFile(path, *recipe.thumbnailData))
            pictures.thumbnailError = QStringLiteral("Failed to save thumbnail to disk: ") + *error;
        else
            pictures.thumbnailURL = versionedURL(path, *recipe.thumbnailData);
    }
    if (!folderReady)
        return pictures;
    for (const Recipe::Instruction &step : recipe.instructions) {
        if (!step.imageData || !decodes(*step.imageData))
            continue;
        const QString path = folder + QStringLiteral("/step-") + UuidText::toText(step.id) + QStringLiteral(".img");
        // writeFile() answers with an error text, so an empty answer means the photo is on disk.
        if (!writeFile(path, *step.imageData))
            pictures.stepPictures.insert(step.id, versionedURL(path, *step.imageData));
    }
    return pictures;
}

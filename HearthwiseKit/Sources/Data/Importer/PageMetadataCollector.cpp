/*
 * Builds a draft holding at most a name and two pictures from the page's meta elements, the Open
 * Graph picture before the Twitter one.
 */
#include "Data/Importer/PageMetadataCollector.h"

#include "Data/Importer/HtmlDocument.h"

namespace {

// Gives an empty string when no element matches. The key is put between single quotes in the
// XPath, so it must not contain one.
QString metaContent(const HtmlDocument &document, const char *key)
{
    const QString xpath = QStringLiteral("string(//meta[@property='%1' or @name='%1'][1]/@content)")
                              .arg(QLatin1String(key));
    return document.evaluate(xpath).trimmed();
}

} // namespace

namespace PageMetadataCollector {

RecipeDraft collect(const HtmlDocument &document)
{
    RecipeDraft draft;
    draft.name = metaContent(document, "og:title");
    QString image = metaContent(document, "og:image");
    if (image.isEmpty())
        image = metaContent(document, "og:image:url");
    if (!image.isEmpty()) {
        // toInt() gives 0 for a missing or non-numeric size, the same value the Twitter picture
        // gets below.
        draft.images.append({image, metaContent(document, "og:image:width").toInt(),
            metaContent(document, "og:image:height").toInt()});
    }
    const QString twitter = metaContent(document, "twitter:image");
    if (!twitter.isEmpty())
        draft.images.append({twitter, 0, 0});
    return draft;
}

} // namespace PageMetadataCollector

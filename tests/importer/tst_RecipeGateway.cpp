/*
 * Runs a RecipeGateway with a real ApiClientImpl against a small HTTP server inside the test
 * process, so fetching, decoding, parsing and picture loading are exercised together. One server
 * and one gateway are made before the first test and shared by the rest, and the server's handler
 * decides by path what a request gets. Tests hand a future to resultOf, then look at which
 * alternative the returned variant holds, a Recipe or an ImportError. Reading the wrong
 * alternative with std::get throws, so most tests check the alternative first.
 */
#include "Data/Importer/ApiClientImpl.h"
#include "Data/Importer/RecipeGateway.h"

#include "Coding/ReferenceDate.h"
#include "Localization/L10n.h"
#include "LocalHttpServer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

// Waits up to ten seconds while events keep being processed, which a blocking wait on the future
// would prevent. A future can also finish without a result, for example when cancelled, and
// result() must not be called then. Both cases become a network error, so callers always get a
// variant to inspect.
RecipeGateway::Result resultOf(QFuture<RecipeGateway::Result> future)
{
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10'000) || future.resultCount() == 0)
        return ImportError(ImportError::Kind::network, QStringLiteral("test: no result"));
    return future.result();
}

QByteArray png(int width, int height)
{
    // A new QImage holds uninitialised pixels, hence the fill before saving.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A page whose largest declared picture is missing and whose second step's
// picture is gone.
QByteArray recipePage()
{
    // SAVORO_TEST_DATA_DIR must be defined as a string literal, because it is joined to the file
    // name at compile time.
    QFile file(QStringLiteral(SAVORO_TEST_DATA_DIR "/importer/pictures-best-one-missing.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_RecipeGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([](const LocalHttpServer::Request &request) {
            if (request.path == "/soup.png")
                return LocalHttpServer::text(png(2048, 1536), "image/png");
            if (request.path == "/recipes/step.png")
                return LocalHttpServer::text(png(8, 8), "image/png");
            if (request.path == "/recipes/soup")
                return LocalHttpServer::text(recipePage());
            // The byte E8 is "è" in ISO-8859-1 but does not form valid UTF-8 when "m" follows. The
            // escape ends there only because "m" is no hex digit; a letter from a to f would be
            // read as part of it.
            if (request.path == "/latin1")
                return LocalHttpServer::text("<html><head><meta charset=\"utf-8\"><script type=\"application/ld+json\">"
                                             "{\"@type\":\"Recipe\",\"name\":\"Cr\xe8me\",\"recipeIngredient\":[\"cr\xe8me\"]}"
                                             "</script></head></html>",
                    "text/html; charset=iso-8859-1");
            if (request.path == "/about")
                return LocalHttpServer::text("<html><body><h1>About</h1></body></html>");
            if (request.path == "/empty")
                return LocalHttpServer::text("");
            // Any other path gets a 404. The missing pictures and the "/nothing" row depend on
            // this, so a new path above must not match them.
            return LocalHttpServer::text("not here", "text/html", 404);
        });
        m_gateway = std::make_unique<RecipeGateway>(std::make_shared<ApiClientImpl>());
    }

    void cleanupTestCase()
    {
        // The gateway goes first, while the server it talks to still exists.
        m_gateway.reset();
        m_server.reset();
    }

    // The pictures the page names land in the recipe; the largest declared
    // one is missing, so the next is taken, and a missing step picture leaves
    // that step without one.
    void fetchRecipeMakesANewRecipeWithPictures()
    {
        // One second of slack lets a creation time cut to whole seconds pass: a start at 5.7 s
        // gives a bound of 4.7 s, and 5.0 s is still later.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const QUrl pageUrl = m_server->url("/recipes/soup");
        const RecipeGateway::Result result = resultOf(m_gateway->fetchRecipe(pageUrl));
        if (const auto *error = std::get_if<ImportError>(&result))
            QFAIL(qPrintable(error->detail()));
        const Recipe recipe = std::get<Recipe>(result);
        QCOMPARE(recipe.name, QStringLiteral("Soup"));
        QCOMPARE(recipe.url, std::optional<QUrl>(pageUrl));
        QVERIFY(!recipe.id.isNull());
        QVERIFY(recipe.created >= before && recipe.created <= QDateTime::currentDateTimeUtc());
        QCOMPARE(recipe.opened, ReferenceDate::distantPast());
        QVERIFY(!recipe.isFavorite);
        QCOMPARE(recipe.openCount, 0);
        QVERIFY(!recipe.shareSlug);
        QVERIFY(recipe.categoryList.isEmpty());
        // The optional must be filled before it is dereferenced below. The served picture is 2048
        // by 1536, so halving both sides gives 1024 by 768 and keeps the proportions.
        QVERIFY(recipe.thumbnailData);
        // Kept at most 1024 on the longer side, as the store keeps pictures.
        QCOMPARE(QImage::fromData(*recipe.thumbnailData).size(), QSize(1024, 768));
        // The count is checked before the steps are indexed. It also shows that a step whose
        // picture fails to load is kept.
        QCOMPARE(recipe.instructions.size(), 2);
        QVERIFY(recipe.instructions[0].imageData);
        QCOMPARE(QImage::fromData(*recipe.instructions[0].imageData).size(), QSize(8, 8));
        QVERIFY(!recipe.instructions[1].imageData);

        // Fetching the same address twice must give two separate recipes, so the id cannot be
        // derived from the URL.
        const RecipeGateway::Result again = resultOf(m_gateway->fetchRecipe(pageUrl));
        QVERIFY(std::get<Recipe>(again).id != recipe.id);
    }

    void theServersCharsetWinsOverTheMeta()
    {
        const RecipeGateway::Result result = resultOf(m_gateway->fetchRecipe(m_server->url("/latin1")));
        QVERIFY(std::holds_alternative<Recipe>(result));
        QCOMPARE(std::get<Recipe>(result).name, QStringLiteral("Crème"));
    }

    void failuresCarryAText_data()
    {
        QTest::addColumn<QString>("path");
        // The kind is held as an int, so a mismatch prints both numbers.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("no recipe") << "/about" << int(ImportError::Kind::noRecipe)
                                   << L10n::text("Localizable", "Parser.Error.unusualRecipeStructure");
        QTest::newRow("no html root") << "/empty" << int(ImportError::Kind::unknown) << "unknown";
        // An empty text means the wording is not compared; the test then asks only that some
        // description exists.
        QTest::newRow("missing page") << "/nothing" << int(ImportError::Kind::network) << "";
    }

    void failuresCarryAText()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const RecipeGateway::Result result = resultOf(m_gateway->fetchRecipe(m_server->url(path)));
        QVERIFY(std::holds_alternative<ImportError>(result));
        const ImportError error = std::get<ImportError>(result);
        QCOMPARE(int(error.kind()), kind);
        if (!text.isEmpty())
            QCOMPARE(error.localizedDescription(), text);
        QVERIFY(!error.localizedDescription().isEmpty());
    }

    void parseRecipeResolvesAgainstTheRemoteUrl()
    {
        const QString html = QString::fromUtf8(recipePage());
        // The page text is passed in directly, but its pictures still come from the server. Seen
        // from "/recipes/soup", a relative "step.png" becomes "/recipes/step.png", a path the
        // handler answers.
        const RecipeGateway::Result result = resultOf(m_gateway->parseRecipe(html, m_server->url("/recipes/soup")));
        QVERIFY(std::holds_alternative<Recipe>(result));
        QVERIFY(std::get<Recipe>(result).thumbnailData);
        QVERIFY(std::get<Recipe>(result).instructions[0].imageData);
    }

    void parseRecipeRefusesTextWithoutUtf8Form()
    {
        // The pieces around the lone surrogate form a complete recipe page, so the surrogate is
        // what makes it unacceptable. U+D800 has no UTF-8 encoding and is therefore appended as a
        // QChar.
        QString html = QStringLiteral("<html><script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"x");
        html.append(QChar(0xD800));
        html.append(QStringLiteral("\"}</script></html>"));
        const RecipeGateway::Result result = resultOf(m_gateway->parseRecipe(html, QUrl("https://x.example/")));
        QVERIFY(std::holds_alternative<ImportError>(result));
        QCOMPARE(std::get<ImportError>(result).kind(), ImportError::Kind::unreadableText);
    }

private:
    // Declared before the gateway, so implicit destruction, which runs in reverse order, also ends
    // the gateway first.
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<RecipeGateway> m_gateway;
};

QTEST_GUILESS_MAIN(tst_RecipeGateway)
#include "tst_RecipeGateway.moc"

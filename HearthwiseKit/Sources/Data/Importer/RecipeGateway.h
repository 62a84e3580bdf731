#pragma once

#include "Data/Importer/ImportError.h"
#include "Data/Importer/Parser.h"
#include "Data/Importer/RecipeMapper.h"
#include "Model/Recipe.h"

#include <QFuture>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <memory>
#include <variant>

class ApiClientImpl;

// Turns web pages into recipes: loads the page (ApiClientImpl), reads the
// recipe out of it (Parser), and fetches the pictures it names into the
// recipe's thumbnail and the steps' image data. All of it runs off the
// caller's thread; results arrive as futures, errors as values that carry a
// text for the user. A picture that cannot be had never fails the import.
class RecipeGateway
{
public:
    using Result = std::variant<Recipe, ImportError>;
    using PageResult = std::variant<RecipeMapper::Mapped, ImportError>;

    // The one gateway of the process, made on first use.
    static RecipeGateway &shared();

    explicit RecipeGateway(std::shared_ptr<ApiClientImpl> client, const SiteRules &rules = SiteRules::bundled());
    ~RecipeGateway();
    RecipeGateway(const RecipeGateway &) = delete;
    RecipeGateway &operator=(const RecipeGateway &) = delete;

    // Downloads the page at `url` and reads its recipe, pictures included.
    QFuture<Result> fetchRecipe(const QUrl &url);
    // Reads the recipe of a page already in hand (relative links resolve
    // against `remoteUrl`), pictures included.
    QFuture<Result> parseRecipe(const QString &html, const QUrl &remoteUrl);

    // The import without any network: the recipe and the links of the pictures
    // it would fetch. `encoding` as for Parser::parse. Runs on the caller's thread.
    PageResult readPage(const QByteArray &html, const QUrl &pageUrl, const QByteArray &encoding = {}) const;

private:
    Result finish(RecipeMapper::Mapped mapped) const;
    [[nodiscard]] std::optional<QByteArray> fetchPicture(const QUrl &url) const;

    std::shared_ptr<ApiClientImpl> m_client;
    Parser m_parser;
    QThreadPool m_pool;
};

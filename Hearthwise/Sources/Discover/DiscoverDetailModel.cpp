/*
 * Fetches one address and settles once on a recipe or the web page. setUrl() starts the fetch and
 * finishLoad() takes its answer, builds the map for the recipe view and ends the loading state.
 * Pictures are handed to DiscoveredPictures, and the map carries just their addresses. The model
 * remembers those addresses and removes them when it is destroyed.
 */
#include "DiscoverDetailModel.h"

#include "DiscoveredPictures.h"

#include "Data/Importer/RecipeGateway.h"
#include "Localization/L10n.h"

#include <QImageReader>
#include <QBuffer>
#include <QQmlEngine>

#include <QFutureWatcher>

DiscoverDetailModel::DiscoverDetailModel(QObject *parent)
    : QObject(parent), m_screenView(QStringLiteral("Discover"), QStringLiteral("View"))
{
}

void DiscoverDetailModel::recipeViewAppeared()
{
    m_screenView.contentDidAppear();
}

DiscoverDetailModel::~DiscoverDetailModel()
{
    *m_alive = false;
    for (const QString &address : std::as_const(m_pictures))
        DiscoveredPictures::remove(address);
}

void DiscoverDetailModel::setUrl(const QUrl &url)
{
    // An empty address is ignored and does not use up the one load, so a binding may start out
    // empty.
    if (!m_url.isEmpty() || url.isEmpty())
        return; // one load per screen
    m_url = url;
    emit urlChanged();
    // QUrl keeps schemes in lower case, so "HTTPS" passes as well. For other schemes the state is
    // already "web" when this setter returns.
    if (url.scheme() != u"https" && url.scheme() != u"http") {
        finishLoad(std::nullopt);
        return;
    }
    auto *watcher = new QFutureWatcher<RecipeGateway::Result>(this);
    // The lambda holds its own shared copy of the flag, so it can be read even when the model no
    // longer exists.
    connect(watcher, &QFutureWatcher<RecipeGateway::Result>::finished, this, [this, watcher, alive = m_alive] {
        watcher->deleteLater();
        if (!*alive)
            return;
        const RecipeGateway::Result result = watcher->result();
        // Import failures are not shown: the page opens as a web page instead.
        finishLoad(std::holds_alternative<Recipe>(result) ? std::optional<Recipe>(std::get<Recipe>(result))
                                                          : std::nullopt);
    });
    // Set after connecting, so that a future which is already finished still reaches the handler.
    watcher->setFuture(RecipeGateway::shared().fetchRecipe(url));
}

QString DiscoverDetailModel::state() const
{
    if (m_isLoading)
        return QStringLiteral("loading");
    return m_recipe ? QStringLiteral("recipe") : QStringLiteral("web");
}

void DiscoverDetailModel::finishLoad(const std::optional<Recipe> &recipe)
{
    // Only the first answer counts; later calls change nothing.
    if (!m_isLoading)
        return;
    // A recipe without steps reads as no recipe; headings alone count as steps.
    if (recipe && !recipe->isInstructionsEmpty()) {
        // The recipe and its map are in place before stateChanged, which announces all the
        // properties that read them.
        m_recipe = recipe;
        makeRecipeView();
    }
    m_isLoading = false;
    emit stateChanged();
}

QList<int> DiscoverDetailModel::instructionsIndices(const QList<Recipe::Instruction> &instructions)
{
    QList<int> indices;
    int step = 0;
    for (const Recipe::Instruction &instruction : instructions) {
        // A heading, two steps, a heading and one step give 0, 1, 2, 2, 3.
        if (!instruction.isSection)
            ++step;
        indices.append(step);
    }
    return indices;
}

// Only bytes that decode become a picture; others leave no room.
QString DiscoverDetailModel::picture(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {};
    // QBuffer needs a non-const array, so it gets a copy, and the caller's bytes are what is
    // registered below.
    QByteArray data = *bytes;
    QBuffer buffer(&data);
    if (!QImageReader(&buffer).canRead())
        return {};
    // A model made for a parsed web page belongs to the QML object that made it.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine && parent())
        engine = qmlEngine(parent());
    const QString address = DiscoveredPictures::add(engine, *bytes);
    // Remembered for the destructor, which removes exactly the addresses added here.
    m_pictures.append(address);
    return address;
}

void DiscoverDetailModel::makeRecipeView()
{
    namespace Texts = L10n::Localizable::Recipe;
    // Needs m_recipe to be set, which finishLoad() does just before the call.
    const Recipe &recipe = *m_recipe;
    QStringList ingredients;
    QString ingredientsTitle;
    if (!recipe.ingredientSectionList.isEmpty()) {
        // Only the first section is shown here.
        const Recipe::IngredientSection &first = recipe.ingredientSectionList.first();
        ingredientsTitle = first.title.value_or(QString());
        for (const auto &ingredient : first.list)
            ingredients.append(QStringLiteral("- ") + ingredient.text);
    }
    QVariantList instructions;
    // One number per instruction, headings included, so both lists share the index i.
    const QList<int> numbers = instructionsIndices(recipe.instructions);
    for (qsizetype i = 0; i < recipe.instructions.size(); ++i) {
        const Recipe::Instruction &instruction = recipe.instructions.at(i);
        // A heading gets neither step title nor image, even if it carries image data.
        instructions.append(QVariantMap{{QStringLiteral("isSection"), instruction.isSection},
            {QStringLiteral("title"), instruction.isSection ? QString() : Texts::step(numbers.at(i))},
            {QStringLiteral("text"), instruction.text},
            {QStringLiteral("image"), instruction.isSection ? QString() : picture(instruction.imageData)}});
    }
    // Both are optional; a missing time becomes an empty text in the map.
    const auto prep = recipe.preparationTimeText();
    const auto cook = recipe.cookingTimeText();
    m_recipeView = QVariantMap{
        {QStringLiteral("name"), recipe.name},
        {QStringLiteral("summary"), recipe.summary.value_or(QString())},
        {QStringLiteral("servings"), recipe.yield ? Texts::numberOfServings(*recipe.yield) : QString()},
        {QStringLiteral("prepTime"), prep ? Texts::prepTime(*prep) : QString()},
        {QStringLiteral("cookTime"), cook ? Texts::cookTime(*cook) : QString()},
        {QStringLiteral("thumbnail"), picture(recipe.thumbnailData)},
        {QStringLiteral("ingredientsHeading"), Texts::ingredients()},
        {QStringLiteral("ingredientsTitle"), ingredientsTitle},
        {QStringLiteral("ingredients"), ingredients},
        {QStringLiteral("instructions"), instructions},
    };
}

/*
 * Keeps a draft of one category apart from the category being edited and turns it into a result on
 * Done. The inputs must be in place before setUp, which copies the category or the defaults into
 * the draft a single time. The setters and pick methods then change the draft and emit a signal
 * only when a value really differs, and those signals also make QML read the Done rule again. done
 * and cancel share one flag, so a sheet ends with one outcome.
 */
#include "Categories/RecipeCategoryEditView.h"

#include "Categories/CategoryValues.h"
#include "Localization/L10n.h"

#include <QPointer>

namespace Texts = L10n::Localizable::AddRecipeCategory;

RecipeCategoryEditView::RecipeCategoryEditView(QObject *parent)
    : QObject(parent), m_screenView(QStringLiteral("Add Category"), QStringLiteral("View"))
{
    // Every input of the Done rule announces a possible change of it.
    for (auto signal : {&RecipeCategoryEditView::categoryChanged, &RecipeCategoryEditView::currentCategoryListChanged,
                        &RecipeCategoryEditView::nameChanged, &RecipeCategoryEditView::selectedColorHexChanged,
                        &RecipeCategoryEditView::selectedImageChanged, &RecipeCategoryEditView::predicateChanged})
        connect(this, signal, this, &RecipeCategoryEditView::doneDisabledChanged);
}

void RecipeCategoryEditView::setCategory(const std::optional<RecipeCategory> &category)
{
    if (category == m_category)
        return;
    m_category = category;
    emit categoryChanged();
}

QVariant RecipeCategoryEditView::categoryValue() const
{
    return m_category ? CategoryValues::wrap(*m_category) : QVariant();
}

// A value that is not a category unwraps to nullopt, which puts the sheet in creating mode.
void RecipeCategoryEditView::setCategoryValue(const QVariant &value)
{
    setCategory(CategoryValues::unwrap(value));
}

void RecipeCategoryEditView::setCurrentCategoryList(const QList<RecipeCategory> &list)
{
    if (list == m_currentCategoryList)
        return;
    m_currentCategoryList = list;
    emit currentCategoryListChanged();
}

void RecipeCategoryEditView::setCurrentCategoryListValue(const QVariant &value)
{
    setCurrentCategoryList(CategoryValues::unwrapList(value));
}

void RecipeCategoryEditView::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    // Runs after m_name is stored, because the check reads the member. A handler of nameChanged
    // therefore still sees the error of the previous name.
    checkName();
}

QVariantMap RecipeCategoryEditView::selectedImageMap() const
{
    return CategoryValues::imageMap(m_selectedImage);
}

int RecipeCategoryEditView::ringedImageNumber() const
{
    switch (m_selectedImage.kind) {
    case RecipeCategory::ImageKind::Case::categoryImage:
        return int(m_selectedImage.number);
    case RecipeCategory::ImageKind::Case::emoji:
        return 0;
    case RecipeCategory::ImageKind::Case::systemImage:
        break;
    }
    // A symbol matches no cell of the grid, so nothing is ringed.
    return -1;
}

void RecipeCategoryEditView::setIsEmojiSelected(bool value)
{
    if (value == m_isEmojiSelected)
        return;
    m_isEmojiSelected = value;
    emit isEmojiSelectedChanged();
}

void RecipeCategoryEditView::setShowPredicateEditor(bool value)
{
    if (value == m_showPredicateEditor)
        return;
    m_showPredicateEditor = value;
    emit showPredicateEditorChanged();
}

void RecipeCategoryEditView::setIsNameFieldFocused(bool value)
{
    if (value == m_isNameFieldFocused)
        return;
    m_isNameFieldFocused = value;
    emit isNameFieldFocusedChanged();
}

void RecipeCategoryEditView::setPredicate(const std::optional<CategoryPredicate> &predicate)
{
    if (predicate == m_predicate)
        return;
    m_predicate = predicate;
    emit predicateChanged();
}

QVariant RecipeCategoryEditView::predicateValue() const
{
    return m_predicate ? QVariant::fromValue(*m_predicate) : QVariant();
}

void RecipeCategoryEditView::setPredicateValue(const QVariant &value)
{
    // Any other type, null included, clears the rules.
    if (value.metaType() == QMetaType::fromType<CategoryPredicate>())
        setPredicate(value.value<CategoryPredicate>());
    else
        setPredicate(std::nullopt);
}

bool RecipeCategoryEditView::showsSmartRow() const
{
    // A plain category stays plain here; a new one may become smart.
    return !m_category || m_category->smartType.has_value();
}

QString RecipeCategoryEditView::smartRowTitle() const
{
    // Follows the draft's rules and not the category, so the title switches to the edit text as
    // soon as a new category is given rules.
    return m_predicate ? Texts::EditSmartCategory::title() : Texts::CreateSmartCategory::title();
}

QString RecipeCategoryEditView::smartRowMessage() const
{
    return m_predicate ? QString() : Texts::CreateSmartCategory::message();
}

bool RecipeCategoryEditView::nameIsTakenByAnother() const
{
    // An edited category that keeps its own name passes at once, so changing just its colour is
    // not held up by the name test.
    if (m_category && m_category->name == m_name)
        return false;
    for (const RecipeCategory &other : m_currentCategoryList) {
        // The list may hold the edited category itself; it is recognised by id, as its name in the
        // draft may already differ.
        if (m_category && other.id == m_category->id)
            continue;
        // The comparison is exact and case-sensitive: "Soups" and "soups" count as two names.
        if (other.name == m_name)
            return true;
    }
    return false;
}

bool RecipeCategoryEditView::isDoneDisabled() const
{
    // Creating and editing share the name gates, so an edit can neither store an
    // empty name nor give two categories one name.
    if (m_name.isEmpty() || nameIsTakenByAnother())
        return true;
    // A new category needs nothing but a free, non-empty name, since colour and icon start with
    // defaults.
    if (!m_category)
        return false;
    const RecipeCategory &c = *m_category;
    // An edit with no difference leaves Done disabled. Changing the colour and then changing it
    // back disables it again, because the draft is compared with the original and no record of
    // changes is kept.
    return m_name == c.name && m_predicate == c.smartPredicate && m_selectedColorHex == c.colorHex
           && m_selectedImage == c.image;
}

QVariantList RecipeCategoryEditView::colors() const
{
    QVariantList list;
    for (quint64 colour : RecipeCategory::defaultColors())
        list.append(colour);
    return list;
}

void RecipeCategoryEditView::checkName()
{
    // The category's own name is never reported as a duplicate, which also keeps setUp from
    // showing an error when it fills in the name.
    if (m_category && m_category->name == m_name) {
        setError(std::nullopt);
        return;
    }
    for (const RecipeCategory &other : m_currentCategoryList) {
        if (other.name == m_name) {
            setError(Texts::Error::sameCategoryExists());
            return;
        }
    }
    setError(std::nullopt);
}

void RecipeCategoryEditView::setError(const std::optional<QString> &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

void RecipeCategoryEditView::setSelectedImage(const RecipeCategory::ImageKind &image)
{
    if (image == m_selectedImage)
        return;
    m_selectedImage = image;
    emit selectedImageChanged();
}

void RecipeCategoryEditView::setSelectedColorHex(quint64 colorHex)
{
    if (colorHex == m_selectedColorHex)
        return;
    m_selectedColorHex = colorHex;
    emit selectedColorHexChanged();
}

void RecipeCategoryEditView::setUp()
{
    // Stands before the guard so that every appearance reaches it, including the return from the
    // rules sheet.
    m_screenView.contentDidAppear();
    if (m_isSetUp)
        return;
    m_isSetUp = true;
    if (!m_category) {
        setSelectedImage(RecipeCategory::defaultCategoryImage());
        setSelectedColorHex(RecipeCategory::defaultCategoryColorHex);
        // After the sheet is on screen, so the keyboard comes up on the field.
        QPointer<RecipeCategoryEditView> self(this);
        QMetaObject::invokeMethod(
            this, [self] { if (self) self->setIsNameFieldFocused(true); }, Qt::QueuedConnection);
        return;
    }
    // The draft is filled through the setters, so QML is notified of each value that changes.
    // m_category itself stays untouched and serves as the original that isDoneDisabled compares
    // with.
    setName(m_category->name);
    setSelectedImage(m_category->image);
    setSelectedColorHex(m_category->colorHex);
    // A category without rules passes nullopt here, which leaves the draft plain.
    setPredicate(m_category->smartPredicate);
}

void RecipeCategoryEditView::pickColor(quint64 colorHex)
{
    setSelectedColorHex(colorHex);
}

void RecipeCategoryEditView::pickImage(int number)
{
    // Choosing a numbered picture also ends a pending emoji request.
    setIsEmojiSelected(false);
    setSelectedImage(RecipeCategory::ImageKind::categoryImage(number));
}

// Raises the flag alone: the icon keeps its old value until pickEmoji delivers one, so an
// abandoned request loses nothing.
void RecipeCategoryEditView::requestEmoji()
{
    setIsEmojiSelected(true);
}

void RecipeCategoryEditView::pickEmoji(const QString &emoji)
{
    setIsEmojiSelected(false);
    setSelectedImage(RecipeCategory::ImageKind::emoji(emoji));
}

void RecipeCategoryEditView::openRules()
{
    // The name field gives up focus before the rules editor is asked for.
    setIsNameFieldFocused(false);
    setShowPredicateEditor(true);
}

RecipeCategory RecipeCategoryEditView::finishedCategory() const
{
    RecipeCategory category;
    if (m_category) {
        // Starting from a copy keeps the id, the recipe count, the hidden state and whatever else
        // this sheet does not edit.
        category = *m_category;
    } else {
        // Each call for a new category creates a fresh id, so two calls give two different
        // categories; done() calls this once.
        category.id = QUuid::createUuid();
        category.numberOfRecipes = 0;
        category.isHidden = false;
    }
    category.name = m_name;
    category.colorHex = m_selectedColorHex;
    category.image = m_selectedImage;
    if (m_predicate) {
        category.smartType = RecipeCategory::defaultSmartCategoryType();
        category.smartPredicate = m_predicate;
    }
    return category;
}

void RecipeCategoryEditView::done()
{
    // One result per sheet: a second tap while it closes writes nothing more.
    if (m_finished || isDoneDisabled())
        return;
    // Set before the signals go out, so a handler that calls done() or cancel() in response finds
    // the sheet already finished. The result is sent before the request to close.
    m_finished = true;
    emit accepted(CategoryValues::wrap(finishedCategory()));
    emit dismissRequested();
}

void RecipeCategoryEditView::cancel()
{
    if (m_finished)
        return;
    // Shares the flag with done(), so a cancel after Done emits nothing, and the reverse holds
    // too.
    m_finished = true;
    emit cancelled();
    emit dismissRequested();
}

/*
 * Works out what a category icon shows and on which tile colour from four inputs: picture map,
 * colour, smart flag and width. Nothing derived is stored: each getter computes its value from the
 * inputs when read, so the values cannot drift apart. The inputs share the one signal changed,
 * which makes QML read every derived property again after a real change.
 */
#include "Categories/RecipeCategoryImageView.h"

#include "Categories/CategoryIcons.h"
#include "Categories/CategoryValues.h"
#include "Theme/HexColor.h"

#include "Symbols/SystemImageProvider.h"

RecipeCategoryImageView::RecipeCategoryImageView(QObject *parent) : QObject(parent) {}

void RecipeCategoryImageView::setSelectedImage(const QVariantMap &image)
{
    if (image == m_image)
        return;
    m_image = image;
    emit changed();
}

void RecipeCategoryImageView::setSelectedColorHex(quint64 colorHex)
{
    if (colorHex == m_colorHex)
        return;
    m_colorHex = colorHex;
    emit changed();
}

void RecipeCategoryImageView::setIsSmart(bool isSmart)
{
    if (isSmart == m_isSmart)
        return;
    m_isSmart = isSmart;
    emit changed();
}

void RecipeCategoryImageView::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit changed();
}

bool RecipeCategoryImageView::showsEmoji() const
{
    // The map is parsed on each read; an empty one, as before the first assignment, counts as the
    // default picture.
    return CategoryValues::imageFromMap(m_image).kind == RecipeCategory::ImageKind::Case::emoji;
}

QString RecipeCategoryImageView::emoji() const
{
    // Shown as it stands: an emoji is never looked up as a text key.
    return showsEmoji() ? CategoryValues::imageFromMap(m_image).text : QString();
}

QUrl RecipeCategoryImageView::imageSource() const
{
    const RecipeCategory::ImageKind image = CategoryValues::imageFromMap(m_image);
    switch (image.kind) {
    case RecipeCategory::ImageKind::Case::systemImage:
        return SystemImageProvider::url(image.text, Qt::white);
    case RecipeCategory::ImageKind::Case::categoryImage:
        return CategoryIcons::url(image.number, Qt::white);
    case RecipeCategory::ImageKind::Case::emoji:
        // An emoji is drawn as text, so it has no picture URL.
        break;
    }
    return {};
}

QColor RecipeCategoryImageView::categoryColor() const
{
    return HexColor::color(m_colorHex, 1);
}

QColor RecipeCategoryImageView::tileColor() const
{
    return showsEmoji() ? emojiTint() : categoryColor();
}

QColor RecipeCategoryImageView::emojiTint() const
{
    // 40 % of the colour over white, blended here so the tile is one opaque fill.
    const QColor colour = categoryColor();
    // Per channel, 60 % white plus 40 % colour: 0 becomes 153, 100 becomes 193 and 255 stays 255,
    // so the result stays within 153 to 255 for any colour.
    auto mix = [](int channel) { return qRound(255 * 0.6 + channel * 0.4); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

qreal RecipeCategoryImageView::contentPadding() const
{
    // Emoji and pictures have separate paddings, both taken from the same width-based metrics.
    return showsEmoji() ? metrics().emojiPadding : metrics().imagePadding;
}

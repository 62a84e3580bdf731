/*
 * Decides whether a sheet is shown, from either a flag or an item, depending on the mode. The
 * setters take in the owner's state; closing or opening from the sheet's side stores nothing here
 * and only emits edit signals, so the sheet's state changes once the owner writes the value back.
 */
#include "Sheets/FormSheetPresentation.h"

namespace {

bool holdsItem(const QVariant &item)
{
    return item.isValid() && !item.isNull();
}

} // namespace

FormSheetPresentation::FormSheetPresentation(QObject *parent)
    : QObject(parent)
{
}

void FormSheetPresentation::setIsPresented(bool presented)
{
    if (presented == m_isPresented)
        return;
    m_isPresented = presented;
    emit presentedChanged();
}

void FormSheetPresentation::setItem(const QVariant &item)
{
    // Two variants can compare equal while only one of them is null. That difference shows or
    // hides the sheet, so it still counts as a change.
    if (item == m_item && holdsItem(item) == holdsItem(m_item))
        return;
    m_item = item;
    emit presentedChanged();
}

void FormSheetPresentation::setUsesItem(bool usesItem)
{
    if (usesItem == m_usesItem)
        return;
    m_usesItem = usesItem;
    emit presentedChanged();
}

void FormSheetPresentation::setHorizontalSizeClass(SizeClass sizeClass)
{
    if (sizeClass == m_sizeClass)
        return;
    m_sizeClass = sizeClass;
    emit styleChanged();
}

bool FormSheetPresentation::shown() const
{
    return m_usesItem ? holdsItem(m_item) : m_isPresented;
}

void FormSheetPresentation::writeCard(bool presented)
{
    if (m_usesItem) {
        // With an item as the source, the card can only close: it has no item to present.
        if (presented)
            return;
        emit dismiss();
        emit itemEdited(QVariant());
        return;
    }
    if (!presented)
        emit dismiss();
    emit isPresentedEdited(presented);
}

void FormSheetPresentation::platformSheetClosed()
{
    emit dismiss();
    // Checked after dismiss, whose handler may already have cleared the owner's state; no second
    // edit is sent then.
    if (shown())
        clearOwnerState();
}

void FormSheetPresentation::clearOwnerState()
{
    if (m_usesItem)
        emit itemEdited(QVariant());
    else
        emit isPresentedEdited(false);
}

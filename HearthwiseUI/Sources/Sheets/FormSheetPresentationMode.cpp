/*
 * Ties an item to the card around it by walking up the item's parents. Reading the state and
 * dismissing search for the card afresh, while the change signal is passed on from the
 * presentation of the card that `follow` found last, at construction or when the item's own parent
 * changed.
 */
#include "Sheets/FormSheetPresentationMode.h"

#include "Sheets/FormSheetCard.h"
#include "Sheets/FormSheetPresentation.h"

#include <QQuickItem>

FormSheetPresentationMode::FormSheetPresentationMode(QObject *attachee)
    : QObject(attachee)
    , m_item(qobject_cast<QQuickItem *>(attachee))
{
    // An attachee that is not a QQuickItem leaves `m_item` null: no card is found, and `dismiss()`
    // does nothing.
    if (m_item)
        connect(m_item, &QQuickItem::parentChanged, this, &FormSheetPresentationMode::follow);
    follow();
}

FormSheetPresentationMode *FormSheetPresentationMode::qmlAttachedProperties(QObject *object)
{
    return new FormSheetPresentationMode(object);
}

FormSheetCard *FormSheetPresentationMode::card() const
{
    // Content is placed into the card through loaders and layouts, so the card
    // is found among the item's ancestors when asked, not once.
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        if (auto *card = qobject_cast<FormSheetCard *>(item))
            return card;
    }
    return nullptr;
}

bool FormSheetPresentationMode::isPresented() const
{
    const FormSheetCard *found = card();
    return found && found->presentation() && found->presentation()->shown();
}

void FormSheetPresentationMode::dismiss()
{
    FormSheetCard *found = card();
    // A sheet that is no longer shown is left alone, so a repeated call does not ask it to close
    // twice.
    if (found && found->presentation() && found->presentation()->shown())
        found->presentation()->writeCard(false);
}

void FormSheetPresentationMode::follow()
{
    FormSheetCard *found = card();
    // The old card's presentation is unhooked first, so that a card the item has left no longer
    // signals here.
    if (found != m_followed) {
        if (m_followed && m_followed->presentation())
            disconnect(m_followed->presentation(), nullptr, this, nullptr);
        m_followed = found;
        if (found && found->presentation())
            connect(found->presentation(), &FormSheetPresentation::presentedChanged, this,
                    &FormSheetPresentationMode::isPresentedChanged);
    }
    emit isPresentedChanged();
}

/*
 * Keeps a plain pointer to the presentation, which it does not own, and signals only when a
 * different one is set.
 */
#include "Sheets/FormSheetCard.h"


FormSheetCard::FormSheetCard(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void FormSheetCard::setPresentation(FormSheetPresentation *presentation)
{
    if (presentation == m_presentation)
        return;
    m_presentation = presentation;
    emit presentationChanged();
}

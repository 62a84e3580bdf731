#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "Sheets/FormSheetPresentation.h"

// The card of a form sheet: the item its content is placed in. Content reaches
// the card's presentation through `FormSheetPresentationMode`.
class FormSheetCard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(FormSheetPresentation *presentation READ presentation WRITE setPresentation NOTIFY presentationChanged)

public:
    explicit FormSheetCard(QQuickItem *parent = nullptr);

    FormSheetPresentation *presentation() const { return m_presentation; }
    void setPresentation(FormSheetPresentation *presentation);

signals:
    void presentationChanged();

private:
    FormSheetPresentation *m_presentation = nullptr;
};

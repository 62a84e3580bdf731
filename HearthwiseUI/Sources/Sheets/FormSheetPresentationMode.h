#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class FormSheetCard;
class QQuickItem;

// How content inside a form-sheet card closes it:
//
//     Button { onClicked: FormSheetPresentationMode.dismiss() }
//
// Inside a card, `isPresented` reads the card's state and `dismiss()` closes it
// (running the sheet's `onDismiss` first). Anywhere else, the platform sheet
// included, `isPresented` reads false and `dismiss()` does nothing.
class FormSheetPresentationMode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FormSheetPresentationMode is an attached property")
    QML_ATTACHED(FormSheetPresentationMode)

    Q_PROPERTY(bool isPresented READ isPresented NOTIFY isPresentedChanged)

public:
    explicit FormSheetPresentationMode(QObject *attachee);

    static FormSheetPresentationMode *qmlAttachedProperties(QObject *object);

    bool isPresented() const;
    Q_INVOKABLE void dismiss();

signals:
    void isPresentedChanged();

private:
    FormSheetCard *card() const;
    void follow();

    QPointer<QQuickItem> m_item;
    QPointer<FormSheetCard> m_followed;
};

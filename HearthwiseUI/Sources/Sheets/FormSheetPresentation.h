#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The rules of the form sheet: which presentation it takes and how the card
// closes. The owner holds the state, a flag (`isPresented`) or an item (`item`
// with `usesItem` set); the sheet writes it back through `isPresentedEdited` or
// `itemEdited`. Closing from inside the card runs `dismiss` first, so the
// owner's handler still sees the presented state; an owner that clears its own
// state closes the card without it.
class FormSheetPresentation : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isPresented READ isPresented WRITE setIsPresented NOTIFY presentedChanged)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY presentedChanged)
    Q_PROPERTY(bool usesItem READ usesItem WRITE setUsesItem NOTIFY presentedChanged)
    Q_PROPERTY(SizeClass horizontalSizeClass READ horizontalSizeClass WRITE setHorizontalSizeClass NOTIFY styleChanged)
    Q_PROPERTY(Style style READ style NOTIFY styleChanged)
    // Whether the owner's state asks for the sheet: the flag, or an item held.
    Q_PROPERTY(bool shown READ shown NOTIFY presentedChanged)

public:
    // Capitalised: QML reads only enumerators that begin with a capital letter.
    enum class SizeClass { None, Compact, Regular };
    Q_ENUM(SizeClass)
    // The card over the presenting view (regular width or none), or the
    // platform's own sheet (compact width).
    enum class Style { Card, PlatformSheet };
    Q_ENUM(Style)

    explicit FormSheetPresentation(QObject *parent = nullptr);

    bool isPresented() const { return m_isPresented; }
    void setIsPresented(bool presented);
    QVariant item() const { return m_item; }
    void setItem(const QVariant &item);
    bool usesItem() const { return m_usesItem; }
    void setUsesItem(bool usesItem);
    SizeClass horizontalSizeClass() const { return m_sizeClass; }
    void setHorizontalSizeClass(SizeClass sizeClass);

    Style style() const { return m_sizeClass == SizeClass::Compact ? Style::PlatformSheet : Style::Card; }
    bool shown() const;

    // The card's own binding written: false closes (dismiss first, then the
    // owner's state); true changes nothing in the item form.
    Q_INVOKABLE void writeCard(bool presented);
    // The platform sheet closed by its own means (a swipe, or the owner's
    // state cleared): it runs `dismiss` whatever closed it.
    Q_INVOKABLE void platformSheetClosed();

signals:
    void presentedChanged();
    void styleChanged();
    void dismiss();
    void isPresentedEdited(bool presented);
    void itemEdited(const QVariant &item);

private:
    void clearOwnerState();

    bool m_isPresented = false;
    QVariant m_item;
    bool m_usesItem = false;
    SizeClass m_sizeClass = SizeClass::None;
};

#pragma once

#include "Model/RecipeCategory.h"

#include <QLocale>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The form row that summarises the chosen categories and pushes the checklist.
// Its only rule is the summary: the chosen names in list order, joined as the
// locale joins a list ("Soups, Salads, and Desserts" in English).
class RecipeCategoryPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant selected READ selectedValue WRITE setSelectedValue NOTIFY selectedChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY selectedChanged)

public:
    explicit RecipeCategoryPicker(QObject *parent = nullptr);

    QVariant selectedValue() const { return QVariant::fromValue(m_selected); }
    void setSelectedValue(const QVariant &value);
    QString summary() const { return summary(m_selected, QLocale()); }

    static QString summary(const QList<RecipeCategory> &selected, const QLocale &locale);

signals:
    void selectedChanged();

private:
    QList<RecipeCategory> m_selected;
};

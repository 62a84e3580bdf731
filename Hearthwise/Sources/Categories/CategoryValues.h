#pragma once

#include "Model/RecipeCategory.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How categories travel through QML, which cannot build the C++ values: a
// category is an opaque value (QVariant holding a RecipeCategory) that QML only
// passes on, and a picture is a small map {kind, text, number} with kind
// "systemImage", "categoryImage" or "emoji". QML reads a category's fields
// through the singleton `CategoryValues`.
class CategoryValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CategoryValues(QObject *parent = nullptr);

    static QVariantMap imageMap(const RecipeCategory::ImageKind &image);
    // An unreadable map gives the default picture.
    static RecipeCategory::ImageKind imageFromMap(const QVariantMap &map);

    static QVariant wrap(const RecipeCategory &category) { return QVariant::fromValue(category); }
    [[nodiscard]] static std::optional<RecipeCategory> unwrap(const QVariant &value);
    static QList<RecipeCategory> unwrapList(const QVariant &value);

    Q_INVOKABLE QString name(const QVariant &category) const;
    Q_INVOKABLE QString id(const QVariant &category) const;
    Q_INVOKABLE QVariantMap image(const QVariant &category) const;
    Q_INVOKABLE quint64 colorHex(const QVariant &category) const;
    Q_INVOKABLE bool isSmart(const QVariant &category) const;
};

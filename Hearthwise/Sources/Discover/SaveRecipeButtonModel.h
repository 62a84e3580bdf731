#pragma once

#include "Model/Recipe.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class CoreDataService;

// The control that keeps a discovered recipe: Save while no stored recipe has its
// source address, then Open, a link to the stored one. It looks the address up again
// after every change of the store, whoever made it.
class SaveRecipeButtonModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The discovered recipe's source (DiscoverDetailModel.sourceUrl).
    Q_PROPERTY(QUrl sourceUrl READ sourceUrl WRITE setSourceUrl NOTIFY sourceUrlChanged)
    Q_PROPERTY(bool saved READ isSaved NOTIFY savedChanged)
    // "savoro://recipe?tab=all&recipeID=<ID>" while saved, else empty.
    Q_PROPERTY(QString openLink READ openLink NOTIFY savedChanged)

public:
    explicit SaveRecipeButtonModel(QObject *parent = nullptr);
    // For tests: the store to watch instead of the registered one.
    explicit SaveRecipeButtonModel(std::shared_ptr<CoreDataService> store, QObject *parent = nullptr);
    ~SaveRecipeButtonModel() override;

    QUrl sourceUrl() const { return m_sourceUrl; }
    void setSourceUrl(const QUrl &url);
    bool isSaved() const { return m_localRecipe.has_value(); }
    QString openLink() const;

signals:
    void sourceUrlChanged();
    void savedChanged();

private:
    void watch();
    void findLocalRecipe();

    std::shared_ptr<CoreDataService> m_store;
    QUrl m_sourceUrl;
    std::optional<QUuid> m_localRecipe;
};

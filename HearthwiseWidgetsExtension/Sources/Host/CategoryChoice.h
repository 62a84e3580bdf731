#pragma once

#include "Intent/Category.h"
#include "Intent/CategoryOptionsCollection.h"

#include <QObject>
#include <QProcess>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace Widgets {

// The widget's configure dialog: asks the intents helper (`selvane options`) which
// categories can be chosen and lets the user pick one.
class CategoryChoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit CategoryChoice(QQmlEngine &engine, QObject *parent = nullptr);
    ~CategoryChoice() override;

    // Delivers the chosen category, or nothing when the dialog was closed or the helper
    // gave no answer.
    void ask(std::function<void(const std::optional<Category> &)> chosen);

    // Each: {"title": text or empty, "categories": [{"identifier", "name", "count"}]}.
    QVariantList sections() const;
    QString title() const;
    Q_INVOKABLE void choose(const QString &identifier);
    Q_INVOKABLE void dismiss();

    // The intents helper built beside this program, else the installed one.
    static QString helperProgram();

private:
    void showDialog();
    void finish(const std::optional<Category> &category);

    QQmlEngine &m_engine;
    QProcess m_process;
    CategoryOptionsCollection m_options;
    std::function<void(const std::optional<Category> &)> m_chosen;
    std::unique_ptr<QQuickWindow> m_dialog;
};

} // namespace Widgets

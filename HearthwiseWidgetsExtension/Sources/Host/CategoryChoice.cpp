/*
 * Runs the helper program to learn which categories exist, shows them in a QML dialog and hands
 * the user's pick to a callback. ask() starts the process; its exit leads to showDialog(), and the
 * dialog answers through choose() or dismiss(). Those two and the handled errors end in finish(),
 * which hides the dialog and calls the callback.
 */
#include "CategoryChoice.h"

#include "Localization/L10n.h"
#include "Logging/ProgramLoggers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QVariantMap>

namespace Widgets {

CategoryChoice::CategoryChoice(QQmlEngine &engine, QObject *parent)
    : QObject(parent), m_engine(engine)
{
}

CategoryChoice::~CategoryChoice() = default;

QString CategoryChoice::helperProgram()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {dir + QStringLiteral("/../Selvane/selvane"), dir + QStringLiteral("/selvane")}) {
        // The first executable candidate wins: the sibling build folder, then this program's own
        // folder, and the search path last. The canonical path removes the ".." part and resolves
        // symbolic links.
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("selvane"));
}

void CategoryChoice::ask(std::function<void(const std::optional<Category> &)> chosen)
{
    // Stored before anything can fail, because finish() takes the callback from here even when the
    // helper is not found.
    m_chosen = std::move(chosen);
    const QString program = helperProgram();
    if (program.isEmpty()) {
        ProgramLoggers::widget().error("The category helper is not installed", Scrivano::Category::general);
        finish(std::nullopt);
        return;
    }
    // Each call adds a connection to the same process, so an object is meant for one ask(). Output
    // is parsed only after a normal exit with code 0; a crash or another code counts as no
    // options.
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        const std::optional<CategoryOptionsCollection> options =
            status == QProcess::NormalExit && exitCode == 0
                ? CategoryOptionsCollection::fromJson(m_process.readAllStandardOutput())
                : std::nullopt;
        if (!options) {
            ProgramLoggers::widget().error("The category helper gave no options", Scrivano::Category::general);
            finish(std::nullopt);
            return;
        }
        // The dialog reads sections as a CONSTANT property and gets no change signal, so the
        // options have to be in place before it is created.
        m_options = *options;
        showDialog();
    });
    m_process.start(program, {QStringLiteral("options")});
}

QVariantList CategoryChoice::sections() const
{
    QVariantList sections;
    for (const CategoryOptionsCollection::Section &section : m_options.sections) {
        QVariantList categories;
        for (const Category &category : section.categories)
            categories.append(QVariantMap{{QStringLiteral("identifier"), category.identifier},
                {QStringLiteral("name"), category.displayString}, {QStringLiteral("count"), category.numberOfRecipes}});
        sections.append(QVariantMap{{QStringLiteral("title"), section.title.value_or(QString())},
            {QStringLiteral("categories"), categories}});
    }
    return sections;
}

QString CategoryChoice::title() const
{
    return L10n::Localizable::Widgets::RecipeCategory::title();
}

void CategoryChoice::showDialog()
{
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/HearthwiseWidgets/qml/CategoryChoiceDialog.qml")));
    QObject *object = component.createWithInitialProperties({{QStringLiteral("choice"), QVariant::fromValue(this)}});
    // The cast gives null both when creation failed and when the root object is not a window. In
    // the second case m_dialog does not own the object, so it is deleted below.
    m_dialog.reset(qobject_cast<QQuickWindow *>(object));
    if (!m_dialog) {
        delete object;
        ProgramLoggers::widget().error("Cannot show the category choice: " + component.errorString().toStdString(),
            Scrivano::Category::ui);
        finish(std::nullopt);
        return;
    }
    m_dialog->show();
}

void CategoryChoice::choose(const QString &identifier)
{
    // The dialog passes back only the identifier, so the full category is looked up again; the
    // first match is taken, and an unknown identifier ends like a dismissal.
    for (const CategoryOptionsCollection::Section &section : m_options.sections) {
        for (const Category &category : section.categories) {
            if (category.identifier == identifier) {
                finish(category);
                return;
            }
        }
    }
    finish(std::nullopt);
}

void CategoryChoice::dismiss()
{
    finish(std::nullopt);
}

void CategoryChoice::finish(const std::optional<Category> &category)
{
    // Hidden, not destroyed, since choose() and dismiss() can be running from a handler of this
    // very dialog.
    if (m_dialog)
        m_dialog->hide();
    // The callback is emptied before it is called, so it runs at most once: a dismiss() that
    // follows choose() finds nothing to call.
    if (auto chosen = std::exchange(m_chosen, {}))
        chosen(category);
}

} // namespace Widgets

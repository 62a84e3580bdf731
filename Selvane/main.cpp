// The intents helper: answers the widget's category question as JSON on standard
// output. `selvane options` lists the choices, `selvane default` the default one,
// `selvane resolve [IDENTIFIER]` what a chosen identifier resolves to now, `selvane
// handle` and `selvane confirm` the answer to handling or confirming a selection, and
// `selvane --self-test` checks that an answer comes from the store.
#include "Intent/CategorySelectionIntentResponse.h"
#include "Intent/IntentHandler.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

void print(const QByteArray &json)
{
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A store that never settles must not leave the caller waiting for ever.
void giveUpOnAStoreThatHangs(QCoreApplication &app)
{
    QTimer::singleShot(20000, &app, [] {
        std::fputs("selvane: the store did not answer in time\n", stderr);
        QCoreApplication::exit(1);
    });
}

int usage()
{
    std::fputs("usage: selvane options | default | resolve [IDENTIFIER] | handle | confirm | --self-test\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Savoro"));
    const QStringList arguments = app.arguments();
    const QString command = arguments.value(1);
    if (command == u"default") {
        print(CategoryOptionsCollection{{{std::nullopt, {IntentHandler::defaultCategory()}}}}.json());
        return 0;
    }
    if (command == u"handle" || command == u"confirm") {
        // The handler implements neither step: the default answer is a new response.
        print(CategorySelectionIntentResponse().json());
        return 0;
    }
    if (command == u"resolve") {
        if (arguments.size() > 3)
            return usage();
        IntentHandler handler;
        const std::optional<QString> identifier =
            arguments.size() > 2 ? std::optional<QString>(arguments.at(2)) : std::nullopt;
        giveUpOnAStoreThatHangs(app);
        handler.resolveCategory(identifier, [](const std::optional<CategoryResolutionResult> &result) {
            if (!result) {
                std::fputs("selvane: the store could not be read\n", stderr);
                QCoreApplication::exit(1);
                return;
            }
            print(result->json());
            QCoreApplication::exit(0);
        });
        return app.exec();
    }
    if (command != u"options" && command != u"--self-test")
        return usage();

    const bool selfTest = command == u"--self-test";
    IntentHandler handler;
    giveUpOnAStoreThatHangs(app);
    handler.provideCategoryOptionsCollection([selfTest](const CategoryOptionsCollection &collection) {
        if (selfTest) {
            const bool sound = collection.sections.size() == 2 && !collection.sections.at(0).title
                               && collection.sections.at(1).title;
            QCoreApplication::exit(sound ? 0 : 1);
            return;
        }
        print(collection.json());
        QCoreApplication::exit(0);
    });
    return app.exec();
}

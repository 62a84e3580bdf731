/*
 * Sets up the process for the web engine; the sandbox variable and the page scheme have to be in
 * place before initialize() runs.
 */
#include "Web/WebEngineStartup.h"

#include "Web/InMemoryPageHandler.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QByteArray>
#include <QtGlobal>
#include <unistd.h>

namespace WebEngineStartup {

namespace {
bool disabledByUs = false;
} // namespace

void prepare()
{
    // A value already in the environment wins, even for root, and disabledByUs then stays false.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        disabledByUs = true;
    }
    InMemoryPageHandler::registerScheme();
    QtWebEngineQuick::initialize();
}

bool sandboxDisabled()
{
    return disabledByUs;
}

} // namespace WebEngineStartup

/*
 * Puts a counting message handler in front of the one in use and hands messages on to it. The
 * count is atomic because Qt may call a message handler from any thread.
 */
#include "QmlWarningCounter.h"

#include <QString>
#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<int> warnings{0};
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg && message.contains(u"qrc:/"))
        ++warnings;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void QmlWarningCounter::install()
{
    // Must run only once: a second installation would return countWarnings itself as the previous
    // handler, and it would then call itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(countWarnings);
        return true;
    }();
    static_cast<void>(installed);
}

int QmlWarningCounter::count()
{
    return warnings;
}

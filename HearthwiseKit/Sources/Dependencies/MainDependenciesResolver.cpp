#include "MainDependenciesResolver.h"

#include "Logging/ProgramLoggers.h"

#include <Handlers/FileLogHandler.h>
#include <Handlers/MultiLogHandler.h>

#include <cstdlib>
#include <cxxabi.h>
#include <utility>

namespace {

// The program stops right after the critical line; the day file writes on its own
// queue, so the line is pushed to disk first.
void flushLogFiles(const Scrivano::Logger &logger)
{
    const auto *multi = dynamic_cast<const Scrivano::MultiLogHandler *>(logger.handler().get());
    if (!multi)
        return;
    for (const std::shared_ptr<Scrivano::LogHandler> &handler : multi->handlers()) {
        if (auto *file = dynamic_cast<Scrivano::FileLogHandler *>(handler.get()))
            file->flush();
    }
}

} // namespace

MainDependenciesResolver &MainDependenciesResolver::instance()
{
    static MainDependenciesResolver resolver;
    return resolver;
}

void MainDependenciesResolver::setResolver(std::shared_ptr<DependencyStorage> storage)
{
    std::shared_ptr<DependencyStorage> previous;
    {
        QMutexLocker lock(&m_mutex);
        previous = std::exchange(m_storage, std::move(storage));
    }
    // Released outside the lock: the services it held may ask the resolver as they go.
}

std::shared_ptr<DependencyStorage> MainDependenciesResolver::storage() const
{
    QMutexLocker lock(&m_mutex);
    return m_storage;
}

QString MainDependenciesResolver::typeName(const char *mangledName)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                      std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangledName);
}

void MainDependenciesResolver::failToResolve(const char *mangledName)
{
    const std::string line = "Cannot resolve dependency of type " + typeName(mangledName).toStdString();
    ProgramLoggers::kit().critical(line, Scrivano::Category::general);
    flushLogFiles(ProgramLoggers::kit());
    qFatal("%s", line.c_str());
}

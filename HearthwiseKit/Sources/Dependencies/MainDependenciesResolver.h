#pragma once

#include "Dependencies/DependencyStorage.h"

#include <QString>

#include <memory>

// The process-wide resolver that Injected and InjectedObject ask. Empty until the
// program's composition root installs its storage with setResolver(). Asking for a
// type that was never registered is a set-up error: the program logs
// "Cannot resolve dependency of type <name>" at critical level and stops.
class MainDependenciesResolver
{
public:
    static MainDependenciesResolver &instance();

    void setResolver(std::shared_ptr<DependencyStorage> storage);
    std::shared_ptr<DependencyStorage> storage() const;

    template <typename T>
    std::shared_ptr<T> resolve() const
    {
        if (const std::shared_ptr<DependencyStorage> current = storage()) {
            if (std::shared_ptr<T> value = current->safe<T>())
                return value;
        }
        failToResolve(typeid(T).name());
    }

    // The readable name of a type from its mangled name.
    static QString typeName(const char *mangledName);

private:
    [[noreturn]] static void failToResolve(const char *mangledName);

    mutable QMutex m_mutex;
    std::shared_ptr<DependencyStorage> m_storage;
};

#pragma once

#include "Dependencies/MainDependenciesResolver.h"

#include <memory>

// A service found by its type: resolved on first use and kept. A type nobody
// registered stops the program (see MainDependenciesResolver).
template <typename T>
class Injected
{
public:
    explicit Injected(const MainDependenciesResolver &resolver = MainDependenciesResolver::instance())
        : m_resolver(&resolver)
    {
    }

    const std::shared_ptr<T> &get() const
    {
        if (!m_value)
            m_value = m_resolver->resolve<T>();
        return m_value;
    }
    T *operator->() const { return get().get(); }
    T &operator*() const { return *get(); }

private:
    const MainDependenciesResolver *m_resolver;
    mutable std::shared_ptr<T> m_value;
};

#pragma once

#include "Dependencies/ChangeForwarder.h"
#include "Dependencies/Injected.h"

#include <functional>

// An observable service (a QObject) found by its type for a holder: resolved on first
// use like Injected; from then on `onChange` runs on every change signal of the
// service's properties, for as long as the holder lives.
template <typename T>
class InjectedObject
{
public:
    InjectedObject(QObject *holder, std::function<void()> onChange,
                   const MainDependenciesResolver &resolver = MainDependenciesResolver::instance())
        : m_holder(holder), m_onChange(std::move(onChange)), m_service(resolver)
    {
    }

    T &wrappedValue() const
    {
        const std::shared_ptr<T> &service = m_service.get();
        if (!m_forwarder) {
            m_forwarder = new ChangeForwarder(service.get(), m_holder);
            QObject::connect(m_forwarder, &ChangeForwarder::changed, m_holder, m_onChange);
        }
        return *service;
    }
    T *operator->() const { return &wrappedValue(); }
    T &operator*() const { return wrappedValue(); }

private:
    QObject *m_holder;
    std::function<void()> m_onChange;
    Injected<T> m_service;
    mutable ChangeForwarder *m_forwarder = nullptr;
};

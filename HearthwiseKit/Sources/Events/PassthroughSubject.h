#pragma once

#include "Events/Publisher.h"

// Sends each value to the subscribers it has at that moment; nothing is replayed to
// a late subscriber. Copies share their subscribers.
template <typename T>
class PassthroughSubject
{
public:
    using Value = typename Publisher<T>::Value;

    PassthroughSubject() : m_relay(std::make_shared<SignalRelay>()) {}

    void send(const Value &value) const { m_relay->send(QVariant::fromValue(value)); }
    void send() const requires std::is_void_v<T> { m_relay->send(QVariant()); }

    Publisher<T> publisher() const { return Publisher<T>(m_relay); }

private:
    std::shared_ptr<SignalRelay> m_relay;
};

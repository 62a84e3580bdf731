#pragma once

#include "Events/Publisher.h"

#include <QMutex>

// Holds a current value; each subscriber receives it at once and then every value
// sent afterwards. Copies share the value and the subscribers. Safe to use from
// several threads.
template <typename T>
class CurrentValueSubject
{
public:
    explicit CurrentValueSubject(T initial = T()) : m_state(std::make_shared<State>(std::move(initial))) {}

    T value() const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->value;
    }

    void send(const T &value) const
    {
        {
            QMutexLocker lock(&m_state->mutex);
            m_state->value = value;
        }
        m_state->relay->send(QVariant::fromValue(value));
    }

    Publisher<T> publisher() const
    {
        std::weak_ptr<State> weak = m_state;
        return Publisher<T>(m_state->relay, [weak]() -> std::optional<T> {
            if (const auto state = weak.lock()) {
                QMutexLocker lock(&state->mutex);
                return state->value;
            }
            return std::nullopt;
        });
    }

private:
    struct State
    {
        explicit State(T initial) : value(std::move(initial)) {}
        QMutex mutex;
        T value;
        std::shared_ptr<SignalRelay> relay = std::make_shared<SignalRelay>();
    };
    std::shared_ptr<State> m_state;
};

#pragma once

#include "Events/SignalRelay.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// A stream of values of one type that never fails, built on a Qt signal. A publisher
// made by a current-value subject hands each new subscriber the current value first.
// Receivers run synchronously on the sending thread unless another connection type
// is asked for. `Publisher<void>` carries bare signals.
template <typename T>
class Publisher
{
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Current = std::function<std::optional<Value>()>;

    Publisher(std::shared_ptr<SignalRelay> relay, Current current = {})
        : m_relay(std::move(relay)), m_current(std::move(current))
    {
    }

    // Calls `receiver` with every value from now on (and first with the current one,
    // when there is one) until `context` is destroyed or the connection is broken.
    template <typename F>
    QMetaObject::Connection subscribe(const QObject *context, F receiver,
                                      Qt::ConnectionType type = Qt::DirectConnection) const
    {
        if (m_current) {
            if (const std::optional<Value> now = m_current())
                deliver(receiver, *now);
        }
        // The connection keeps the source alive until the context goes, so a derived
        // publisher lives as long as its subscribers do.
        std::shared_ptr<SignalRelay> keepAlive = context == m_relay.get() ? nullptr : m_relay;
        return QObject::connect(
            m_relay.get(), &SignalRelay::sent, context,
            [receiver, keepAlive](const QVariant &value) { deliver(receiver, unpack(value)); },
            type);
    }

    // As above for a receiver without an owner: the connection lives as long as the
    // source does, or until it is disconnected.
    template <typename F>
    QMetaObject::Connection subscribe(F receiver) const
    {
        return subscribe(m_relay.get(), std::move(receiver));
    }

    // The current value when this publisher has one (a current-value subject's).
    [[nodiscard]] std::optional<Value> current() const { return m_current ? m_current() : std::nullopt; }

    const std::shared_ptr<SignalRelay> &relay() const { return m_relay; }

    // The value a relay of this publisher carries. Every sender packs exactly a Value,
    // so no conversion is needed (nor a default constructor of the value's type).
    static const Value &unpack(const QVariant &value)
    {
        if constexpr (std::is_void_v<T>) {
            static const Value none{};
            return none;
        } else {
            Q_ASSERT(value.metaType() == QMetaType::fromType<Value>());
            return *static_cast<const Value *>(value.constData());
        }
    }

private:
    template <typename F>
    static void deliver(F &receiver, const Value &value)
    {
        if constexpr (std::is_void_v<T>)
            receiver();
        else
            receiver(value);
    }

    std::shared_ptr<SignalRelay> m_relay;
    Current m_current;
};

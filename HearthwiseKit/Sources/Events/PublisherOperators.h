#pragma once

#include "Events/Publisher.h"

#include <QList>

#include <memory>
#include <utility>

// The few stream operators the screens lean on, on top of Publisher. A derived
// publisher lives as long as someone subscribes to it (or holds it).

// The latest value of every source, as one list in the sources' order: first once
// each source has given a value, then on every later value of any of them. An empty
// list of sources gives one empty list.
template <typename T>
Publisher<QList<T>> combineLatest(const QList<Publisher<T>> &sources)
{
    struct State
    {
        QList<std::optional<T>> latest;
        [[nodiscard]] std::optional<QList<T>> combined() const
        {
            QList<T> values;
            for (const std::optional<T> &value : latest) {
                if (!value)
                    return std::nullopt;
                values.append(*value);
            }
            return values;
        }
    };
    auto relay = std::make_shared<SignalRelay>();
    auto state = std::make_shared<State>();
    state->latest.resize(sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        sources.at(i).subscribe(relay.get(), [relay = relay.get(), state, i](const T &value) {
            state->latest[i] = value;
            if (const std::optional<QList<T>> combined = state->combined())
                relay->send(QVariant::fromValue(*combined));
        });
    }
    return Publisher<QList<T>>(relay, [state, sources] { return state->combined(); });
}

// Each later value of `source` paired with the latest value of `other`; values of
// `source` that come before `other` has one are dropped.
template <typename A, typename B>
Publisher<std::pair<A, B>> withLatestFrom(const Publisher<A> &source, const Publisher<B> &other)
{
    auto relay = std::make_shared<SignalRelay>();
    auto latest = std::make_shared<std::optional<B>>();
    other.subscribe(relay.get(), [latest](const B &value) { *latest = value; });
    QObject::connect(source.relay().get(), &SignalRelay::sent, relay.get(),
                     [relay = relay.get(), latest](const QVariant &value) {
                         if (*latest)
                             relay->send(QVariant::fromValue(std::pair<A, B>(Publisher<A>::unpack(value), **latest)));
                     });
    return Publisher<std::pair<A, B>>(relay);
}

// Calls `setter` on `target` with every value (the current one first) while the
// target lives; the subscription holds no strong reference to it.
template <typename T, typename Target, typename Setter>
QMetaObject::Connection assignWeak(const Publisher<T> &publisher, Target *target, Setter setter)
{
    return publisher.subscribe(target, [target, setter](const T &value) { (target->*setter)(value); });
}

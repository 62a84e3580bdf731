#pragma once

#include "Events/PassthroughSubject.h"

// The one-way action channel of a view model: action() sends, publisher() is the
// stream of what was sent; subscribers receive it at once, on the sender's thread.
template <typename T>
class Relay
{
public:
    void action(const typename PassthroughSubject<T>::Value &value) const requires(!std::is_void_v<T>)
    {
        m_subject.send(value);
    }
    void action() const requires std::is_void_v<T> { m_subject.send(); }

    Publisher<T> publisher() const { return m_subject.publisher(); }

private:
    PassthroughSubject<T> m_subject;
};

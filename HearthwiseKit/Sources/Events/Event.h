#pragma once

#include "Events/NotificationCenter.h"
#include "Events/PassthroughSubject.h"

#include <QMetaType>
#include <QString>

// A typed event with a name. Subscribers of publisherSubject() receive every later
// post at once, on the posting thread; the same post also goes to the default
// notification centre under notificationName(), for observers that watch by name.
// Copies share their subscribers, so an event is usually one static constant:
//
//   static const Event<void> persistentContainerDidChange{"persistent container did change"};
//   persistentContainerDidChange.post();
template <typename T>
class Event
{
public:
    explicit Event(QString rawValue) : m_rawValue(std::move(rawValue)) {}

    const QString &rawValue() const { return m_rawValue; }
    const PassthroughSubject<T> &publisherSubject() const { return m_subject; }
    Publisher<T> publisher() const { return m_subject.publisher(); }

    // "Event<type>." and the name without spaces; for a valued event the value is in
    // the notification's user info under "value".
    QString notificationName() const
    {
        QString name = m_rawValue;
        name.remove(QLatin1Char(' '));
        return QStringLiteral("Event<") + valueTypeName() + QStringLiteral(">.") + name;
    }

    void post() const requires std::is_void_v<T>
    {
        m_subject.send();
        NotificationCenter::defaultCenter().post({notificationName(), nullptr, {}});
    }

    void post(const typename PassthroughSubject<T>::Value &value) const requires(!std::is_void_v<T>)
    {
        m_subject.send(value);
        NotificationCenter::defaultCenter().post(
            {notificationName(), nullptr, {{QStringLiteral("value"), QVariant::fromValue(value)}}});
    }

    bool operator==(const Event &other) const { return m_rawValue == other.m_rawValue; }

private:
    static QString valueTypeName()
    {
        if constexpr (std::is_void_v<T>)
            return QStringLiteral("void");
        else
            return QString::fromLatin1(QMetaType::fromType<T>().name());
    }

    QString m_rawValue;
    PassthroughSubject<T> m_subject;
};

/*
 * Ties one observer token of the default notification centre to this object's lifetime.
 */
#include "NotificationObserver.h"

NotificationObserver::NotificationObserver(const QString &notificationName, const void *object, QObject *queue,
                                           NotificationCenter::Block block)
    : m_token(NotificationCenter::defaultCenter().addObserver(notificationName, object, queue, std::move(block)))
{
}

NotificationObserver::~NotificationObserver()
{
    deactivate();
}

void NotificationObserver::deactivate()
{
    if (m_token)
        NotificationCenter::defaultCenter().removeObserver(*m_token);
    // Clearing the token makes a second call, such as the destructor's after an explicit
    // deactivate(), do nothing.
    m_token.reset();
}

#include "UserActivityCenter.h"

UserActivityCenter &UserActivityCenter::shared()
{
    static UserActivityCenter center;
    return center;
}

void UserActivityCenter::becomeCurrent(const AppUserActivity &activity)
{
    if (m_current == activity)
        return;
    m_current = activity;
    emit currentChanged();
}

void UserActivityCenter::resignCurrent(const AppUserActivity &activity)
{
    if (m_current != activity)
        return;
    m_current.reset();
    emit currentChanged();
}

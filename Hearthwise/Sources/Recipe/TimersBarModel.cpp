/*
 * Mirrors the timer service's list as model rows. The constructor connects to the service's change
 * signal and fills the rows once; after that, follow is the one place where rows change. It first
 * drops timers that are gone, then walks the new list and moves or inserts until both agree. The
 * remove command only asks the service and leaves the rows to follow.
 */
#include "Recipe/TimersBarModel.h"

#include "Coding/UuidText.h"
#include "Data/Analytics/AnalyticsGateway.h"
#include "Timers/TimerService.h"

TimersBarModel::TimersBarModel(QObject *parent)
    : TimersBarModel([](const QString &event, const QVariantMap &parameters) {
          AnalyticsGateway::logEvent(event, parameters);
      }, parent)
{
}

TimersBarModel::TimersBarModel(EventSink events, QObject *parent)
    : QAbstractListModel(parent)
    , m_events(std::move(events))
{
    connect(m_service.get().get(), &TimerService::cookingTimersChanged, this, &TimersBarModel::follow);
    follow();
}

void TimersBarModel::follow()
{
    const QList<CookingTimer *> next = m_service->cookingTimers();
    const int before = count();
    // Gone timers leave, from the back so the rows ahead keep their numbers.
    for (int row = int(m_timers.size()) - 1; row >= 0; --row) {
        // A timer already destroyed reads as null here, and its row leaves too.
        if (m_timers.at(row) && next.contains(m_timers.at(row).data()))
            continue;
        beginRemoveRows({}, row, row);
        m_timers.removeAt(row);
        endRemoveRows();
    }
    // The service keeps the order of addition: what is left is in order, new ones come in place.
    for (int row = 0; row < next.size(); ++row) {
        if (row < m_timers.size() && m_timers.at(row) == next.at(row))
            continue;
        // Rows before this one already match, so a hit can only lie further on. With rows A, C and
        // a new list A, B, C, B is not found and goes in at row 1, after which C matches at row 2.
        const qsizetype elsewhere = m_timers.indexOf(QPointer<CookingTimer>(next.at(row)));
        if (elsewhere > row) {
            beginMoveRows({}, int(elsewhere), int(elsewhere), {}, row);
            m_timers.move(elsewhere, row);
            endMoveRows();
            continue;
        }
        beginInsertRows({}, row, row);
        m_timers.insert(row, next.at(row));
        endInsertRows();
    }
    // Sent once after all row changes; one timer gone and one added leaves the count equal and
    // sends nothing.
    if (count() != before)
        emit countChanged();
}

int TimersBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TimersBarModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A timer can be destroyed before its row is removed, which leaves a null entry.
    CookingTimer *timer = m_timers.at(index.row());
    if (!timer)
        return {};
    switch (role) {
    case TimerRole:
        return QVariant::fromValue(timer);
    case RecipeNameRole:
        return timer->recipeName();
    case TimerIdRole:
        return UuidText::toText(timer->id());
    }
    return {};
}

QHash<int, QByteArray> TimersBarModel::roleNames() const
{
    return {{TimerRole, "timer"}, {RecipeNameRole, "recipeName"}, {TimerIdRole, "timerId"}};
}

void TimersBarModel::remove(int row)
{
    if (row < 0 || row >= m_timers.size() || !m_timers.at(row))
        return;
    // An empty sink is allowed, and calling an empty std::function would throw.
    if (m_events)
        m_events(QStringLiteral("delete_timer"), {{QStringLiteral("from"), QStringLiteral("timers_bar")}});
    m_service->remove(m_timers.at(row));
}

/*
 * Checks events, notifications, relays, subjects and the stream operators built on them. Delivery
 * is synchronous throughout: a test posts or sends and compares its counters on the next lines
 * without running an event loop. Subscriptions are bound to a context or target object, while a
 * NotificationObserver listens until it is deactivated or destroyed. An Event reaches both kinds
 * of listener, its own subscribers first and then the observers of its notification name.
 */
#include "Events/CurrentValueSubject.h"
#include "Events/Event.h"
#include "Events/NotificationObserver.h"
#include "Events/PublisherOperators.h"
#include "Events/Relay.h"

#include <QTest>

namespace {

// Target for assignWeak(). It keeps each text it is given, so a test can check the order and
// number of calls and not just the last value.
class Label : public QObject
{
    Q_OBJECT
public:
    void setText(const QString &text) { texts.append(text); }
    QStringList texts;
};

} // namespace

class EventsTest : public QObject
{
    Q_OBJECT

private slots:
    void postReachesSubscribersAndObservers();
    void valuedEventCarriesItsValue();
    void observerStopsWhenDeactivatedOrGone();
    void observerFiltersBySender();
    void relaySendsSynchronously();
    void currentValueSubjectGivesCurrentFirst();
    void combineLatestWaitsForEverySource();
    void withLatestFromDropsValuesBeforeOther();
    void assignWeakStopsWithItsTarget();
};

void EventsTest::postReachesSubscribersAndObservers()
{
    const Event<void> didChange(QStringLiteral("persistent container did change"));
    // The name joins the value type and the event's text with the blanks removed. Observers find
    // the event by this string alone.
    QCOMPARE(didChange.notificationName(), QStringLiteral("Event<void>.persistentcontainerdidchange"));
    int received = 0;
    int observed = 0;
    QObject context;
    didChange.publisher().subscribe(&context, [&] { ++received; });
    NotificationObserver observer(didChange.notificationName(), nullptr, nullptr, [&](const Notification &) {
        // On the first post this compares 1 with 0 + 1, on the second 2 with 1 + 1. A failure
        // leaves just the lambda, so observed also stays behind for the checks after the post.
        QCOMPARE(received, observed + 1); // the subject hears it first
        ++observed;
    });

    didChange.post();
    QCOMPARE(received, 1);
    QCOMPARE(observed, 1);

    // A copy shares the subscribers; a late subscriber is told nothing of the past.
    int late = 0;
    const Event<void> copy = didChange;
    copy.publisher().subscribe(&context, [&] { ++late; });
    QCOMPARE(late, 0);
    copy.post();
    QCOMPARE(received, 2);
    QCOMPARE(late, 1);
    QCOMPARE(observed, 2);
}

void EventsTest::valuedEventCarriesItsValue()
{
    const Event<QString> renamed(QStringLiteral("recipe renamed"));
    QString received;
    QVariant observed;
    QObject context;
    renamed.publisher().subscribe(&context, [&](const QString &name) { received = name; });
    // Subscribers get the typed value; observers get it as a QVariant in userInfo under "value".
    NotificationObserver observer(renamed.notificationName(), nullptr, nullptr,
                                  [&](const Notification &n) { observed = n.userInfo.value(QStringLiteral("value")); });
    renamed.post(QStringLiteral("Borscht"));
    QCOMPARE(received, QStringLiteral("Borscht"));
    QCOMPARE(observed, QVariant(QStringLiteral("Borscht")));
}

void EventsTest::observerStopsWhenDeactivatedOrGone()
{
    const QString name = QStringLiteral("Test.stop");
    int calls = 0;
    auto observer =
        std::make_unique<NotificationObserver>(name, nullptr, nullptr, [&](const Notification &) { ++calls; });
    // The steps of 1 and 10 tell from the sum who was called: 11 means both, once each.
    NotificationObserver second(name, nullptr, nullptr, [&](const Notification &) { calls += 10; });
    NotificationCenter::defaultCenter().post({name, nullptr, {}});
    QCOMPARE(calls, 11);
    // Two ways to stop: deactivate() leaves the object alive but inactive, and reset() destroys
    // the other observer. The sum staying at 11 shows that neither heard the second post.
    second.deactivate();
    QVERIFY(!second.isActive());
    observer.reset();
    NotificationCenter::defaultCenter().post({name, nullptr, {}});
    QCOMPARE(calls, 11);
}

void EventsTest::observerFiltersBySender()
{
    const QString name = QStringLiteral("Test.sender");
    int first = 0;
    int any = 0;
    // Equal values on purpose: senders are told apart by address. A comparison by value would
    // count two calls for onlyA.
    const int senderA = 0;
    const int senderB = 0;
    NotificationObserver onlyA(name, &senderA, nullptr, [&](const Notification &) { ++first; });
    // A null sender in the observer means any sender, so this one hears both posts.
    NotificationObserver all(name, nullptr, nullptr, [&](const Notification &) { ++any; });
    NotificationCenter::defaultCenter().post({name, &senderB, {}});
    NotificationCenter::defaultCenter().post({name, &senderA, {}});
    QCOMPARE(first, 1);
    QCOMPARE(any, 2);
}

void EventsTest::relaySendsSynchronously()
{
    Relay<void> tapped;
    Relay<int> chosen;
    int taps = 0;
    QList<int> choices;
    QObject context;
    tapped.publisher().subscribe(&context, [&] { ++taps; });
    chosen.publisher().subscribe(&context, [&](int value) { choices.append(value); });
    tapped.action();
    chosen.action(3);
    // The same value again is delivered again; a relay does not filter duplicates.
    chosen.action(3);
    QCOMPARE(taps, 1);
    QCOMPARE(choices, (QList<int>{3, 3}));
}

void EventsTest::currentValueSubjectGivesCurrentFirst()
{
    CurrentValueSubject<int> subject(1);
    // Replaces the 1 before anyone subscribes, so the subscriber starts with 2 and never sees 1.
    subject.send(2);
    QList<int> received;
    QObject context;
    subject.publisher().subscribe(&context, [&](int value) { received.append(value); });
    subject.send(3);
    QCOMPARE(received, (QList<int>{2, 3}));
    QCOMPARE(subject.value(), 3);
}

void EventsTest::combineLatestWaitsForEverySource()
{
    CurrentValueSubject<int> ready(1);
    PassthroughSubject<int> later;
    QList<QList<int>> received;
    QObject context;
    // Values stand in the order of the sources, not of arrival. The current 1 of ready is held
    // back until later sends 10, giving {1, 10}; then 2 gives {2, 10} with the 10 reused.
    combineLatest<int>({ready.publisher(), later.publisher()}).subscribe(&context, [&](const QList<int> &values) {
        received.append(values);
    });
    QVERIFY(received.isEmpty());
    later.send(10);
    ready.send(2);
    QCOMPARE(received, (QList<QList<int>>{{1, 10}, {2, 10}}));

    QList<QList<int>> none;
    // Without sources there is nothing to wait for, so one empty list arrives at once.
    combineLatest<int>({}).subscribe(&context, [&](const QList<int> &values) { none.append(values); });
    QCOMPARE(none, (QList<QList<int>>{{}}));
}

void EventsTest::withLatestFromDropsValuesBeforeOther()
{
    PassthroughSubject<int> taps;
    PassthroughSubject<QString> names;
    QList<std::pair<int, QString>> received;
    QObject context;
    withLatestFrom(taps.publisher(), names.publisher()).subscribe(&context, [&](const std::pair<int, QString> &pair) {
        received.append(pair);
    });
    // No name exists yet, so this tap is dropped for good and not kept until "a" arrives. The tap
    // 2 is paired with "b", the latest name.
    taps.send(1);
    names.send(QStringLiteral("a"));
    names.send(QStringLiteral("b"));
    QVERIFY(received.isEmpty()); // the other stream alone triggers nothing
    taps.send(2);
    QCOMPARE(received, (QList<std::pair<int, QString>>{{2, QStringLiteral("b")}}));
}

void EventsTest::assignWeakStopsWithItsTarget()
{
    CurrentValueSubject<QString> title(QStringLiteral("first"));
    auto label = std::make_unique<Label>();
    // Sets the current value at once, which is why "first" is among the texts before anything is
    // sent.
    assignWeak(title.publisher(), label.get(), &Label::setText);
    title.send(QStringLiteral("second"));
    QCOMPARE(label->texts, (QStringList{"first", "second"}));
    label.reset();
    title.send(QStringLiteral("third")); // no target left to call
}

QTEST_GUILESS_MAIN(EventsTest)
#include "tst_events.moc"

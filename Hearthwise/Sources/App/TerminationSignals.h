#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a session logout, Ctrl-C) as a Qt signal on the main thread, so
// that the program leaves its event loop and the work after it runs: the termination
// log line, the removal of the recipe cache, the draining of the log and analytics
// queues. Without this the default action ends the process on the spot. One at a
// time per process; the default actions come back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the handlers could not be set up (the default actions stay).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

/*
 * Moves termination signals from the handler into the event loop through a pipe: onSignal writes
 * one byte, the notifier wakes, and readPending emits received. The pipe is shared by the whole
 * process, so a second object made while the first lives stays inactive.
 */
#include "App/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may only do what is safe in a signal handler: it writes the signal's
// number into a pipe that the event loop watches.
int pipeEnds[2] = {-1, -1};
const int handled[] = {SIGTERM, SIGINT};

void onSignal(int signalNumber)
{
    const int saved = errno;
    const char number = char(signalNumber);
    (void)!::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // Non-blocking ends let the handler return even when the pipe is full, and let readPending
    // stop once it is empty.
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : handled)
        ::sigaction(signalNumber, &action, nullptr);
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The default actions return before the pipe closes, so a signal that comes in between does
    // not start a handler that writes to a closed descriptor.
    for (const int signalNumber : handled)
        std::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::readPending()
{
    char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1)
        emit received(int(number));
}

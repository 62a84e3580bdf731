/*
 * Hands out attachment loads through the event loop and lets one completion of a request through
 * to its listeners.
 */
#include "ExtensionContext.h"

#include "Logging/ProgramLoggers.h"

#include <QPointer>
#include <QTimer>

bool ItemProvider::hasItemConformingTo(const QString &typeIdentifier) const
{
    if (m_typeIdentifiers.contains(typeIdentifier))
        return true;
    return typeIdentifier == urlType && m_typeIdentifiers.contains(fileUrlType);
}

void ItemProvider::loadItem(const QString &typeIdentifier, Completion completion) const
{
    m_loader(typeIdentifier, std::move(completion));
}

// The loader ignores the type asked for. Even a delay of 0 goes through the timer, so a running
// event loop is needed for the completion.
ItemProvider ItemProvider::ready(QStringList typeIdentifiers, QVariant item, std::optional<QString> error, int delayMs)
{
    return ItemProvider(std::move(typeIdentifiers), [item, error, delayMs](const QString &, Completion completion) {
        QTimer::singleShot(delayMs, [completion, item, error] { completion(item, error); });
    });
}

void ExtensionContext::completeRequest(int returningItemCount)
{
    // Refused calls count too: after a second call completions() returns 2, though
    // requestCompleted went out once.
    ++m_completions;
    if (m_completions > 1) {
        ProgramLoggers::share().logUncategorised(Scrivano::Level::error, "The share request was already completed");
        return;
    }
    emit requestCompleted(returningItemCount);
}

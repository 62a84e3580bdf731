#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The interactions a program has donated to the system, by identifier. This desktop has
// no system that takes donations, so the record is a small file in the app group that
// stays empty unless a donor writes it; deleting reports what really happened to it.
// Deletions run off the calling thread; the completion gets the error text, if any,
// on that other thread.
namespace InteractionDonations {

using Completion = std::function<void(const std::optional<QString> &error)>;

QString filePath();
void deleteAll(Completion completion);
void deleteWithIdentifiers(const QStringList &identifiers, Completion completion);

} // namespace InteractionDonations

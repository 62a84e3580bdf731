#pragma once

#include <QDateTime>
#include <QString>

// "5 min ago", "in 2 h": the age of a date against now, with short unit names, in the
// app's language.
namespace RelativeDateText {

QString text(const QDateTime &date, const QDateTime &now);

} // namespace RelativeDateText

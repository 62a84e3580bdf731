#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <variant>

// One value bound to or read from an SQL statement. Text reaches SQL only as such a
// value, never as part of the statement's text.
using SqlValue = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

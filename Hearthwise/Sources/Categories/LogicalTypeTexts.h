#pragma once

#include <QString>
#include <QtGlobal>

// Titles of the logical types that join rules (raw values 0 not, 1 and, 2 or).
// Any other raw value reads "unknown", as it stands.
namespace LogicalTypeTexts {

QString title(quint64 rawValue);
// What the checklist's compound menu means for the ticked categories.
QString categoryPickerDescription(quint64 rawValue);

} // namespace LogicalTypeTexts

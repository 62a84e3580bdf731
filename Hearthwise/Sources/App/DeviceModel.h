#pragma once

#include <QString>

// The machine's model, for the launch log and the support mail.
namespace DeviceModel {

// The hardware identifier: SIMULATOR_MODEL_IDENTIFIER plus "(Simulator)" when that
// variable is set, else the machine field of uname(2) ("x86_64"), trimmed.
QString deviceModelIdentifier();

// The vendor's product name of this computer from the firmware tables
// (/sys/class/dmi/id/product_name), empty when the machine does not say.
QString productName();

} // namespace DeviceModel

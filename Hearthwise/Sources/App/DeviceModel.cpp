/*
 * Describes the machine from an environment variable or uname for the hardware identifier, and
 * from a firmware file for the product name.
 */
#include "App/DeviceModel.h"

#include <QFile>

#include <sys/utsname.h>

#include <cstring>

namespace DeviceModel {
namespace {

// Control characters (the zero bytes after the name among them) cut from both ends.
QString trimmedOfControls(QString text)
{
    while (!text.isEmpty() && text.front().category() == QChar::Other_Control)
        text.remove(0, 1);
    while (!text.isEmpty() && text.back().category() == QChar::Other_Control)
        text.chop(1);
    return text;
}

} // namespace

QString deviceModelIdentifier()
{
    if (qEnvironmentVariableIsSet("SIMULATOR_MODEL_IDENTIFIER"))
        return qEnvironmentVariable("SIMULATOR_MODEL_IDENTIFIER") + QStringLiteral("(Simulator)");
    struct utsname info;
    std::memset(&info, 0, sizeof info);
    (void)uname(&info);
    // The whole fixed-size field is converted, padding zeros included, and then trimmed; because
    // of the zero fill, a failed uname gives an empty text.
    return trimmedOfControls(QString::fromLatin1(info.machine, sizeof info.machine));
}

QString productName()
{
    QFile file(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 256 bytes are read, and simplified() drops the line end.
    return QString::fromUtf8(file.read(256)).simplified();
}

} // namespace DeviceModel

// A second program for the cross-process tests: writes `count` keys named
// <prefix><i> with the value i into the shared suite or the cloud store. It says
// "ready" once its store is open and starts writing when a line arrives on its
// standard input, so that both programs write at the same time.
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: keyvaluewriter shared|cloud PREFIX COUNT\n");
        return 2;
    }
    KeyValueStore &store = args.at(1) == QLatin1String("cloud")
                               ? static_cast<KeyValueStore &>(UbiquitousKeyValueStore::defaultStore())
                               : UserDefaults::shared();
    const int count = args.at(3).toInt();
    store.synchronize();
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 3;
    for (int i = 0; i < count; ++i)
        store.setInteger(args.at(2) + QString::number(i), i);
    return 0;
}

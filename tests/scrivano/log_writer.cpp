// A program that logs through a program logger and exits, for the tests that run
// several of them at once against one logs folder.
//   scrivano_log_writer <logs folder> <label> <lines> [--end-now]
// With --end-now it writes out what its queues hold and ends without exit handlers,
// as a program does that has nothing left to tear down.
#include <Core/Logger.h>
#include <Dispatch/SerialQueue.h>

#include <cstring>

#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    // Held for the life of the process and never destroyed, as the programs' own loggers
    // are: the lines still queued when main returns must reach the file all the same.
    auto *logger = new Scrivano::Logger(argv[2], std::filesystem::path(argv[1]));
    const int lines = std::atoi(argv[3]);
    for (int i = 0; i < lines; ++i)
        logger->info(std::string(argv[2]) + " line " + std::to_string(i), Scrivano::Category::app);
    if (argc == 5 && std::strcmp(argv[4], "--end-now") == 0) {
        Scrivano::SerialQueueWorker::drainAll();
        std::_Exit(0);
    }
    return 0;
}

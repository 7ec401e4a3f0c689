// A writer of another process for the atomic-write tests: writes a file larger than its own
// size limit, so that its write is stopped by SIGXFSZ halfway through.
//   atomic_write_child TARGET killed   the signal ends the process, as it ends an application
//                                      that does not ignore it
//   atomic_write_child TARGET stuck    the process stays inside its write until it is killed
#include "FileSystem.h"

#include <QString>

#include <csignal>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
constexpr rlim_t SizeLimit = 4096;

void StayForever(int)
{
    for (;;)
        pause();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const bool stuck = std::strcmp(argv[2], "stuck") == 0;
    std::signal(SIGXFSZ, stuck ? StayForever : SIG_DFL);
    const rlimit limit{SizeLimit, SizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::wstring reason;
    tolv::FileSystem::WriteFileAtomically(QString::fromUtf8(argv[1]).toStdWString(),
                                          std::string(4 * SizeLimit, 'x'), reason);
    // Only a write the limit did not stop gets here.
    return 1;
}

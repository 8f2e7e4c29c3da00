// Preloaded into a program under test (LD_PRELOAD), this kills the process with SIGKILL at the moment it
// is about to rename a file onto the name given in TERVO_KILL_BEFORE_RENAME: the new content is written,
// the old file not yet replaced. That is the worst moment for a program to die while saving, and a
// test can then check that the old file is still whole.
//
// Before dying it writes one line to standard error:
//   killed before renaming <from> (<size> bytes) onto <to>
// so that the test knows the program really got that far and how much it had written.

#include "PreloadedRename.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using tervo::test::preload::next;

bool targeted(const char* to)
{
    return tervo::test::preload::targeted("TERVO_KILL_BEFORE_RENAME", to);
}

[[noreturn]] void die(int fromDirectory, const char* from, const char* to)
{
    struct stat status = {};
    const long long size = ::fstatat(fromDirectory, from, &status, 0) == 0 ? status.st_size : -1;
    const std::string line = std::string("killed before renaming ") + from + " (" + std::to_string(size) +
                             " bytes) onto " + to + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::kill(::getpid(), SIGKILL);
    std::abort();
}

} // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept
{
    if (targeted(to))
        die(AT_FDCWD, from, to);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) noexcept
{
    if (targeted(to))
        die(fromDirectory, from, to);
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) noexcept
{
    if (targeted(to))
        die(fromDirectory, from, to);
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(fromDirectory, from, toDirectory, to, flags);
}

} // extern "C"

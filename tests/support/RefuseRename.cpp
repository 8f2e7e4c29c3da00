// Preloaded into a program under test (LD_PRELOAD), this makes every rename onto a file named as in
// TERVO_REFUSE_RENAME fail with EACCES, as the system refuses it where the old file may not be replaced.
// Nothing else can stop an administrator from replacing a file in a folder of their own, so this is how a
// test shows what a save does when the new file cannot take the old one's place, for every user.
//
// It writes one line to standard error for every rename it refuses:
//   refused renaming <from> onto <to>

#include "PreloadedRename.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

using tervo::test::preload::next;

bool targeted(const char* to)
{
    return tervo::test::preload::targeted("TERVO_REFUSE_RENAME", to);
}

int refuse(const char* from, const char* to)
{
    const std::string line = std::string("refused renaming ") + from + " onto " + to + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    errno = EACCES;
    return -1;
}

} // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept
{
    if (targeted(to))
        return refuse(from, to);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) noexcept
{
    if (targeted(to))
        return refuse(from, to);
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) noexcept
{
    if (targeted(to))
        return refuse(from, to);
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(fromDirectory, from, toDirectory, to, flags);
}

} // extern "C"

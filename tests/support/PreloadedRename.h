#pragma once

// What the preloaded rename libraries (KillBeforeRename.cpp, RefuseRename.cpp) share: which renames
// they act on, and how they reach the C library's own functions.

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace tervo::test::preload {

// Whether a rename onto to targets the file named in the environment variable (in any folder).
inline bool targeted(const char* variable, const char* to)
{
    const char* name = std::getenv(variable);
    if (!name || !*name || !to)
        return false;
    const char* slash = std::strrchr(to, '/');
    return std::strcmp(slash ? slash + 1 : to, name) == 0;
}

// The next definition of a C library function after the preloaded one.
template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace tervo::test::preload

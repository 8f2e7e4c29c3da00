#pragma once

#include <QString>
#include <QStringList>

namespace tervo::test {

// A program run with the rename killer preloaded (tests/support/KillBeforeRename.cpp).
struct KilledRun
{
    bool killed = false; // it died of SIGKILL (rather than ending by itself)
    qint64 written = -1; // the size of the new file it was about to rename, -1 if it never got there
    QString renamedFrom; // the new file's name at that moment
    QString err;         // its standard error
};

// Runs program with arguments, to be killed the moment it is about to rename a file onto a file named
// fileName (in any folder). killerLibrary is the built rename killer.
KilledRun runKilledBeforeRename(const QString& killerLibrary, const QString& program,
                                const QStringList& arguments, const QString& fileName);

// A program run with the rename refuser preloaded (tests/support/RefuseRename.cpp).
struct RefusedRenameRun
{
    bool finished = false; // it ended by itself
    int exitCode = -1;
    bool refused = false; // it tried to rename a file onto the name, and was refused
    QString err;          // its standard error
};

// Runs program with arguments; every rename onto a file named fileName (in any folder) fails.
RefusedRenameRun runWithRenameRefused(const QString& refuserLibrary, const QString& program,
                                      const QStringList& arguments, const QString& fileName);

} // namespace tervo::test

#pragma once

#include "config/TextTable.h"

#include <QString>

#include <utility>

namespace tervo {

// Where the program finds its data files: the configuration "<base>.dat", the product tables
// "<base>_tol_r.dat" and "<base>_tol_p.dat", the help folder, "logo.bmp" and "logo_en.bmp"; and where
// it writes the user's choices (the skin).
//
// Two layouts are told apart by where the configuration lies:
// - portable: the data files beside the executable, as a build tree or an unpacked folder has them.
//   The user's choices are written into that configuration file itself, as long as the folder can be
//   written to.
// - installed: the executable in <prefix>/bin and the data in <prefix>/share/tervo, found from the
//   executable's own place so that a moved prefix works. The shipped files are never written; the
//   user's choices go to <base>.dat in userConfigDirectory(), which starts as a copy of the shipped
//   configuration and is read over it.
struct DataLocation
{
    DataLocation() = default;
    DataLocation(QString directory, QString baseName, QString userFile = {})
        : directory(std::move(directory)), baseName(std::move(baseName)), userFile(std::move(userFile))
    {
    }

    QString directory; // without a trailing separator
    QString baseName;
    // The user's own configuration, read over configFile() and written instead of it; empty when the
    // user's choices go into configFile() itself.
    QString userFile;

    // The environment variable that points the program at another data folder.
    static constexpr const char* EnvironmentVariable = "TERVO_CONFIG_DIR";

    // The data folder: directoryOverride (from --config) wins over the environment variable, which
    // wins over the executable's folder when that holds the configuration, which wins over the
    // installed data folder beside it. A named or portable folder is written to when it can be;
    // otherwise, and always in the installed layout, the user's choices go to the user's file.
    static DataLocation resolve(const QString& executablePath, const QString& directoryOverride = {});

    // $XDG_CONFIG_HOME/tervo, or ~/.config/tervo when the variable is unset or not an absolute path.
    static QString userConfigDirectory();

    QString filePath(const QString& name) const;
    QString configFile() const { return filePath(baseName + QStringLiteral(".dat")); }
    QString pipeTableFile() const { return filePath(baseName + QStringLiteral("_tol_r.dat")); }
    QString sheetTableFile() const { return filePath(baseName + QStringLiteral("_tol_p.dat")); }
    QString logoFile() const { return filePath(QStringLiteral("logo.bmp")); }
    // The logo with its tagline in English.
    QString englishLogoFile() const { return filePath(QStringLiteral("logo_en.bmp")); }
    // The logo that goes with the texts of language: in English the English one where the folder has
    // it, else logoFile().
    QString logoFile(Language language) const;
    // The file the user's choices are written to.
    QString settingsFile() const { return userFile.isEmpty() ? configFile() : userFile; }
};

} // namespace tervo

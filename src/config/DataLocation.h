#pragma once

#include <QString>

namespace tervo {

// Where the program finds its data files: the configuration "<base>.dat", the product tables
// "<base>_tol_r.dat" and "<base>_tol_p.dat", the help folder and "logo.bmp". By default the folder is
// the executable's and the base name the executable's file name without extension.
struct DataLocation
{
    QString directory; // without a trailing separator
    QString baseName;

    // The environment variable that points the program at another data folder.
    static constexpr const char* EnvironmentVariable = "TERVO_CONFIG_DIR";

    // directoryOverride (from --config) wins over the environment variable, which wins over the
    // executable's folder.
    static DataLocation resolve(const QString& executablePath, const QString& directoryOverride = {});

    QString filePath(const QString& name) const;
    QString configFile() const { return filePath(baseName + QStringLiteral(".dat")); }
    QString pipeTableFile() const { return filePath(baseName + QStringLiteral("_tol_r.dat")); }
    QString sheetTableFile() const { return filePath(baseName + QStringLiteral("_tol_p.dat")); }
    QString logoFile() const { return filePath(QStringLiteral("logo.bmp")); }
};

} // namespace tervo

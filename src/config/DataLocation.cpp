#include "config/DataLocation.h"

#include "util/NumberText.h"

#include <QDir>
#include <QFileInfo>

namespace tervo {

namespace {

// Whether the program may write the configuration file in place: the folder must take the new file
// that replaces the old one, and an existing file must itself be writable.
bool writableInPlace(const QString& file)
{
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    return !info.exists() || (info.isFile() && info.isWritable());
}

} // namespace

DataLocation DataLocation::resolve(const QString& executablePath, const QString& directoryOverride)
{
    DataLocation location;
    location.baseName = TruncFileName(executablePath, true);
    const QString configName = location.baseName + QStringLiteral(".dat");
    bool installed = false;
    QString directory = directoryOverride;
    if (directory.isEmpty())
        directory = qEnvironmentVariable(EnvironmentVariable);
    if (directory.isEmpty()) {
        directory = QFileInfo(executablePath).absolutePath();
        const QString installedData =
            QDir::cleanPath(directory + QStringLiteral("/" TERVO_INSTALLED_DATA_DIR));
        if (!QFileInfo::exists(directory + u'/' + configName) &&
            QFileInfo::exists(installedData + u'/' + configName)) {
            directory = installedData;
            installed = true;
        }
    }
    location.directory = QDir::cleanPath(QDir(directory).absolutePath());
    // The shipped files of an installation belong to the package manager, even for a user who could
    // write them.
    if (installed || !writableInPlace(location.configFile()))
        location.userFile = userConfigDirectory() + u'/' + configName;
    return location;
}

QString DataLocation::userConfigDirectory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/tervo"));
}

QString DataLocation::filePath(const QString& name) const
{
    return directory + u'/' + name;
}

QString DataLocation::logoFile(Language language) const
{
    if (language == Language::English && QFileInfo::exists(englishLogoFile()))
        return englishLogoFile();
    return logoFile();
}

} // namespace tervo

#include "config/DataLocation.h"

#include "util/NumberText.h"

#include <QDir>
#include <QFileInfo>

namespace tervo {

DataLocation DataLocation::resolve(const QString& executablePath, const QString& directoryOverride)
{
    DataLocation location;
    location.baseName = TruncFileName(executablePath, true);
    QString directory = directoryOverride;
    if (directory.isEmpty())
        directory = qEnvironmentVariable(EnvironmentVariable);
    if (directory.isEmpty())
        directory = QFileInfo(executablePath).absolutePath();
    location.directory = QDir::cleanPath(QDir(directory).absolutePath());
    return location;
}

QString DataLocation::filePath(const QString& name) const
{
    return directory + u'/' + name;
}

} // namespace tervo

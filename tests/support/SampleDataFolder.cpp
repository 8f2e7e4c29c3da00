/*
 * Copies the shipped data folder into a fresh temporary folder, and lets a test read, edit and
 * delete files in that copy. The constructor copies every file before any other member can be
 * used, and location, configFile and setConfigValue all work on those copies. If a copy fails, the
 * constructor throws, so a test never runs on a folder that was only partly copied.
 */
#include "support/SampleDataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace tervo::test {

SampleDataFolder::SampleDataFolder(const QString& sourceDirectory)
{
    const QDir source(sourceDirectory);
    QDirIterator it(sourceDirectory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        // The data folder also holds the tools that draw the logo; the program never reads them.
        if (relative.startsWith(QStringLiteral("tools/")) || relative == u"CMakeLists.txt")
            continue;
        const QString to = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (!QFile::copy(from, to))
            throw std::runtime_error("cannot copy the sample data");
        // Each copy gets owner read and write and nothing more, so a test can change or remove it
        // whatever permissions the source file had.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
}

DataLocation SampleDataFolder::location() const
{
    return DataLocation{path(), QStringLiteral("tervo")};
}

QString SampleDataFolder::configFile() const
{
    return location().configFile();
}

QByteArray SampleDataFolder::configBytes() const
{
    return m_dir.read(QStringLiteral("tervo.dat"));
}

void SampleDataFolder::setConfigValue(const QString& key, const QString& value)
{
    QString text = QString::fromUtf8(configBytes());
    // MultilineOption anchors the pattern at the start of each line, and the escaped key matches
    // literally. The value part stops before CR or LF, so "key=old\r\n" becomes "key=new\r\n" and
    // keeps its line ending.
    const QRegularExpression line(QStringLiteral("^%1=[^\\r\\n]*").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    // A missing key throws instead of being appended, so a test cannot go on with a configuration
    // that lacks the line it meant to set.
    if (!text.contains(line))
        throw std::runtime_error("no such configuration key");
    text.replace(line, key + u'=' + value);
    m_dir.write(QStringLiteral("tervo.dat"), text.toUtf8());
}

void SampleDataFolder::remove(const QString& relativePath)
{
    if (!QFile::remove(m_dir.filePath(relativePath)))
        throw std::runtime_error("cannot remove a sample data file");
}

} // namespace tervo::test

#pragma once

#include "config/DataLocation.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QString>

namespace tervo::test {

// A temporary copy of the shipped data folder (configuration, product tables, logo, help pages), so
// that a test may change or write files without touching the originals.
class SampleDataFolder
{
public:
    // sourceDirectory: the data folder to copy, as the build gives it to the test binaries.
    explicit SampleDataFolder(const QString& sourceDirectory);

    QString path() const { return m_dir.path(); }
    DataLocation location() const;
    QString configFile() const;
    QByteArray configBytes() const;

    // Replaces the line of the configuration that starts with "key=" by "key=value".
    void setConfigValue(const QString& key, const QString& value);
    void remove(const QString& relativePath);

private:
    TempDir m_dir;
};

} // namespace tervo::test

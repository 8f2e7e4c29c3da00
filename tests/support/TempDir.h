#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tervo::test {

// A temporary folder for file tests, removed with the object.
class TempDir
{
public:
    TempDir();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes bytes to name inside the folder and returns the full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Whether a folder made read-only keeps the current user from creating files in it; it does not keep
// an administrator from doing so, for whom tests of read-only folders have nothing to show.
bool permissionsBind(const QString& folder);

// While it lives, no file this process writes can grow beyond 0 bytes (the file-size limit is set to 0
// and the signal that would end the process is ignored): writing a file fails for every user, an
// administrator too, for whom read-only permissions do not bind.
class FilesCannotGrow
{
public:
    FilesCannotGrow();
    ~FilesCannotGrow();
    FilesCannotGrow(const FilesCannotGrow&) = delete;
    FilesCannotGrow& operator=(const FilesCannotGrow&) = delete;

private:
    unsigned long long m_limit = 0;
    void (*m_handler)(int) = nullptr;
};

} // namespace tervo::test

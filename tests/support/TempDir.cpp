/*
 * Provides temporary folders for file tests, and two ways to make writes fail. permissionsBind
 * probes whether a read-only folder stops the current user. FilesCannotGrow drops the process's
 * file-size limit to zero for as long as it lives, and restores it afterwards.
 */
#include "support/TempDir.h"

#include <QFile>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace tervo::test {

TempDir::TempDir()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = filePath(name);
    QFile file(path);
    // A short write counts as a failure too, so a test never goes on with a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
    return path;
}

QByteArray TempDir::read(const QString& name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file");
    return file.readAll();
}

bool permissionsBind(const QString& folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    // If the probe cannot be created, the permissions hold the user back. Otherwise the probe is
    // removed, so the folder is left as it was.
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    return false;
}

FilesCannotGrow::FilesCannotGrow()
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file-size limit");
    m_limit = limit.rlim_cur;
    // SIGXFSZ is ignored before the limit drops, so a write past zero bytes fails with an error
    // instead of ending the process. The previous handler is kept for the destructor.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::signal(SIGXFSZ, m_handler);
        throw std::runtime_error("cannot set the file-size limit");
    }
}

FilesCannotGrow::~FilesCannotGrow()
{
    rlimit limit = {};
    // The limits are read again so that the hard limit stays as it is now and only the soft limit
    // goes back.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_limit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

} // namespace tervo::test

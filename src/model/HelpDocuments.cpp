#include "model/HelpDocuments.h"

#include "config/Configuration.h"
#include "config/TextTable.h"
#include "model/UserInterface.h"

#include <QDir>
#include <QFileInfo>

namespace tervo {

QString HelpDocumentPath(const Configuration& config, int number)
{
    if (number < 0 || number >= config.HelpFilePaths.size())
        return {};
    const QString& path = config.HelpFilePaths.at(number);
    if (language() == Language::English) {
        // The translations keep the configured file names in a folder of their own, so that the
        // configuration lists each document once. A document not yet translated is shown in Russian.
        const QFileInfo russian(path);
        const QString english = russian.dir().filePath(QStringLiteral("en/") + russian.fileName());
        if (QFileInfo(english).isFile())
            return english;
    }
    return QFileInfo(path).isFile() ? path : QString();
}

bool OpenHelpDocument(const Configuration& config, UserInterface& ui, int number)
{
    const QString path = HelpDocumentPath(config, number);
    return !path.isEmpty() && ui.showHelpDocument(path);
}

} // namespace tervo

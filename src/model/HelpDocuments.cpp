#include "model/HelpDocuments.h"

#include "config/Configuration.h"
#include "model/UserInterface.h"

#include <QFileInfo>

namespace tervo {

QString HelpDocumentPath(const Configuration& config, int number)
{
    if (number < 0 || number >= config.HelpFilePaths.size())
        return {};
    const QString& path = config.HelpFilePaths.at(number);
    return QFileInfo(path).isFile() ? path : QString();
}

bool OpenHelpDocument(const Configuration& config, UserInterface& ui, int number)
{
    const QString path = HelpDocumentPath(config, number);
    return !path.isEmpty() && ui.showHelpDocument(path);
}

} // namespace tervo

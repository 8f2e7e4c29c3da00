#include "model/HelpDocuments.h"

#include "config/Configuration.h"
#include "model/UserInterface.h"

#include <QFileInfo>

namespace tervo {

bool OpenHelpDocument(const Configuration& config, UserInterface& ui, int number)
{
    if (number < 0 || number >= config.HelpFilePaths.size())
        return false;
    const QString& path = config.HelpFilePaths.at(number);
    if (!QFileInfo(path).isFile())
        return false;
    return ui.showHelpDocument(path);
}

} // namespace tervo

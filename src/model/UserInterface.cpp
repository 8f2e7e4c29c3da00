/*
 * Defaults for optional calls: help text and clipboard do nothing; help documents go to
 * openDocument.
 */
#include "model/UserInterface.h"

namespace tervo {

void UserInterface::showHelpText(const QString&) {}

bool UserInterface::showHelpDocument(const QString& path)
{
    return openDocument(path);
}

void UserInterface::setClipboardText(const QString&) {}

} // namespace tervo

#pragma once

#include <QString>

namespace tervo {

class Configuration;
class UserInterface;

// Hands help document number (see helpDocumentOf; 8 the general help) to the desktop.
// False when it is not configured or its file does not exist; the caller then shows an explanation.
bool OpenHelpDocument(const Configuration& config, UserInterface& ui, int number);

} // namespace tervo

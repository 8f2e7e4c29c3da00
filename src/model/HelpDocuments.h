#pragma once

#include <QString>

namespace tervo {

class Configuration;
class UserInterface;

// Shows help document number (see helpDocumentOf; 8 the general help) in the help window. False
// when it is not configured, its file does not exist or it cannot be shown; the caller then shows an
// explanation.
bool OpenHelpDocument(const Configuration& config, UserInterface& ui, int number);

} // namespace tervo

#pragma once

#include <QString>

namespace tervo {

class Configuration;
class UserInterface;

// The file of help document number, or the empty text when it is not configured or does not exist. In
// English it is the file of the same name in the folder "en" beside the configured one, when there is
// one.
QString HelpDocumentPath(const Configuration& config, int number);

// Shows help document number (see helpDocumentOf; 8 the general help) in the help window. False
// when it is not configured, its file does not exist or it cannot be shown; the caller then shows an
// explanation.
bool OpenHelpDocument(const Configuration& config, UserInterface& ui, int number);

} // namespace tervo

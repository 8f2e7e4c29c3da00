#pragma once

namespace tervo {

class Session;

// Gives the session's windows the program's calculate handlers and its surface coefficient dialog
// (Session::windowActions). Every session whose windows calculate takes them where it is made.
void attachWindowActions(Session& session);

} // namespace tervo

#pragma once

#include <QString>

namespace tervo {

// A copy of text that stays until the program ends and whose copies are not counted: copying it costs
// no more than copying a pointer, on any thread and without touching memory that other threads
// touch. For the few texts that are loaded once and then copied again and again, such as the names
// of the configuration; equal texts share one copy. An empty text is returned as it is.
QString permanentText(const QString& text);

} // namespace tervo

#include "util/MessageSink.h"

namespace tervo {

MessageSink::~MessageSink() = default;

} // namespace tervo

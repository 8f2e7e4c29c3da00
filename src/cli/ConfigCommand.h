#pragma once

class QTextStream;

namespace tervo {

struct DataLocation;

// `tervo config`: loads the configuration and both product tables from location exactly as the
// program does and prints what was read and every error. Returns the exit code: 1 when there was an
// error, 0 otherwise.
int runConfig(const DataLocation& location, QTextStream& out);

} // namespace tervo

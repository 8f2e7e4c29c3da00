#pragma once

#include "model/DismissingUserInterface.h"

namespace tervo::fuzz {

// Swallows every message: a fuzz run would otherwise print one for each of its millions of inputs.
// Counting them lets a target check that a refused input was at least reported.
class SilentUserInterface : public DismissingUserInterface
{
public:
    void showMessage(MessageKind, const QString&) override { ++messages; }
    bool confirm(const QString&) override { return false; }
    bool openDocument(const QString&) override { return false; }

    int messages = 0;
};

} // namespace tervo::fuzz

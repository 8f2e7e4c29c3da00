#pragma once

#include "model/Units.h"

#include <QString>

#include <functional>

namespace tervo {

struct CurrentValues;
class UserInterface;

// The dialog in which the user types the conductivity of the user-defined material. Its only effect
// is UserConductivity of the CurrentValues it is given.
class ConductivityDialog
{
public:
    ConductivityDialog(UserInterface& ui, CurrentValues& values);
    ConductivityDialog(const ConductivityDialog&) = delete;
    ConductivityDialog& operator=(const ConductivityDialog&) = delete;

    // The conductivity as typed, in the units shown. Any text may be typed; it is read on confirm.
    QString conductivityText;
    // The text the dialog shows to explain the value asked for.
    QString explanation;

    // The unit of the conductivity typed: that of the units the windows show.
    QString unit() const;
    void setUnits(UnitChoice units) { m_units = units; }

    // Shows the dialog modally; returns when it has closed.
    void showModal();

    void show();
    void activate();
    void confirm(); // confirm
    void cancel();
    void closeWindow() { cancel(); }

    bool isOpen() const { return m_open; }

    std::function<void()> onChange;

private:
    void close();
    void changed();

    UserInterface& m_ui;
    CurrentValues& m_values;
    UnitChoice m_units;
    bool m_open = false;
};

} // namespace tervo

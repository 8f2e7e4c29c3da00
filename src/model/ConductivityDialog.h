#pragma once

#include <QString>

#include <functional>

namespace tervo {

class Session;

// The dialog in which the user types the conductivity of the user-defined material. Its only effect
// is UserConductivity of the session's CurrentValues.
class ConductivityDialog
{
public:
    explicit ConductivityDialog(Session& session);
    ConductivityDialog(const ConductivityDialog&) = delete;
    ConductivityDialog& operator=(const ConductivityDialog&) = delete;

    // The conductivity as typed, in the units shown. Any text may be typed; it is read on confirm.
    QString conductivityText;
    // The text the dialog shows to explain the value asked for.
    QString explanation;

    // The unit of the conductivity typed: that of the units the session shows.
    QString unit() const;

    // Shows the dialog modally; returns when it has closed.
    void showModal();

    void show();
    void activate();
    void confirm(); // confirm
    void cancel();
    void closeWindow() { cancel(); }

    bool isOpen() const { return m_open; }
    Session& session() const { return m_session; }

    std::function<void()> onChange;

private:
    void close();
    void changed();

    Session& m_session;
    bool m_open = false;
};

} // namespace tervo

#pragma once

#include "config/Configuration.h"
#include "config/ProductTables.h"
#include "model/CalculationWindow.h"
#include "model/Session.h"
#include "report/PrintDecision.h"
#include "support/FakeUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace tervo {

// A kind in a test's messages: its number, as the command line takes it.
inline std::ostream& operator<<(std::ostream& out, CalcType kind)
{
    return out << static_cast<int>(kind);
}

} // namespace tervo

namespace tervo::test {

// A program state for engine tests, built in code: a configuration with a few materials, claddings
// and media, small product tables, a session with the default CurrentValues and a recording user
// interface.
//
// Materials: 0 "Foam" (0.035 + 0.0001 t, -50..110), 1 "PE foam" (0.038 + 0.0002 t, -40..100,
// polyethylene note), 2 "Wool" (0.033 + 0.00019 t, -50..250), 3 the user-defined entry.
// Claddings: 0 no cladding (0.93), 1 "Fe" (0.44, the steel emissivity), 2 "Alu" (0.13), 3 "Zero" (0).
// Media: 0 "Water" (1000, 4180, 335, 0), 1 "Glycol" (1040, 3700, 250, -14).
// Pipe table: 18..22 mm with 9..13 mm "P22-13", 18..22 with 13..19 "P22-19"; sheet table 9..13 "S13",
// 13..19 "S19".
class CalcFixture
{
public:
    CalcFixture();

    static constexpr int Foam = 0;
    static constexpr int PeFoam = 1;
    static constexpr int Wool = 2;
    static constexpr int UserDefined = 3;

    Configuration config;
    ProductTables tables;
    FakeUserInterface ui;
    Session session;
    // The print buttons of the session's windows end here, with the fake as the report windows.
    PrintDecision printDecision;

    // A calculation window of kind, shown (its lines built from session.values).
    std::unique_ptr<CalculationWindow> open(CalcType kind);
};

// The kind's name in the names of generated test cases ("HeatLossPipe").
const char* kindTestName(CalcType kind);

// Types text into input line index, as a user editing the field does.
void type(CalculationWindow& form, int index, const QString& text);
inline void type(CalculationWindow& form, int index, const char* text)
{
    type(form, index, QString::fromUtf8(text));
}
// Types text into the input line prefilled from field, as a user editing the field does.
void type(CalculationWindow& form, double CurrentValues::*field, const QString& text);
inline void type(CalculationWindow& form, double CurrentValues::*field, const char* text)
{
    type(form, field, QString::fromUtf8(text));
}
// The text of result line index.
QString result(const CalculationWindow& form, int index);
// The text of the result line labelled label.
QString result(const CalculationWindow& form, TextId label);
// The data rows the window's calculations appended to its report, oldest first (the report's title
// and heading rows left out).
QStringList dataRows(const CalculationWindow& form);
// The texts of all result lines.
QStringList results(const CalculationWindow& form);

inline constexpr int NoMaterial = -1;
// Opens a window of kind, chooses the material (none for NoMaterial) and types texts into the other
// input lines, in line order.
std::unique_ptr<CalculationWindow> prepare(CalcFixture& fx, CalcType kind, int material,
                                           const QStringList& texts);

// Watches a line and records how many messages had been shown when it first changed, so a test can
// tell whether a message came before or after the results were written.
class WriteRecorder : public ParameterLineObserver
{
public:
    explicit WriteRecorder(const FakeUserInterface& ui) : m_ui(ui) {}
    void lineChanged(const ParameterLine&) override
    {
        if (messagesAtWrite < 0)
            messagesAtWrite = static_cast<int>(m_ui.messages.count());
    }
    int messagesAtWrite = -1;

private:
    const FakeUserInterface& m_ui;
};

// Readable failure output for texts (gtest shows a QString as code units).
std::string show(const QStringList& texts);

} // namespace tervo::test

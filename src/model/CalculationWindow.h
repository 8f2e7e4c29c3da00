#pragma once

#include "config/Configuration.h"
#include "engine/HeatTransfer.h"
#include "model/CalcType.h"
#include "model/Co2Source.h"
#include "model/KindLayouts.h"
#include "model/ParameterLine.h"
#include "model/Plot.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace tervo {

class Session;

// The calculation window of every kind: it builds the kind's input and result lines prefilled from
// CurrentValues, runs the calculation, keeps the report rows, and writes the edited inputs back when it
// closes. A view binds widgets to the lines and to the state below; everything the window asks of the
// user goes through the session's UserInterface.
class CalculationWindow final : public ParameterLineHost, public Co2Source
{
public:
    CalculationWindow(Session& session, CalcType kind);
    ~CalculationWindow() override;
    CalculationWindow(const CalculationWindow&) = delete;
    CalculationWindow& operator=(const CalculationWindow&) = delete;

    Session& session() const { return m_session; }
    CalcType kind() const override { return m_kind; }
    const KindLayout& layout() const override { return *m_layout; }

    // The window's events.
    void show();      // builds everything for the kind
    bool calculate(); // calculate; true when the calculation wrote its results
    void showHelp();
    void print();
    void close(); // writes back into CurrentValues and releases the lists

    const QString& caption() const { return m_caption; }
    bool printEnabled() const { return m_printEnabled; }

    InputLines inputLines;
    ResultLines resultLines;
    // Row 0 the kind's title, row 1 the heading row, then one data row per successful calculation
    // (the print decision dialog puts its three header rows in front when it copies).
    QStringList reportLines;
    int MediumLineIndex = -1;
    bool ReportHeaderPending = false;
    // The diagram of the last successful calculation, for the kinds that draw one; empty otherwise.
    // It is drawn only when someone looks at it, so a calculation leaves the recipe, not the curve.
    Plot plot() const { return plotSource ? plotSource() : Plot{}; }
    std::function<Plot()> plotSource;

    void MarkResultsStale() override;
    void MarkResultsCurrent();

    // The lines by what they hold, as the kind's layout places them: the input line prefilled from
    // field, the input line of a kind (the material, the h), the result line labelled label. Each raises
    // Error when the kind has no such line.
    ParameterLine& input(double CurrentValues::*field);
    const ParameterLine& input(double CurrentValues::*field) const;
    // The list line whose text is kept in text.
    ParameterLine& input(QString CurrentValues::*text);
    ParameterLine& inputOfKind(ParameterLineKind lineKind);
    ParameterLine& result(TextId label);
    const ParameterLine& result(TextId label) const override;

    // What the calculations use besides the lines. The material at index of the configuration's list
    // (the last one is the user-defined entry) raises Error for an index outside it.
    const MaterialRecord& material(int index) const;
    // How that material conducts heat: the user-defined entry as the user typed it.
    ConductivityLaw conductivityLaw(int index) const;

    // Told after the window's own state (caption, print button) changed.
    std::function<void()> onChange;

    // ParameterLineHost
    void SurfaceCoeffEdited() override;
    void MaterialChanged(ParameterLine& line) override;
    void MediumChanged(ParameterLine& line) override;
    void AlternativeChosen(ParameterLine& line) override;
    void HButtonClicked(ParameterLine& line) override;
    void Co2ButtonClicked(ParameterLine& line) override;

    // Co2Source
    QStringList& co2ReportRows() override { return reportLines; }
    void printCo2Report() override;

private:
    void buildInputLines();
    void buildResultLines();
    bool runCalculation();
    void followUp();
    void setPrintEnabled(bool enabled);
    // Tells the user why a calculation failed, as calculate() does.
    void reportFailure(const std::exception& e);
    void writeBack();

    Session& m_session;
    CalcType m_kind;
    const KindLayout* m_layout;
    QString m_caption;
    bool m_printEnabled = false;
};

} // namespace tervo

#pragma once

#include "app/CalcType.h"
#include "calc/CalcKinds.h"
#include "calc/Ucalc.h"
#include "ui/Uclasses.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tervo {

class Session;

// The calculation window of every kind: it builds the kind's input and result lines prefilled from
// CurrentValues, runs the calculation, keeps the report rows, and writes the edited inputs back when it
// closes. A view binds widgets to the lines and to the state below; everything the window asks of the
// user goes through the session's UserInterface.
class TPipeForm : public TParaLineHost
{
public:
    TPipeForm(Session& session, CalcType kind);
    ~TPipeForm() override;
    TPipeForm(const TPipeForm&) = delete;
    TPipeForm& operator=(const TPipeForm&) = delete;

    Session& session() const { return m_session; }
    CalcType kind() const { return m_kind; }
    const KindLayout& layout() const { return *m_layout; }

    // The window's events.
    void FormShow();      // builds everything for the kind
    bool Button1Click();  // calculate; true when the calculation wrote its results
    void Button2Click();  // help
    void Button3Click();  // print
    void FormClose();     // writes back into CurrentValues and releases the lists

    const QString& caption() const { return m_caption; }
    bool Button3Enabled() const { return m_printEnabled; }

    TParas ParaLines;
    TResult ResultLines;
    // Row 0 the kind's title, row 1 the heading row, then one data row per successful calculation
    // (the print decision dialog puts its three header rows in front when it copies).
    QStringList ReportLines;
    int MediumLineIndex = -1;
    bool ReportHeaderPending = false;

    void MarkResultsStale() override;
    void MarkResultsCurrent();

    // What the calculations use besides the lines.
    MaterialTable materials() const;
    double AutoSurfaceCoefficient();

    // Told after the window's own state (caption, print button) changed.
    std::function<void()> onChange;

    // TParaLineHost
    void SurfaceCoeffEdited() override;
    void MaterialChanged(TParaLine& line) override;
    void MediumChanged(TParaLine& line) override;
    void AlternativeChosen(TParaLine& line) override;
    void HButtonClicked(TParaLine& line) override;
    void Co2ButtonClicked(TParaLine& line) override;

private:
    void buildInputLines();
    void buildResultLines();
    bool runCalculation();
    void followUp();
    void setPrintEnabled(bool enabled);
    void writeBack();

    Session& m_session;
    CalcType m_kind;
    const KindLayout* m_layout;
    QString m_caption;
    bool m_printEnabled = false;
};

} // namespace tervo

#pragma once

#include "model/ReportPrinter.h"
#include "report/ReportComposer.h"

#include <QString>

#include <functional>

namespace tervo {

class ReportUserInterface;
class Session;
class CalculationWindow;

// The small dialog between a calculation and its output: the user types a project, a company and a
// remark and either prints the report (composed, then shown in the preview window) or copies the
// report rows to the clipboard. It lives for the whole run, so the three texts keep their values from
// one use to the next.
class PrintDecision final : public ReportPrinter
{
public:
    enum class Field
    {
        Project,
        Company,
        Remarks
    };

    PrintDecision(Session& session, ReportUserInterface& reportUi);
    PrintDecision(const PrintDecision&) = delete;
    PrintDecision& operator=(const PrintDecision&) = delete;

    QString projectName;
    QString companyName;
    QString remarks;

    // What the continue button does.
    enum class Action
    {
        Print,
        Copy
    };
    Action action = Action::Print;
    void choosePrint();
    void chooseCopy();

    // Off while a report is composed and previewed, so the continue button cannot start another.
    bool continueEnabled = true;

    // The next print composes the CO2 report instead of the calculation report. The CO2 dialog sets
    // it before it shows this dialog; every close clears it, so a later print from the calculation
    // window cannot compose the CO2 report by accident.
    bool Co2Report = false;

    // Shows the dialog modally for the open calculation window form; returns when it has closed.
    void showModal(CalculationWindow& form);
    // ReportPrinter: the dialog for form, composing the report asked for.
    void printReport(CalculationWindow& form, Report report) override;

    void show();
    void activate(); // every opening starts with printing chosen

    // A key typed into a field, before the field takes it: beyond the field's limit the user is
    // warned that the text may not fit the report. The key is taken all the same.
    void fieldKeyPress(Field field);
    // Types key at the end of field as the user would (the key press rule, then the key).
    void typeKey(Field field, QChar key);
    QString& text(Field field);
    static int lengthLimit(Field field);

    void proceed(); // the continue button: print or copy, then close
    void cancel();  // the close button: close without action
    void closeWindow() { cancel(); }

    bool isOpen() const { return m_open; }
    Session& session() const { return m_session; }
    CalculationWindow* form() const { return m_form; }
    // The program's name and what the dialog is for. An empty caption would have the window system
    // show the executable's name instead.
    QString caption() const;

    ReportTexts reportTexts() const { return {projectName, companyName, remarks}; }

    // Told after the dialog's state changed (a view refreshes, or ends its modal loop once closed).
    std::function<void()> onChange;

private:
    void print();
    void copy();
    void close();
    void changed();

    Session& m_session;
    ReportUserInterface& m_reportUi;
    CalculationWindow* m_form = nullptr;
    bool m_open = false;
};

} // namespace tervo

/*
 * Runs the print dialog for one calculation window and then prints or copies its report. showModal
 * keeps the form, selects printing and marks the dialog open, then hands control to the user
 * interface's loop, which calls the choose, typing, proceed and cancel methods. proceed either
 * composes a report and passes it to the preview, or puts three header rows ahead of the form's
 * report rows and copies them to the clipboard. Each state change calls onChange.
 */
#include "report/PrintDecision.h"

#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/MainLogic.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "report/ReportUserInterface.h"
#include "util/Errors.h"

#include <exception>

namespace tervo {

namespace {

// The rows the dialog puts in front of the report rows when it copies them.
constexpr int HeaderLineCount = 3;

} // namespace

PrintDecision::PrintDecision(Session& session, ReportUserInterface& reportUi)
    : m_session(session), m_reportUi(reportUi)
{
}

void PrintDecision::printReport(CalculationWindow& form, Report report)
{
    // Set before the dialog opens so that print() sees it; close() clears it again.
    Co2Report = report == Report::Co2;
    showModal(form);
}

void PrintDecision::choosePrint()
{
    action = Action::Print;
    changed();
}

void PrintDecision::chooseCopy()
{
    action = Action::Copy;
    changed();
}

void PrintDecision::showModal(CalculationWindow& form)
{
    // Kept only for the length of the loop; proceed() without a form just closes.
    m_form = &form;
    show();
    activate();
    m_open = true;
    changed();
    m_reportUi.runPrintDecisionDialog(*this);
    // The loop can end with the dialog still open; close() then clears the CO2 choice and tells
    // the view.
    if (m_open)
        close();
    m_form = nullptr;
}

void PrintDecision::show()
{
    changed();
}

void PrintDecision::activate()
{
    action = Action::Print;
    changed();
}

QString& PrintDecision::text(Field field)
{
    switch (field) {
    case Field::Project:
        return projectName;
    case Field::Company:
        return companyName;
    case Field::Remarks:
        break;
    }
    return remarks;
}

int PrintDecision::lengthLimit(Field field)
{
    return field == Field::Remarks ? 75 : 50;
}

void PrintDecision::fieldKeyPress(Field field)
{
    const int limit = lengthLimit(field);
    // The check runs before the key is appended, so with a limit of 50 the 51st character passes
    // silently and the warning starts at the 52nd.
    if (text(field).size() <= limit)
        return;
    QString message = tx(txtMsgLengthLimitFmt);
    // Only the first "%d" is replaced; a message without one is shown unchanged.
    const qsizetype placeholder = message.indexOf(QStringLiteral("%d"));
    if (placeholder >= 0)
        message.replace(placeholder, 2, QString::number(limit));
    m_session.ui.warning(message);
}

void PrintDecision::typeKey(Field field, QChar key)
{
    fieldKeyPress(field);
    text(field) += key;
    changed();
}

void PrintDecision::proceed()
{
    if (!m_form) {
        close();
        return;
    }
    if (action == Action::Print)
        print();
    else
        copy();
    close();
}

QString PrintDecision::caption() const
{
    return ProductCaption() + QStringLiteral(" \u2014 ") + tx(txtPrint);
}

void PrintDecision::print()
{
    // The view is told before composing starts, so the button stays disabled for the whole
    // preview.
    continueEnabled = false;
    changed();
    try {
        const ReportComposer report(m_session, reportTexts(), m_reportUi.reportTextMetrics());
        ReportDocument document;
        document.project = projectName;
        if (Co2Report) {
            document.title = tx(txtCo2Info);
            report.composeCo2Report(document.page, m_form);
        } else {
            document.title = m_form->caption();
            report.composeCalculationReport(document.page, m_form);
        }
        m_reportUi.showReportPreview(document);
    } catch (const std::exception& e) {
        m_session.ui.error(tx(txtErrPrint) + failureText(e));
    }
    // These run after a failure as well, so the button always comes back on.
    Co2Report = false;
    continueEnabled = true;
    changed();
}

void PrintDecision::copy()
{
    QStringList& lines = m_form->reportLines;
    if (m_form->ReportHeaderPending) {
        m_form->ReportHeaderPending = false;
    } else {
        // The rows of the previous copy are replaced, not stacked.
        for (int i = 0; i < HeaderLineCount && !lines.isEmpty(); ++i)
            lines.removeFirst();
    }
    // Each insert goes in at the front, so the rows end up as project, company, remarks, which are
    // the HeaderLineCount rows the next copy removes.
    lines.insert(0, tx(txtRemarks) + u' ' + remarks);
    lines.insert(0, tx(txtCompany) + u' ' + companyName);
    lines.insert(0, tx(txtProject) + u' ' + projectName);

    QString clipboard;
    for (const QString& line : lines)
        clipboard += line + QStringLiteral("\r\n");
    m_session.ui.setClipboardText(clipboard);
}

void PrintDecision::cancel()
{
    close();
}

void PrintDecision::close()
{
    m_open = false;
    Co2Report = false;
    changed();
}

void PrintDecision::changed()
{
    if (onChange)
        onChange();
}

} // namespace tervo

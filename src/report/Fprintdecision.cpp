/*
 * Dialog model that prints or copies a pipe form's report. Radio flags RB1 (print) and RB2 (copy)
 * hold the choice, and three text fields hold project, company and remarks. showModal binds the
 * form, resets the choice and lets the user interface run the dialog. Button1Click then carries
 * out the choice. Every state change calls onChange.
 */
#include "report/Fprintdecision.h"

#include "app/Session.h"
#include "app/UserInterface.h"
#include "config/Uresources.h"
#include "ui/Fpipessheets.h"
#include "util/Errors.h"

#include <exception>

namespace tervo {

namespace {

// The rows the dialog puts in front of the report rows when it copies them.
constexpr int HeaderLineCount = 3;

// An Error gives its own message; any other exception gives what() decoded from the local 8-bit
// encoding.
QString failureText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

TPrintDecision::TPrintDecision(Session& session) : m_session(session) {}

void TPrintDecision::chooseRB1()
{
    RB1 = true;
    RB2 = false;
    changed();
}

void TPrintDecision::chooseRB2()
{
    RB1 = false;
    RB2 = true;
    changed();
}

void TPrintDecision::showModal(TPipeForm& form)
{
    // m_form is set only while showModal runs; Button1Click without it just closes.
    m_form = &form;
    FormShow();
    FormActivate();
    m_open = true;
    changed();
    m_session.ui.runPrintDecisionDialog(*this);
    // The dialog may already have closed itself through a button; closing again here still resets
    // Co2Report.
    if (m_open)
        close();
    m_form = nullptr;
}

void TPrintDecision::FormShow()
{
    changed();
}

void TPrintDecision::FormActivate()
{
    // Each activation resets the choice to printing.
    RB1 = true;
    RB2 = false;
    changed();
}

QString& TPrintDecision::text(Field field)
{
    switch (field) {
    case Field::Project:
        return E_project;
    case Field::Company:
        return E_company;
    case Field::Remarks:
        break;
    }
    return E_remarks;
}

int TPrintDecision::lengthLimit(Field field)
{
    // Remarks allow 75 characters, project and company 50.
    return field == Field::Remarks ? 75 : 50;
}

void TPrintDecision::fieldKeyPress(Field field)
{
    const int limit = lengthLimit(field);
    // The check runs before the key is added, so with limit 50 the warning comes at 51 characters,
    // and the key is still appended.
    if (text(field).size() <= limit)
        return;
    QString message = tx(txtMsgLengthLimitFmt);
    const qsizetype placeholder = message.indexOf(QStringLiteral("%d"));
    // Only the first "%d" is replaced; without one the message is shown as it stands.
    if (placeholder >= 0)
        message.replace(placeholder, 2, QString::number(limit));
    m_session.ui.warning(message);
}

void TPrintDecision::typeKey(Field field, QChar key)
{
    fieldKeyPress(field);
    text(field) += key;
    changed();
}

void TPrintDecision::Button1Click()
{
    if (!m_form) {
        close();
        return;
    }
    if (RB1)
        print();
    else
        copy();
    close();
}

void TPrintDecision::print()
{
    Button1Enabled = false;
    changed();
    try {
        const Tf_Print report(m_session, reportTexts());
        ReportDocument document;
        document.project = E_project;
        document.fontName = m_session.config.FontName;
        // Co2Report picks the CO2 title and preview; it is cleared afterwards, so it applies to
        // one print only.
        if (Co2Report) {
            document.title = tx(txtCo2Info);
            report.Preview2Click(document.page, m_form);
        } else {
            document.title = m_form->caption();
            report.Cmd_previewClick(document.page, m_form);
        }
        m_session.ui.showReportPreview(document);
    } catch (const std::exception& e) {
        m_session.ui.error(tx(txtErrPrint) + failureText(e));
    }
    Co2Report = false;
    // Re-enabled whether the preview succeeded or failed.
    Button1Enabled = true;
    changed();
}

void TPrintDecision::copy()
{
    QStringList& lines = m_form->ReportLines;
    // On the first copy there are no header rows to drop; later copies remove the three added
    // before.
    if (m_form->ReportHeaderPending) {
        m_form->ReportHeaderPending = false;
    } else {
        // The rows of the previous copy are replaced, not stacked.
        for (int i = 0; i < HeaderLineCount && !lines.isEmpty(); ++i)
            lines.removeFirst();
    }
    // Inserted at the front in reverse, so the rows read project, company, remarks.
    lines.insert(0, tx(txtRemarks) + u' ' + E_remarks);
    lines.insert(0, tx(txtCompany) + u' ' + E_company);
    lines.insert(0, tx(txtProject) + u' ' + E_project);

    QString clipboard;
    for (const QString& line : lines)
        clipboard += line + QStringLiteral("\r\n");
    m_session.ui.setClipboardText(clipboard);
}

void TPrintDecision::Button2Click()
{
    close();
}

void TPrintDecision::close()
{
    m_open = false;
    Co2Report = false;
    changed();
}

void TPrintDecision::changed()
{
    if (onChange)
        onChange();
}

} // namespace tervo

/*
 * Drives the print decision dialog through a fake user interface: a test sets a script that plays
 * the user while the dialog is open, then opens the dialog from a calculation window or from the
 * CO2 dialog. After the script returns the dialog is closed, and the tests inspect what it left
 * behind: previews, clipboard texts, messages, the window's report rows and the dialog's own
 * fields. Printing composes a report into a preview; copying puts three header lines ahead of the
 * window's report rows and places all rows on the clipboard. The tests also cover the per-field
 * length warnings and the switch that selects the CO2 report.
 */
#include "report/PrintDecision.h"

#include "config/TextTable.h"
#include "model/Co2Dialog.h"
#include "model/Session.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tervo {
namespace {

using test::ReportFixture;
using test::textAt;
using Field = PrintDecision::Field;
using MessageKind = UserInterface::MessageKind;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

class PrintDecisionTest : public ReportFixture, public ::testing::Test
{
protected:
    PrintDecision& dialog() { return printDecision; }

    std::unique_ptr<CalculationWindow> calculatedHeatLoss()
    {
        auto form = open(ctHeatLossPipe);
        form->inputLines[5].chooseMaterial(Foam);
        test::type(*form, 1, "80");
        EXPECT_TRUE(form->calculate());
        return form;
    }

    // Opens the dialog from the calculation window's print button with script playing the user.
    void print(CalculationWindow& form, std::function<void(PrintDecision&)> script)
    {
        // The fake interface runs this script when the dialog opens; the checks after form.print()
        // already see the dialog closed.
        ui.printDecisionScript = std::move(script);
        form.print();
    }

    void copyWith(CalculationWindow& form, const char* project, const char* company, const char* remarks)
    {
        // Captures by reference; the script runs inside print(), while the arguments are still
        // alive.
        print(form, [&](PrintDecision& d) {
            d.projectName = u8(project);
            d.companyName = u8(company);
            d.remarks = u8(remarks);
            d.chooseCopy();
            d.proceed();
        });
    }

    // Joins the lines as the clipboard should hold them: each is followed by CR LF, the last one
    // too, so three lines give three CR LF pairs.
    static QString clipboardOf(const QStringList& lines)
    {
        QString text;
        for (const QString& line : lines)
            text += line + u8("\r\n");
        return text;
    }
};

TEST_F(PrintDecisionTest, PrintButtonOpensTheDialogForTheWindow)
{
    auto form = calculatedHeatLoss();
    bool seen = false;
    // The script neither proceeds nor cancels; this produces no preview and no clipboard text, and
    // afterwards the dialog no longer refers to the window.
    print(*form, [&](PrintDecision& d) {
        seen = true;
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.form(), form.get());
        EXPECT_EQ(d.action, PrintDecision::Action::Print);
        EXPECT_EQ(d.caption(), u8("Tervo 2.0 — Печать"));
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(ui.printDecisionDialogs, 1);
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_EQ(dialog().form(), nullptr);
    EXPECT_TRUE(ui.previews.empty());
    EXPECT_TRUE(ui.clipboardTexts.isEmpty());
}

TEST_F(PrintDecisionTest, EveryOpeningStartsWithPrintingChosen)
{
    auto form = calculatedHeatLoss();
    // Copy is chosen and then cancelled; the next opening must still start on Print.
    print(*form, [](PrintDecision& d) {
        d.chooseCopy();
        EXPECT_EQ(d.action, PrintDecision::Action::Copy);
        d.cancel();
    });
    bool printChosen = false;
    print(*form, [&](PrintDecision& d) { printChosen = d.action == PrintDecision::Action::Print; });
    EXPECT_TRUE(printChosen);
    EXPECT_TRUE(ui.clipboardTexts.isEmpty());
}

TEST_F(PrintDecisionTest, TextsAreKeptForTheWholeRun)
{
    auto form = calculatedHeatLoss();
    // One key per field, then cancel; the texts must survive the cancel, the closing of the window
    // and the opening of another kind of window.
    print(*form, [](PrintDecision& d) {
        d.typeKey(Field::Project, u'P');
        d.typeKey(Field::Company, u'C');
        d.typeKey(Field::Remarks, u'R');
        d.cancel();
    });
    form->close();
    auto next = open(ctSurfaceTempPipe);
    QStringList seen;
    print(*next, [&](PrintDecision& d) { seen = {d.projectName, d.companyName, d.remarks}; });
    EXPECT_EQ(seen, (QStringList{u8("P"), u8("C"), u8("R")}));
}

struct LengthCase
{
    const char* name;
    Field field;
    int limit;
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintDecisionLength : public PrintDecisionTest, public ::testing::WithParamInterface<LengthCase>
{
};

TEST_P(PrintDecisionLength, WarnsOnlyBeyondTheLimitAndTakesTheKey)
{
    // The length rule is exercised on the dialog directly, without opening it from a window.
    PrintDecision& d = dialog();
    const Field field = GetParam().field;
    const int limit = GetParam().limit;
    EXPECT_EQ(PrintDecision::lengthLimit(field), limit);
    // Up to the limit plus one character nothing is said: the rule looks at the text before the key.
    for (int i = 0; i < limit + 1; ++i)
        d.typeKey(field, u'x');
    // For the limit 50, the 51st key sees 50 characters before it, which is not beyond the limit,
    // so 51 characters stand without a message.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(d.text(field).size(), limit + 1);

    // The text before this key has limit + 1 characters, which is beyond the limit: a warning is
    // shown, and the key is still added.
    d.typeKey(field, u'y');
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    // The expected message is the format text with its %d replaced by the field's limit.
    QString expected = tx(txtMsgLengthLimitFmt);
    expected.replace(u8("%d"), QString::number(limit));
    EXPECT_EQ(ui.messages[0].text, expected);
    EXPECT_TRUE(ui.messages[0].text.contains(QString::number(limit)));
    EXPECT_FALSE(ui.messages[0].text.contains(u8("%d")));
    EXPECT_EQ(d.text(field).size(), limit + 2);
    EXPECT_TRUE(d.text(field).endsWith(u'y'));

    // Each further key beyond the limit warns again.
    d.typeKey(field, u'z');
    EXPECT_EQ(ui.messages.size(), 2);
}

// The project and company fields allow 50 characters, the remarks 75.
INSTANTIATE_TEST_SUITE_P(Fields, PrintDecisionLength,
                         ::testing::Values(LengthCase{"Project", Field::Project, 50},
                                           LengthCase{"Company", Field::Company, 50},
                                           LengthCase{"Remarks", Field::Remarks, 75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintDecisionTest, OtherFieldsAreNotLimitedByTheLongOne)
{
    PrintDecision& d = dialog();
    // 60 remarks characters are within the remarks' own limit of 75 but beyond the project's 50;
    // they must not cause a warning.
    d.remarks = QString(60, u'r');
    d.fieldKeyPress(Field::Remarks);
    d.projectName = QString(50, u'p');
    // fieldKeyPress checks the field's current text without adding a key: 50 project characters
    // are still within the limit, and 51 are beyond it.
    d.fieldKeyPress(Field::Project);
    EXPECT_TRUE(ui.messages.isEmpty());
    d.projectName += u'p';
    d.fieldKeyPress(Field::Project);
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(PrintDecisionTest, CopyPutsThreeHeaderLinesInFront)
{
    auto form = calculatedHeatLoss();
    const QStringList rows = form->reportLines;
    // The calculation leaves three report rows and a pending header; copying must put the header
    // in front and clear the flag.
    ASSERT_EQ(rows.size(), 3);
    ASSERT_TRUE(form->ReportHeaderPending);
    copyWith(*form, "Котельная", "ООО Тепло", "срочно");

    const QStringList expected =
        QStringList{tx(txtProject) + u8(" Котельная"), tx(txtCompany) + u8(" ООО Тепло"),
                    tx(txtRemarks) + u8(" срочно")} +
        rows;
    EXPECT_EQ(form->reportLines, expected);
    EXPECT_FALSE(form->ReportHeaderPending);
    ASSERT_EQ(ui.clipboardTexts.size(), 1);
    EXPECT_EQ(ui.clipboardTexts[0], clipboardOf(expected));
    // Every line ends with CR LF, the last one too, and no line has a bare line feed.
    EXPECT_TRUE(ui.clipboardTexts[0].endsWith(u8("\t\r\n")));
    // With six lines there are six CR LF pairs and six line feeds in all, so every line feed
    // belongs to a CR LF.
    EXPECT_EQ(ui.clipboardTexts[0].count(u8("\r\n")), expected.size());
    EXPECT_EQ(ui.clipboardTexts[0].count(u'\n'), expected.size());
    EXPECT_TRUE(ui.previews.empty());
    EXPECT_FALSE(dialog().isOpen());
}

TEST_F(PrintDecisionTest, SecondCopyReplacesTheHeaderLines)
{
    auto form = calculatedHeatLoss();
    const QStringList rows = form->reportLines;
    copyWith(*form, "A", "B", "C");
    // A second copy with an empty company and remarks replaces the three header lines instead of
    // adding three more; each empty text leaves its caption and a space.
    copyWith(*form, "Новый проект", "", "");

    const QStringList expected = QStringList{tx(txtProject) + u8(" Новый проект"), tx(txtCompany) + u8(" "),
                                             tx(txtRemarks) + u8(" ")} +
                                 rows;
    EXPECT_EQ(form->reportLines, expected);
    ASSERT_EQ(ui.clipboardTexts.size(), 2);
    EXPECT_EQ(ui.clipboardTexts[1], clipboardOf(expected));
    // The project caption appears once on the clipboard, so the old header is gone.
    EXPECT_EQ(ui.clipboardTexts[1].count(tx(txtProject)), 1);
}

TEST_F(PrintDecisionTest, CopyAfterAnotherCalculationKeepsOneHeader)
{
    auto form = calculatedHeatLoss();
    copyWith(*form, "A", "B", "C");
    // Typing 90 and recalculating rebuilds the report rows; the next copy must still put exactly
    // one header in front.
    test::type(*form, 1, "90");
    ASSERT_TRUE(form->calculate());
    copyWith(*form, "A2", "B2", "C2");
    // The three header lines come first and the new calculation's title follows at index 3.
    ASSERT_EQ(form->reportLines.size(), 3 + 2 + 2);
    EXPECT_EQ(form->reportLines[0], tx(txtProject) + u8(" A2"));
    EXPECT_EQ(form->reportLines[3], tx(txtTitleHeatLossPipe));
}

TEST_F(PrintDecisionTest, CopyWithEmptyFieldsStillAddsTheCaptions)
{
    auto form = calculatedHeatLoss();
    copyWith(*form, "", "", "");
    EXPECT_EQ(form->reportLines.mid(0, 3),
              (QStringList{tx(txtProject) + u' ', tx(txtCompany) + u' ', tx(txtRemarks) + u' '}));
}

TEST_F(PrintDecisionTest, PrintComposesTheCalculationReportIntoThePreview)
{
    auto form = calculatedHeatLoss();
    bool disabledWhilePrinting = false;
    // Records whether Continue was disabled at any change during printing; the hook is removed
    // right after, so later changes are not recorded.
    dialog().onChange = [&] {
        if (!dialog().continueEnabled)
            disabledWhilePrinting = true;
    };
    print(*form, [](PrintDecision& d) {
        d.projectName = u8("Котельная");
        d.proceed();
    });
    dialog().onChange = {};
    EXPECT_TRUE(disabledWhilePrinting);
    EXPECT_TRUE(dialog().continueEnabled);
    EXPECT_FALSE(dialog().isOpen());
    ASSERT_EQ(ui.previews.size(), 1u);
    const ReportDocument& report = ui.previews[0];
    EXPECT_TRUE(report.page.isComplete());
    EXPECT_EQ(report.title, tx(txtTitleHeatLossPipe));
    EXPECT_EQ(report.project, u8("Котельная"));
    // The project text stands at (142, 249) and the first input row's description at (43, 389);
    // nothing stands at (104, 148), where the CO2 report puts its heading.
    EXPECT_EQ(textAt(report.page, 142, 249)->text, u8("Котельная"));
    EXPECT_EQ(textAt(report.page, 43, 389)->text, tx(txtAmbientTemp));
    EXPECT_FALSE(textAt(report.page, 104, 148));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.clipboardTexts.isEmpty());
    // Printing leaves the report rows as they were.
    EXPECT_TRUE(form->ReportHeaderPending);
    EXPECT_EQ(form->reportLines.size(), 3);
}

TEST_F(PrintDecisionTest, DrawingFailureShowsThePrintErrorAndNoPreview)
{
    auto form = calculatedHeatLoss();
    // With the dialog flag set, cladding choice 7 lies outside the cladding list, so composing the
    // report throws.
    session.SurfaceCoeffFromDialog = true;
    session.CladdingChoice = 7;
    print(*form, [](PrintDecision& d) { d.proceed(); });
    EXPECT_TRUE(ui.previews.empty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    // The message is the print error text followed directly by the failure's own message.
    EXPECT_EQ(ui.messages[0].text, tx(txtErrPrint) + u8("List index out of bounds (7)"));
    // Continue is enabled again even though printing failed.
    EXPECT_TRUE(dialog().continueEnabled);
    EXPECT_FALSE(dialog().isOpen());
}

// Prints from the CO2 dialog of form, with script playing the user in the print decision dialog.
void printFromCo2(test::FakeUserInterface& ui, Session& session, CalculationWindow& form,
                  std::function<void(PrintDecision&)> script)
{
    // The ASSERT_TRUE inside the lambda stops only the lambda if printing is disabled; the test
    // then fails on it.
    ui.printDecisionScript = std::move(script);
    ui.co2Script = [](Co2Dialog& co2) {
        ASSERT_TRUE(co2.printEnabled);
        co2.print();
    };
    session.co2.showModal(form);
}

TEST_F(PrintDecisionTest, Co2DialogPrintsTheCo2ReportOnce)
{
    auto form = calculatedHeatLoss();
    bool switchSet = false;
    printFromCo2(ui, session, *form, [&](PrintDecision& d) {
        // Co2Report is set while the dialog is open and cleared once the dialog closes.
        switchSet = d.Co2Report;
        EXPECT_EQ(d.form(), form.get());
        d.proceed();
    });
    EXPECT_TRUE(switchSet);
    EXPECT_FALSE(dialog().Co2Report);
    ASSERT_EQ(ui.previews.size(), 1u);
    EXPECT_EQ(ui.previews[0].title, tx(txtCo2Info));
    // The CO2 report has its heading at (104, 148) and the heating days value at (458, 401),
    // copied from the dialog's field.
    EXPECT_EQ(textAt(ui.previews[0].page, 104, 148)->text, tx(txtCo2Info));
    EXPECT_EQ(textAt(ui.previews[0].page, 458, 401)->text, session.co2.heatingDaysEdit.text());

    // The next print from the calculation window composes the calculation report.
    print(*form, [](PrintDecision& d) { d.proceed(); });
    ASSERT_EQ(ui.previews.size(), 2u);
    EXPECT_EQ(ui.previews[1].title, tx(txtTitleHeatLossPipe));
    EXPECT_FALSE(textAt(ui.previews[1].page, 104, 148));
    // The calculation report has no CO2 heading, but it does have the first input row at (43,
    // 389).
    EXPECT_TRUE(textAt(ui.previews[1].page, 43, 389));
}

struct LeaveCase
{
    const char* name;
    // What the script does in the dialog before the dialog closes.
    std::function<void(PrintDecision&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintDecisionLeave : public PrintDecisionTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// However the dialog is left after the CO2 dialog opened it, a later print from the calculation window
// composes the calculation report.
TEST_P(PrintDecisionLeave, ClearsTheCo2Switch)
{
    auto form = calculatedHeatLoss();
    printFromCo2(ui, session, *form, GetParam().leave);
    // Cleared right after the dialog closes, whichever way it was left.
    EXPECT_FALSE(dialog().Co2Report);
    print(*form, [](PrintDecision& d) {
        EXPECT_FALSE(d.Co2Report);
        d.proceed();
    });
    ASSERT_FALSE(ui.previews.empty());
    EXPECT_EQ(ui.previews.back().title, tx(txtTitleHeatLossPipe));
}

// Four ways out: the close button, the window's close box, a script that does nothing so the
// dialog is closed around it, and a completed copy.
INSTANTIATE_TEST_SUITE_P(Ways, PrintDecisionLeave,
                         ::testing::Values(LeaveCase{"CloseButton", [](PrintDecision& d) { d.cancel(); }},
                                           LeaveCase{"CloseBox", [](PrintDecision& d) { d.closeWindow(); }},
                                           LeaveCase{"LeftOpenByTheWindow", [](PrintDecision&) {}},
                                           LeaveCase{"Copy",
                                                     [](PrintDecision& d) {
                                                         d.chooseCopy();
                                                         d.proceed();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo

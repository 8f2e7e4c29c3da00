/*
 * Tests that drive the surface-coefficient, thermal-conductivity and CO2 modal dialogs, and the
 * numeric edit widget, with simulated keys, clicks and focus events. They check what each dialog
 * shows and what it writes back into the session. A test queues a script with whenShown before the
 * call that runs the dialog's exec. The zero-delay timer then fires inside the dialog's event
 * loop, runs the script and closes whatever is still open, so the blocking call returns.
 * GuiFixture routes the model's dialog requests to the real views, and the fake user interface
 * records messages, help texts and dialog counts for the checks made afterwards.
 */
#include "config/TextTable.h"
#include "desktop/Co2DialogView.h"
#include "desktop/ConductivityDialogView.h"
#include "desktop/NumericEditWidget.h"
#include "desktop/SurfaceCoefficientDialogView.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/SurfaceCoefficientDialog.h"
#include "support/CalcFixture.h"
#include "support/Controls.h"
#include "support/ShownText.h"
#include "util/NumberText.h"
#include "util/NumericEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace tervo::test {
namespace {

using Kind = UserInterface::MessageKind;

// Plays the user in the modal dialog named name once exec has shown it. Whatever the script does, the
// dialog does not outlive it: one it leaves open is closed through its close box, so a failing script
// cannot hang the suite.
void whenShown(const QString& name, std::function<void(QDialog&)> script)
{
    // The callback runs only when an event loop turns. Here that is the loop the modal exec
    // starts, so whenShown must be called before the blocking call. name and script are captured
    // by value because whenShown returns long before the timer fires.
    QTimer::singleShot(0, qApp, [name, script] {
        QDialog* dialog = nullptr;
        // Only visible top-level widgets count, so a dialog closed earlier but not yet deleted is
        // not picked. If several match, the last one listed wins.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == name)
                dialog = qobject_cast<QDialog*>(widget);
        }
        // With no matching dialog the failure is recorded and the script never runs; callers that
        // track a ran flag fail a second time.
        if (!dialog) {
            ADD_FAILURE() << "no dialog " << name.toStdString() << " was shown";
            return;
        }
        // Key and mouse events must reach this dialog, so it has to be the active modal widget.
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        script(*dialog);
        // close() sends a close event as the close box does; a dialog that ignores the event stays
        // visible.
        if (dialog->isVisible())
            dialog->close();
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the close box left " << name.toStdString() << " open";
            // done(Rejected) ends exec whatever the dialog's close handling did, so the blocking
            // call in the test still returns.
            dialog->done(QDialog::Rejected);
        }
    });
}

void click(const QWidget& dialog, const char* button)
{
    // QTest::mouseClick presses and releases at the button's centre, so the click goes through the
    // button's mouse handling rather than calling click() directly.
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Replaces the whole text of an edit by typing, as a user who selects all first does.
void retype(QLineEdit* edit, const QString& text)
{
    // With all text selected, the first typed key replaces it. Every key then passes through the
    // widget's own key handling, so any filter the edit applies takes effect.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Every text of the labels that a group box shows at one left position, top to bottom.
QStringList labelColumn(const QWidget& box, int left)
{
    QList<QLabel*> labels;
    // Only direct children without an object name are taken. This leaves out the dialog's named
    // captions and keeps the summary labels, which are built unnamed.
    for (QLabel* label : box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->x() == left && label->objectName().isEmpty())
            labels.append(label);
    }
    // The stable sort keeps creation order among labels with the same top, for example two
    // summaries laid at the same place.
    std::stable_sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList texts;
    for (QLabel* label : labels)
        texts.append(label->toolTip().isEmpty() ? label->text() : label->toolTip());
    return texts;
}

// The tops of the unnamed labels that start at left in box, from the top down.
QList<int> labelTops(const QWidget& box, int left)
{
    QList<int> tops;
    for (const QLabel* label : box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->x() == left && label->objectName().isEmpty())
            tops.append(label->y());
    }
    // Duplicates are kept, so two labels at the same top appear twice; the help test counts on
    // this.
    std::sort(tops.begin(), tops.end());
    return tops;
}

// Fixture for every GUI test here; the session, ui, open and tx it uses come from CalcFixture.
class GuiFixture : public CalcFixture, public testing::Test
{
protected:
    GuiFixture()
    {
        // Each script runs the real modal view with no parent, so a dialog the model asks for is
        // actually shown and can be played by whenShown.
        ui.surfaceCoefficientScript = [](SurfaceCoefficientDialog& d) {
            execSurfaceCoefficientDialog(d, nullptr);
        };
        ui.thermalConductivityScript = [](ConductivityDialog& d) {
            execThermalConductivityDialog(d, nullptr);
        };
        ui.co2Script = [](Co2Dialog& d) { execCo2Dialog(d, nullptr); };
    }

    // True only if some recorded message matches both kind and text exactly.
    bool hasMessage(Kind kind, const QString& text) const
    {
        for (const FakeUserInterface::Message& m : ui.messages) {
            if (m.kind == kind && m.text == text)
                return true;
        }
        return false;
    }
};

// --- Surface coefficient dialog --------------------------------------------------------------------------

class SurfaceCoefficientWindow : public GuiFixture
{
protected:
    std::unique_ptr<CalculationWindow> form;

    // Material and thickness are set before open, so the window is built from them. Millimetres
    // become metres: 20 gives 0.020. ui.clear() drops whatever opening the window recorded, so
    // tests see only their own messages.
    void openKind(CalcType kind, int thicknessMm = 20)
    {
        session.values.MaterialIndex = Foam;
        session.values.InsulationThickness = thicknessMm * 0.001;
        form = open(kind);
        ui.clear();
    }
    // Text of the edit on the line that carries the h button.
    QString hText() const { return form->inputLines[form->layout().surfaceCoeffLine()].ParaLineEditText(); }

    // Presses the h button of the calculation window and plays the user in the dialog it opens.
    void pressH(std::function<void(QDialog&)> script)
    {
        // ran is captured by reference. This holds because the timer fires inside clickHButton's
        // exec, while this frame is still alive.
        bool ran = false;
        whenShown(QStringLiteral("InsideOutside"), [&](QDialog& dialog) {
            ran = true;
            script(dialog);
        });
        form->inputLines[form->layout().surfaceCoeffLine()].clickHButton();
        EXPECT_TRUE(ran);
        // Exactly one surface-coefficient dialog must have been requested by the single press.
        EXPECT_EQ(ui.surfaceCoefficientDialogs, 1);
    }
};

// One installation case, with the controls it must show and the texts it must start with.
struct OpeningRow
{
    const char* name;
    CalcType kind;
    int thicknessMm;
    bool outside;     // TntRadioButton2, TntLabel5 and TntComboBox1
    bool orientation; // TntRadioButton3 and TntRadioButton4
    bool sheetWidth;  // TntLabel6 and TntEdit3
    const char* emissivity;
    const char* thicknessValue; // the summary's thickness row
};

// gtest prints this name in failure output instead of the struct's raw bytes.
void PrintTo(const OpeningRow& row, std::ostream* os)
{
    *os << row.name;
}

class SurfaceCoefficientOpening : public SurfaceCoefficientWindow,
                                  public testing::WithParamInterface<OpeningRow>
{
};

TEST_P(SurfaceCoefficientOpening, ShowsTheChoicesOfTheInstallation)
{
    const OpeningRow& row = GetParam();
    openKind(row.kind, row.thicknessMm);
    // Set after the window opens but before the press, so the dialog reads it on opening; 2.5
    // shows as "2.50".
    session.values.SheetWidth = 2.5;
    pressH([&](QDialog& dialog) {
        EXPECT_EQ(dialog.size(), QSize(542, 516));
        EXPECT_EQ(dialog.windowTitle(), tx(txtTitleSurfaceCoefficient));
        EXPECT_TRUE(child<QRadioButton>(dialog, "TntRadioButton1")->isChecked());
        EXPECT_EQ(child<QRadioButton>(dialog, "TntRadioButton2")->isVisible(), row.outside);
        EXPECT_EQ(child<QComboBox>(dialog, "TntComboBox1")->isVisible(), row.outside);
        EXPECT_EQ(child<QLabel>(dialog, "TntLabel5")->isVisible(), row.outside);
        EXPECT_EQ(child<QRadioButton>(dialog, "TntRadioButton3")->isVisible(), row.orientation);
        EXPECT_TRUE(child<QRadioButton>(dialog, "TntRadioButton4")->isChecked());
        EXPECT_EQ(child<QLineEdit>(dialog, "TntEdit3")->isVisible(), row.sheetWidth);
        if (row.sheetWidth) {
            EXPECT_EQ(child<QLineEdit>(dialog, "TntEdit3")->text(), QStringLiteral("2.50"));
        }
        EXPECT_FALSE(child<QLineEdit>(dialog, "TntEdit2")->isVisible());
        EXPECT_EQ(child<QLineEdit>(dialog, "TntEdit1")->text(), QString::fromLatin1(row.emissivity));

        // The summary: every line but the h line, label, value and unit, 16 apart from 120 down.
        const auto* box = child<QGroupBox>(dialog, "GroupBox1");
        // Expected summary rows are built from the window's own input lines. The h line is
        // skipped, and material lines give their material name instead of edit text.
        QStringList labels;
        QStringList values;
        for (int i = 0; i < form->inputLines.count(); ++i) {
            const ParameterLine& line = form->inputLines[i];
            if (line.ParaLinehButtonAvailable())
                continue;
            labels.append(line.ParaLineLabelText());
            values.append(line.ParaLineMaterialAvailable() ? line.MaterialText() : line.ParaLineEditText());
        }
        EXPECT_EQ(labelColumn(*box, 16), labels);
        EXPECT_EQ(labelColumn(*box, 260), values);
        // Expected tops 120, 136, 152, and so on, one row per label.
        QList<int> tops;
        for (int i = 0; i < labels.size(); ++i)
            tops.append(120 + 16 * i);
        EXPECT_EQ(labelTops(*box, 16), tops);
        EXPECT_EQ(labelTops(*box, 260), tops);
        // Thickness shows with three decimals: 20 mm gives "20.000", the bare pipe's 0 gives
        // "0.000".
        EXPECT_TRUE(values.contains(QString::fromLatin1(row.thicknessValue)));
        EXPECT_TRUE(values.contains(QStringLiteral("Foam")));
        // The material line has no unit: its third label is empty, further right.
        EXPECT_EQ(labelColumn(*box, 480), QStringList{QString()});
        // The unit column at 350 lacks the material row, whose empty unit label sits at 480
        // instead.
        EXPECT_EQ(labelColumn(*box, 350).size(), labels.size() - 1);
    });
}

// The name lambda becomes the test suffix, for example
// Kinds/SurfaceCoefficientOpening.ShowsTheChoicesOfTheInstallation/BarePipe.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SurfaceCoefficientOpening,
    testing::Values(OpeningRow{"BarePipe", ctSurfaceTempPipe, 0, false, true, false, "0.44", "0.000"},
                    OpeningRow{"InsulatedPipe", ctSurfaceTempPipe, 20, true, true, false, "0.93", "20.000"},
                    OpeningRow{"InsulatedSheet", ctSurfaceTempSheet, 20, true, false, true, "0.93",
                               "20.000"}),
    [](const testing::TestParamInfo<OpeningRow>& info) { return std::string(info.param.name); });

// Choosing outside shows the wind speed, prefilled "1", and hides both orientation choices. Going
// back inside reverses this, and neither click closes the dialog.
TEST_F(SurfaceCoefficientWindow, LocationChoiceShowsWindSpeedOutside)
{
    openKind(ctSurfaceTempPipe);
    pressH([&](QDialog& dialog) {
        auto* wind = child<QLineEdit>(dialog, "TntEdit2");
        child<QRadioButton>(dialog, "TntRadioButton2")->click();
        EXPECT_TRUE(wind->isVisible());
        EXPECT_TRUE(child<QLabel>(dialog, "TntLabel4")->isVisible());
        EXPECT_EQ(wind->text(), QStringLiteral("1"));
        EXPECT_FALSE(child<QRadioButton>(dialog, "TntRadioButton3")->isVisible());
        EXPECT_FALSE(child<QRadioButton>(dialog, "TntRadioButton4")->isVisible());
        EXPECT_FALSE(child<QRadioButton>(dialog, "TntRadioButton1")->isChecked());

        child<QRadioButton>(dialog, "TntRadioButton1")->click();
        EXPECT_FALSE(wind->isVisible());
        EXPECT_TRUE(child<QRadioButton>(dialog, "TntRadioButton4")->isVisible());
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(SurfaceCoefficientWindow, CladdingChoiceFillsEmissivityAndTypingForgetsIt)
{
    openKind(ctSurfaceTempPipe);
    pressH([&](QDialog& dialog) {
        auto* box = child<QComboBox>(dialog, "TntComboBox1");
        auto* emissivity = child<QLineEdit>(dialog, "TntEdit1");
        // The cladding box starts with no choice: index -1 shows the select prompt over its 4
        // entries.
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->currentText(), tx(txtSelect));
        EXPECT_EQ(box->count(), 4);

        // Down from no choice: "none", "Fe", "Alu".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentText(), QStringLiteral("Alu"));
        EXPECT_EQ(emissivity->text(), QStringLiteral("0.13"));
        // The cladding's emissivity reaches the session as soon as the choice changes, not only on
        // confirm.
        EXPECT_DOUBLE_EQ(session.values.Emissivity, 0.13);

        // Every typed key passes the model's filter: the comma becomes a full stop, a letter is dropped,
        // and the typed value no longer belongs to the cladding.
        retype(emissivity, QStringLiteral("0,5x7"));
        EXPECT_EQ(emissivity->text(), QStringLiteral("0.57"));
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->currentText(), tx(txtSelect));
        // Backspace removes the last character of "0.57", leaving "0.5".
        QTest::keyClick(emissivity, Qt::Key_Backspace);
        EXPECT_EQ(emissivity->text(), QStringLiteral("0.5"));
    });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// Outside, two Down keys pick index 1 and the wind speed is typed as 3. Continue then closes the
// dialog and writes the new h into the window.
TEST_F(SurfaceCoefficientWindow, ContinueOutsideWithValidInputsClosesAndWritesH)
{
    openKind(ctSurfaceTempPipe);
    const QString before = hText();
    bool closed = false;
    pressH([&](QDialog& dialog) {
        child<QRadioButton>(dialog, "TntRadioButton2")->click();
        auto* box = child<QComboBox>(dialog, "TntComboBox1");
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        retype(child<QLineEdit>(dialog, "TntEdit2"), QStringLiteral("3"));
        click(dialog, "Button1");
        closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(session.SurfaceCoeffFromDialog);
    EXPECT_EQ(session.CladdingChoice, 1);
    EXPECT_NE(hText(), before);
    // The h line shows the session's new coefficient in the "#0.000" pattern.
    EXPECT_EQ(hText(), formatNumber("#0.000", session.values.SurfaceCoeff));
}

// Continue refuses outside without a cladding, warns and keeps the dialog open. whenShown then
// closes it through the close box, so no h is taken.
TEST_F(SurfaceCoefficientWindow, RefusedInputKeepsTheDialogOpen)
{
    openKind(ctSurfaceTempPipe);
    const QString before = hText();
    pressH([&](QDialog& dialog) {
        // Outside without a cladding: the typed emissivity belongs to none.
        child<QRadioButton>(dialog, "TntRadioButton2")->click();
        click(dialog, "Button1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(hasMessage(Kind::Warning, tx(txtMsgEnterSensibleValues)));
    });
    EXPECT_FALSE(session.SurfaceCoeffFromDialog);
    EXPECT_EQ(hText(), before);
}

// Help records its text, then reactivates the dialog: inside is chosen again and the wind speed is
// hidden.
TEST_F(SurfaceCoefficientWindow, HelpActivatesTheDialogAgain)
{
    openKind(ctSurfaceTempPipe);
    pressH([&](QDialog& dialog) {
        child<QRadioButton>(dialog, "TntRadioButton2")->click();
        click(dialog, "Button3");
        EXPECT_EQ(ui.helpTexts, QStringList{tx(txtInfoSurfaceCoefficient)});
        EXPECT_TRUE(child<QRadioButton>(dialog, "TntRadioButton1")->isChecked());
        EXPECT_FALSE(child<QLineEdit>(dialog, "TntEdit2")->isVisible());
        // The second activation lays its summary over the first.
        const QStringList labels = labelColumn(*child<QGroupBox>(dialog, "GroupBox1"), 16);
        // The ambient-temperature label now appears twice, and two labels share the top 120.
        EXPECT_EQ(labels.count(tx(txtAmbientTemp)), 2);
        EXPECT_EQ(labelTops(*child<QGroupBox>(dialog, "GroupBox1"), 16).count(120), 2);
        EXPECT_TRUE(dialog.isVisible());
    });
}

// One way of leaving the dialog without confirming, played by dismiss.
struct DismissRow
{
    const char* name;
    std::function<void(QDialog&)> dismiss;
};

void PrintTo(const DismissRow& row, std::ostream* os)
{
    *os << row.name;
}

class SurfaceCoefficientDismissal : public SurfaceCoefficientWindow,
                                    public testing::WithParamInterface<DismissRow>
{
};

// Each dismissal must close the dialog, leave the from-dialog flag unset and keep the h text
// unchanged.
TEST_P(SurfaceCoefficientDismissal, LeavesHAsItWas)
{
    openKind(ctSurfaceTempPipe);
    const QString before = hText();
    bool closed = false;
    pressH([&](QDialog& dialog) {
        GetParam().dismiss(dialog);
        closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(session.SurfaceCoeffFromDialog);
    EXPECT_EQ(hText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SurfaceCoefficientDismissal,
    testing::Values(DismissRow{"CloseButton", [](QDialog& d) { click(d, "Button2"); }},
                    DismissRow{"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                    DismissRow{"CloseBox", [](QDialog& d) { d.close(); }}),
    [](const testing::TestParamInfo<DismissRow>& info) { return std::string(info.param.name); });

// Typing a letter into the cladding box's edit closes the dialog with one error message that
// starts with the cladding error text; no h is taken.
TEST_F(SurfaceCoefficientWindow, TypingIntoTheCladdingBoxCancels)
{
    openKind(ctSurfaceTempPipe);
    bool closed = false;
    pressH([&](QDialog& dialog) {
        QTest::keyClicks(child<QComboBox>(dialog, "TntComboBox1")->lineEdit(), QStringLiteral("A"));
        closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, Kind::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrCladding)));
    EXPECT_FALSE(session.SurfaceCoeffFromDialog);
}

// --- Thermal conductivity dialog -------------------------------------------------------------------------

struct ConductivityRow
{
    // What is typed into the lambda edit, whether Enter closes the dialog, and the conductivity
    // expected in the session afterwards.
    const char* name;
    const char* typed;
    bool closes;
    double stored;
};

void PrintTo(const ConductivityRow& row, std::ostream* os)
{
    *os << row.name;
}

class ThermalConductivityWindow : public GuiFixture, public testing::WithParamInterface<ConductivityRow>
{
};

TEST_P(ThermalConductivityWindow, ConfirmStoresOnlyASensibleValue)
{
    const ConductivityRow& row = GetParam();
    // A known value before the dialog, so a refused entry can be seen to leave it alone.
    session.values.UserConductivity = 0.036;
    bool closed = false;
    whenShown(QStringLiteral("Thermal_Cond"), [&](QDialog& dialog) {
        EXPECT_EQ(dialog.size(), QSize(520, 235));
        auto* lambda = child<QLineEdit>(dialog, "ME_lambda");
        // The lambda edit opens empty and holds the focus, so typed keys go straight into it.
        EXPECT_EQ(dialog.focusWidget(), lambda);
        EXPECT_TRUE(lambda->text().isEmpty());
        auto* memo = child<QPlainTextEdit>(dialog, "TntMemo1");
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), tx(txtInfoConductivity));
        EXPECT_EQ(child<QLabel>(dialog, "TntLabel2")->text(), tx(txtConductivityLambda));
        EXPECT_EQ(child<QLabel>(dialog, "TntLabel1")->text(), tx(txtUnitConductivity));
        EXPECT_TRUE(child<QPushButton>(dialog, "Cmd_finished")->isDefault());

        // Return in the edit triggers Cmd_finished, the default button, as clicking it would.
        QTest::keyClicks(lambda, QString::fromLatin1(row.typed));
        // Enter presses the default button.
        QTest::keyClick(lambda, Qt::Key_Return);
        closed = !dialog.isVisible();
    });
    // showModal blocks until the dialog closes, so the checks below see its outcome.
    session.thermalConductivity.showModal();
    EXPECT_EQ(closed, row.closes);
    EXPECT_DOUBLE_EQ(session.values.UserConductivity, row.stored);
    if (row.closes) {
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    } else {
        // A refused value leaves exactly one plain message that mentions the lambda label.
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].kind, Kind::Plain);
        EXPECT_TRUE(ui.messages[0].text.contains(tx(txtConductivityLambda)))
            << ui.messages[0].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ThermalConductivityWindow,
                         testing::Values(ConductivityRow{"DecimalComma", "0,04", true, 0.04},
                                         ConductivityRow{"Limit", "0.065", true, 0.065},
                                         ConductivityRow{"AboveLimit", "0.0651", false, 0.036}),
                         [](const testing::TestParamInfo<ConductivityRow>& info) {
                             return std::string(info.param.name);
                         });

// Cancel closes the dialog and discards the typed 0.05.
TEST_F(GuiFixture, ThermalConductivityCancelKeepsTheValue)
{
    session.values.UserConductivity = 0.036;
    whenShown(QStringLiteral("Thermal_Cond"), [&](QDialog& dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "ME_lambda"), QStringLiteral("0.05"));
        click(dialog, "Cmd_cancel");
        EXPECT_FALSE(dialog.isVisible());
    });
    session.thermalConductivity.showModal();
    EXPECT_DOUBLE_EQ(session.values.UserConductivity, 0.036);
}

// --- CO2 dialog ------------------------------------------------------------------------------------------

// A heat-loss window whose last calculation left an insulated loss of 20 W, a reduction of 80 % and a
// bare loss of 100 W.
class Co2Window : public GuiFixture
{
protected:
    std::unique_ptr<CalculationWindow> form;

    Co2Window()
    {
        form = open(ctHeatLossPipe);
        form->resultLines[2].setParaLineEditText(QStringLiteral("-20.000"));
        form->resultLines[3].setParaLineEditText(QStringLiteral("80.000"));
        session.values.AmbientTemp = 0;
        session.values.MediumTemp = 20;
        session.values.BarePipeLinearCoeff = 2.5;
        session.values.PipeLength = 2;
        ui.clear();
    }

    // Queues the script and then opens the CO2 dialog over form; showModal blocks until the dialog
    // is gone.
    void show(std::function<void(QDialog&)> script)
    {
        bool ran = false;
        whenShown(QStringLiteral("F_CO2"), [&](QDialog& dialog) {
            ran = true;
            script(dialog);
        });
        session.co2.showModal(*form);
        EXPECT_TRUE(ran);
    }

    static QString field(const QDialog& dialog, const char* name)
    {
        return child<QLineEdit>(dialog, name)->text();
    }
};

TEST_F(Co2Window, ShowsTheFiguresOfTheWorkedExample)
{
    show([&](QDialog& dialog) {
        EXPECT_EQ(dialog.size(), QSize(542, 516));
        EXPECT_EQ(dialog.windowTitle(), tx(txtCo2Info));
        const char* names[] = {"sEdit9",  "sEdit15", "sNumericEdit1", "sEdit11", "sEdit6",
                               "sEdit14", "sEdit7",  "sEdit12",       "sEdit8",  "sEdit13"};
        // The first four fields, days, the 16.0 figure, price and percentage, are editable (i <
        // 4); the rest are read-only results.
        const char* texts[] = {"185", "16.0", "0.90", "80.0", "20", "100", "80.0", "30", "26.64", "80"};
        for (int i = 0; i < 10; ++i) {
            auto* edit = child<NumericEditWidget>(dialog, names[i]);
            EXPECT_EQ(edit->text(), QString::fromLatin1(texts[i])) << names[i];
            EXPECT_EQ(edit->alignment(), Qt::AlignHCenter | Qt::AlignVCenter) << names[i];
            EXPECT_EQ(edit->isReadOnly(), i >= 4) << names[i];
        }
        EXPECT_EQ(child<QLabel>(dialog, "L9a")->text(), tx(txtCo2OilPrice));
        EXPECT_EQ(child<QLabel>(dialog, "LUnit15")->text(), tx(txtUnitKilogram));
        EXPECT_TRUE(child<QPushButton>(dialog, "Button3")->isEnabled());
        EXPECT_TRUE(child<QPushButton>(dialog, "Button1")->isDefault());
        // Button3 asks for the print decision dialog; Button4 closes.
        click(dialog, "Button3");
        EXPECT_EQ(ui.printDecisionDialogs, 1);
        click(dialog, "Button4");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(Co2Window, OutOfRangeDaysAreReset)
{
    show([&](QDialog& dialog) {
        retype(child<QLineEdit>(dialog, "sEdit9"), QStringLiteral("400"));
        // The typed 400 reaches the model at once, before any confirmation.
        EXPECT_EQ(session.co2.sEdit9.text(), QStringLiteral("400"));
        click(dialog, "Button1");
        // Recalculation with days out of range restores 185 and the oil figure 30, records one
        // error and keeps the dialog open.
        EXPECT_EQ(field(dialog, "sEdit9"), QStringLiteral("185"));
        EXPECT_EQ(field(dialog, "sEdit12"), QStringLiteral("30"));
        EXPECT_TRUE(dialog.isVisible());
    });
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, Kind::Error);
    EXPECT_EQ(ui.messages[0].text, tx(txtMsgHeatingDaysRange));
}

TEST_F(Co2Window, NewAssumptionsGiveNewFigures)
{
    show([&](QDialog& dialog) {
        // 100 days instead of 185: 16 l, 14.40, 43 kg.
        retype(child<QLineEdit>(dialog, "sEdit9"), QStringLiteral("100"));
        QTest::keyClick(child<QLineEdit>(dialog, "sEdit9"), Qt::Key_Return);
        EXPECT_EQ(field(dialog, "sEdit12"), QStringLiteral("16"));
        EXPECT_EQ(field(dialog, "sEdit8"), QStringLiteral("14.40"));
        EXPECT_EQ(field(dialog, "sEdit13"), QStringLiteral("43"));
    });
}

TEST_F(Co2Window, FieldLeftEmptyTakesItsDefault)
{
    show([&](QDialog& dialog) {
        auto* price = child<QLineEdit>(dialog, "sNumericEdit1");
        price->selectAll();
        QTest::keyClick(price, Qt::Key_Delete);
        // Deleting the text empties the model at once.
        EXPECT_TRUE(session.co2.sNumericEdit1.text().isEmpty());
        // Leaving by Tab refills the oil price with its default 0.75 in widget and model, and
        // records one field-empty error.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(price, &leave);
        EXPECT_EQ(price->text(), QStringLiteral("0.75"));
        EXPECT_EQ(session.co2.sNumericEdit1.text(), QStringLiteral("0.75"));
    });
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, Kind::Error);
    EXPECT_EQ(ui.messages[0].text, tx(txtMsgFieldEmpty));
}

// A huge oil price and a huge bare loss give figures beyond the fixed patterns; every field shows them
// whole, widened into the room its unit leaves, or visibly shortened with the whole figure as tooltip.
TEST_F(Co2Window, HugeFiguresShowWholeOrVisiblyShortened)
{
    // Set before show, so the dialog computes the bare loss from this huge coefficient.
    session.values.BarePipeLinearCoeff = 1.23456789012345e22;
    show([&](QDialog& dialog) {
        retype(child<QLineEdit>(dialog, "sNumericEdit1"), QStringLiteral("1234567890123456789012345"));
        click(dialog, "Button1");
        const char* names[] = {"sEdit9",  "sEdit15", "sNumericEdit1", "sEdit11", "sEdit6",
                               "sEdit14", "sEdit7",  "sEdit12",       "sEdit8",  "sEdit13"};
        for (const char* name : names) {
            auto* edit = child<NumericEditWidget>(dialog, name);
            test::expectWholeOrVisiblyShortened(*edit, edit->text());
        }
        // Too long for the usual width, the price and the money saved take the room their units
        // leave free.
        for (const char* name : {"sNumericEdit1", "sEdit8"}) {
            auto* edit = child<NumericEditWidget>(dialog, name);
            // At least 19 characters wide, these two fields must grow beyond 110 pixels.
            EXPECT_GE(edit->text().size(), 19) << name;
            EXPECT_GT(edit->width(), 110) << name;
        }
        // Fields, units and labels of a row stay clear of each other and inside their panel.
        for (const char* box : {"GroupBox1", "GroupBox2"}) {
            const auto* panel = child<QGroupBox>(dialog, box);
            const QList<QWidget*> parts = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                // Each direct child must end at least 8 pixels inside its panel's right edge.
                // Every pair, compared once with i < j, must not overlap.
                EXPECT_LE(parts[i]->geometry().right(), panel->width() - 8)
                    << parts[i]->objectName().toStdString();
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                        << parts[i]->objectName().toStdString() << " / "
                        << parts[j]->objectName().toStdString();
            }
        }
    });
}

// The dialog in US units, in English, whose labels are the longest.
class Co2WindowInUsUnits : public Co2Window
{
protected:
    // SetUp runs after the Co2Window constructor has opened the form, so language and units change
    // before show but after the window exists.
    void SetUp() override
    {
        setLanguage(Language::English);
        session.setUnits({UnitSystem::Us, PriceBasis::Kwh});
    }
    // Resets the language to Russian, so later tests in the same process do not run in English.
    void TearDown() override { setLanguage(Language::Russian); }
};

// The worked example's 20 W is 20 / 0.29307107 = 68.2 Btu/h and its 100 W 341.2 Btu/h; the oil, 29.6 l
// for 100 W - 68.2 Btu/h saved, is 7.8 gal at 3.41 per gallon (0.90 per litre), its CO2 176.2 lb.
TEST_F(Co2WindowInUsUnits, NamesTheUsUnitsBesideTheFigures)
{
    show([&](QDialog& dialog) {
        const char* names[] = {"sNumericEdit1", "sEdit6", "sEdit14", "sEdit12", "sEdit8", "sEdit13"};
        const char* texts[] = {"3.41", "68.2", "341.2", "7.8", "26.67", "176.2"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(field(dialog, names[i]), QString::fromLatin1(texts[i])) << names[i];
        const char* units[] = {"LUnit9a", "LUnit10", "LUnit11", "LUnit14", "LUnit13", "LUnit15", "LUnit7"};
        const QString unitTexts[] = {
            QStringLiteral("$/gal"), QStringLiteral("Btu/h"), QStringLiteral("Btu/h"), QStringLiteral("gal"),
            QStringLiteral("$"),     QStringLiteral("lb"),    tx(txtUnitDays)};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(child<QLabel>(dialog, units[i])->text(), unitTexts[i]) << units[i];
        EXPECT_EQ(child<QLabel>(dialog, "L9a")->text(), tx(txtCo2OilPricePerGallon));
        EXPECT_EQ(child<QLabel>(dialog, "L14")->text(), tx(txtCo2OilSavings));
        // Every label shows its whole text on its one line.
        for (const char* box : {"GroupBox1", "GroupBox2"}) {
            // findChildren searches all descendants here, unlike the direct-child lookups above.
            for (const QLabel* label : child<QGroupBox>(dialog, box)->findChildren<QLabel*>()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->objectName().toStdString();
            }
        }
        click(dialog, "Button4");
    });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// --- Numeric edit ----------------------------------------------------------------------------------------

struct TypingRow
{
    const char* name;
    char16_t decimal;
    const char* start;
    const char* typed;
    const char* expected;
};

void PrintTo(const TypingRow& row, std::ostream* os)
{
    *os << row.name;
}

class NumericEditTyping : public testing::TestWithParam<TypingRow>
{
protected:
    // Separators are restored to '.' and ',' when each case ends, so later cases and tests start
    // from them.
    ~NumericEditTyping() override { setSystemSeparators({u'.', u','}); }
    FakeUserInterface ui;
};

TEST_P(NumericEditTyping, KeysPassTheModelsFilter)
{
    const TypingRow& row = GetParam();
    // The decimal separator comes from the row; the other of '.' and ',' takes the second place.
    setSystemSeparators({QChar(row.decimal), row.decimal == u'.' ? QChar(u',') : QChar(u'.')});
    NumericEdit model;
    model.setText(QString::fromLatin1(row.start));
    NumericEditWidget edit(model, ui);
    // Moves the cursor to the end without selecting, so typed keys append to the start text.
    edit.end(false);
    QTest::keyClicks(&edit, QString::fromLatin1(row.typed));
    // Widget and model must agree, which shows that every accepted key reached the model.
    EXPECT_EQ(edit.text(), QString::fromLatin1(row.expected));
    EXPECT_EQ(model.text(), QString::fromLatin1(row.expected));
}

// For SecondSeparatorRefused, starting from "1.5", the typed ',' and '.' are refused because a
// separator is present, and only 2 is appended, giving "1.52". In LettersAndSpacesDropped, 'e' is
// dropped as well; a minus is kept at any place and more than once.
INSTANTIATE_TEST_SUITE_P(Keys, NumericEditTyping,
                         testing::Values(TypingRow{"CommaBecomesFullStop", u'.', "", "12,5", "12.5"},
                                         TypingRow{"FullStopBecomesComma", u',', "", "12.5", "12,5"},
                                         TypingRow{"SecondSeparatorRefused", u'.', "1.5", ",2.", "1.52"},
                                         TypingRow{"LettersAndSpacesDropped", u'.', "", "a1 b2e3", "123"},
                                         TypingRow{"MinusAnywhere", u'.', "", "1-2-", "1-2-"}),
                         [](const testing::TestParamInfo<TypingRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(NumericEdit, LeavingShowsTheModelsRule)
{
    FakeUserInterface ui;
    NumericEdit model;
    model.format = "#0.0";
    model.errorMessage = QStringLiteral("empty");
    model.errorDefault = 80;
    model.alignment = NumericEdit::Alignment::Centre;
    model.setText(QStringLiteral("12"));
    NumericEditWidget edit(model, ui);
    EXPECT_EQ(edit.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    // Counts exited signals, to show which focus losses count as leaving the field.
    QSignalSpy exited(&edit, &NumericEditWidget::exited);

    // Leaving with valid text emits exited once and records no message.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &leave);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());

    // Leaving empty emits no exited, records the model's error text and shows the default 80 in
    // the "#0.0" pattern, "80.0".
    edit.clear();
    QApplication::sendEvent(&edit, &leave);
    EXPECT_EQ(exited.count(), 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, UserInterface::MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("empty"));
    EXPECT_EQ(edit.text(), QStringLiteral("80.0"));

    // Switching to another window is not leaving the field.
    edit.clear();
    // A focus loss for window activation triggers neither a message nor the default, so the edit
    // stays empty.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&edit, &away);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(edit.text().isEmpty());
}

} // namespace
} // namespace tervo::test

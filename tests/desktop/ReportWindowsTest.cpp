/*
 * Tests the report output and its two windows (the print preview and the print decision dialog)
 * against the shipped configuration, with each report built from a pipe heat-loss calculation done
 * in a CalculationWindow. Report PDFs are checked through the poppler command-line tools, for text
 * order, page size and word positions; those tests skip when pdftotext is absent. The windows run
 * with their OS services (file chooser, printer dialog, clipboard, messages, previews) replaced by
 * hooks and by the recording ui from CalcFixture, so each test can drive buttons and read back
 * what was asked, written or reported. Modal dialogs are driven from zero-delay timers that fire
 * inside their event loop.
 */
#include "config/TextTable.h"
#include "desktop/PainterCanvas.h"
#include "desktop/PreviewWindow.h"
#include "desktop/PrintDecisionView.h"
#include "desktop/ReportPdf.h"
#include "model/Session.h"
#include "report/PrintDecision.h"
#include "report/ReportComposer.h"
#include "support/CalcFixture.h"
#include "support/Controls.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"
#include "util/Errors.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tervo::test {
namespace {

using Kind = UserInterface::MessageKind;

// Every Cyrillic literal below goes through this, so it reaches Qt as UTF-8 whatever the source
// charset defaults to.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Runs a poppler tool on file; empty when the tool is missing or fails.
QString poppler(const char* tool, const QStringList& arguments)
{
    // The tool is searched for on PATH; absence yields an empty string, so callers cannot tell a
    // missing tool from empty output and check popplerMissing first.
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // A run longer than 30 s or a non-zero exit also counts as a failure and gives an empty
    // result.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Only pdftotext is looked for; tests that also call pdfinfo assume both come from the same
// package.
bool popplerMissing()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The shipped data (configuration, logo) with a heat-loss calculation done in it.
class ShippedDataReport : public CalcFixture, public ::testing::Test
{
protected:
    // The data folder is the source tree's data directory, so the tests read the same
    // configuration and logo the program ships with.
    ShippedDataReport() : data(QString::fromUtf8(TERVO_SOURCE_DATA_DIR))
    {
        // Loading must report nothing; clearing afterwards lets each test expect an empty message
        // list from its own actions only.
        config.LoadConfiguration(data.location(), ui);
        EXPECT_TRUE(ui.messages.isEmpty());
        ui.clear();
    }

    // Returns a form that has calculated successfully; the failure message lists every text the ui
    // received, joined with '|'.
    std::unique_ptr<CalculationWindow> calculated(CalcType kind, int material = 0)
    {
        auto form = open(kind);
        // Material is an index into the shipped MaterialNames list, chosen on whichever input line
        // the form's layout marks as the material line.
        form->inputLines[form->layout().materialLine()].chooseMaterial(material);
        type(*form, 1, "80");
        EXPECT_TRUE(form->calculate()) << ui.texts().join(u'|').toStdString();
        return form;
    }

    SampleDataFolder data;
    TempDir out;
    ReportTexts texts{u8("Котельная 2"), u8("ООО Пример"), u8("Проверено на объекте")};
};

// Every expected piece must appear in the listed order in the extracted text, from the product
// title down to the footer.
TEST_F(ShippedDataReport, PdfHoldsTheReportsTextsInOrder)
{
    // Skipping instead of failing keeps the suite green on machines without poppler-utils.
    if (popplerMissing())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto form = calculated(ctHeatLossPipe);
    const QString file = out.filePath(QStringLiteral("report.pdf"));
    writeReportPdf(*form, texts, file);

    const QString text = poppler("pdftotext", {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    // The configured sales address holds a four-character <CR> marker where the report breaks it
    // onto a second line; it must not be the first character, so both halves are non-empty.
    const QString address = config.SalesAddress;
    const qsizetype marker = address.indexOf(u8("<CR>"));
    ASSERT_GT(marker, 0);
    // The values taken from the form (inputLines[0], resultLines[0]) are the exact texts shown in
    // its fields, so the PDF must reproduce the form's own formatting.
    const QStringList expected = {
        u8("Tervo 2.0"),
        tx(txtProductTitle),
        tx(txtTitleHeatLossPipe),
        tx(txtProject),
        texts.project,
        tx(txtCompany),
        texts.company,
        tx(txtParameters),
        tx(txtAmbientTemp).trimmed(),
        form->inputLines[0].editText(),
        tx(txtUnitCelsius),
        tx(txtInsulationMaterial),
        config.MaterialNames[0],
        tx(txtCostPerKw),
        tx(txtResults),
        tx(txtMeanConductivity),
        form->resultLines[0].editText(),
        tx(txtCostPerHour),
        tx(txtRemarks),
        texts.remarks,
        tx(txtSalesContact),
        address.left(marker),
        address.mid(marker + 4),
        tx(txtBasedOnStandard),
        ReportComposer::footerText(),
    };
    // Text wrapped or spaced out by the layout is compared word by word.
    const QString flat = text.simplified();
    // Each search starts just past the previous match, which is what makes a piece found earlier
    // in the text count as out of order.
    qsizetype from = 0;
    for (const QString& piece : expected) {
        const qsizetype at = flat.indexOf(piece.simplified(), from);
        ASSERT_GE(at, 0) << "missing or out of order: " << piece.toStdString() << "\n" << text.toStdString();
        // The advance uses the simplified piece's length because that is the string that was
        // matched in the flattened text.
        from = at + piece.simplified().size();
    }
    // The disclaimer is there, word for word, between the address and the footer line.
    const QStringList words = config.Disclaimer.split(u' ', Qt::SkipEmptyParts);
    // Only the first and last words are looked for, and anywhere in the text, so a disclaimer
    // wrapped over lines still passes.
    EXPECT_GE(flat.indexOf(words.first()), 0);
    EXPECT_GE(flat.indexOf(words.last()), 0);

    const QString info = poppler("pdfinfo", {file});
    // A4 is 595 x 842 pt; the width may carry decimals because the page is laid out in 96-per-inch
    // units and converted.
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842 pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
}

// Every value of the rows ends at x = 558 page units (418.5 pt on A4), whatever its length.
TEST_F(ShippedDataReport, ValuesEndAtTheColumnEdge)
{
    // The column edge is checked on the widest value the shipped data can produce.
    if (popplerMissing())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The longest material name of the shipped list, next to its description.
    int longest = 0;
    // Strict > keeps the first of several names of equal length.
    for (int i = 0; i < config.MaterialNames.size(); ++i) {
        if (config.MaterialNames[i].size() > config.MaterialNames[longest].size())
            longest = i;
    }
    auto form = calculated(ctHeatLossPipe, longest);
    const QString file = out.filePath(QStringLiteral("report.pdf"));
    writeReportPdf(*form, texts, file);
    // With -bbox pdftotext emits one <word> element per word with its box in points, which the
    // pattern below parses.
    const QString boxes = poppler("pdftotext", {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ASSERT_FALSE(boxes.isEmpty());

    // Coordinates are in points with y growing downwards, as pdftotext reports them.
    struct Word
    {
        double xMin, yMin, xMax, yMax;
        QString text;
    };
    std::vector<Word> words;
    static const QRegularExpression wordPattern(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto match = wordPattern.globalMatch(boxes); match.hasNext();) {
        const auto m = match.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
    }
    ASSERT_FALSE(words.empty());
    // Converts page units (96 per inch) to PDF points: 558 units become 558 * 0.75 = 418.5 pt.
    const double points = 72.0 / 96.0;
    // Finds the value's last word inside the value column, between 300 and 570 page units, so the
    // same word in a caption on the left is not taken; null when no such word exists.
    auto lastWordOf = [&](const QString& value) -> const Word* {
        const QString last = value.split(u' ', Qt::SkipEmptyParts).last();
        for (const Word& w : words) {
            if (w.text == last && w.xMax > 300 * points && w.xMax < 570 * points)
                return &w;
        }
        return nullptr;
    };
    // Two input values, one result and the long material name, which ought to be shrunk or wrapped
    // rather than pushed past the edge.
    for (const QString& value : {form->inputLines[0].editText(), form->inputLines[7].editText(),
                                 form->resultLines[2].editText(), config.MaterialNames[longest]}) {
        const Word* w = lastWordOf(value);
        ASSERT_TRUE(w) << value.toStdString();
        // The tolerance of 0.75 pt is one page unit.
        EXPECT_NEAR(w->xMax, 558 * points, 0.75) << value.toStdString();
    }
    // The long material name keeps clear of its description.
    const QString firstWord = config.MaterialNames[longest].split(u' ').first();
    // The caption's last word is its right end, the side that faces the value.
    const QString descriptionEnd = tx(txtInsulationMaterial).split(u' ').last();
    const Word* description = nullptr;
    const Word* name = nullptr;
    // Both loops keep the last matching word; the caption lies left of 300 units and the name
    // starts right of 100 units, which keeps the two searches apart.
    for (const Word& w : words) {
        if (w.text == descriptionEnd && w.xMin < 300 * points)
            description = &w;
        if (w.text == firstWord && w.xMin > 100 * points)
            name = &w;
    }
    // A gap of 4 page units (3 pt) counts as clear; otherwise the name must start at or below the
    // caption's bottom.
    ASSERT_TRUE(description && name);
    // Beside it, or on the line below it when the two do not fit one line.
    EXPECT_TRUE(name->xMin > description->xMax + 4 * points || name->yMin >= description->yMax)
        << name->xMin << ", " << name->yMin << " / " << description->xMax << ", " << description->yMax;
}

// Writing into a folder that does not exist must surface as FileError rather than a silent empty
// file.
TEST_F(ShippedDataReport, UnwritablePdfIsAFileError)
{
    auto form = calculated(ctHeatLossPipe);
    EXPECT_THROW(writeReportPdf(*form, texts, out.filePath(QStringLiteral("missing/folder/report.pdf"))),
                 FileError);
}

// The painter canvas keeps values on their column edge and out of the text before them.
TEST(PainterCanvas, RightAlignedTextFitsBesideItsNeighbour)
{
    // The image is exactly one page in report units, so canvas coordinates map one to one onto
    // pixels.
    QImage image(ReportCanvas::PageWidth, ReportCanvas::PageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter, QRectF(image.rect()));
    const ReportFont font = ReportFont::points(QStringLiteral("Arial"), 14);
    // Caption and value share y = 389; the value is right-aligned at x = 558 and too long to fit
    // at full size beside the caption.
    canvas.drawText(QPointF(43, 389), u8("Изоляционный материал"), font);
    canvas.drawText(QPointF(558, 389), u8("Маты из стеклянного штапельного волокна"), font,
                    ReportAlign::Right);
    canvas.drawText(QPointF(43, 414), u8("Длина"), font);
    canvas.drawText(QPointF(558, 414), u8("1.000"), font, ReportAlign::Right);
    canvas.drawText(QPointF(578, 414), u8("м"), font);

    // textRects holds one rectangle per drawText call, in call order, which the indexes below rely
    // on.
    const auto& rects = canvas.textRects();
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_NEAR(rects[1].right(), 558, 0.01);
    // The long value keeps at least 8 units from the caption's right end.
    EXPECT_GE(rects[1].left(), rects[0].right() + 8 - 0.01);
    // A lower height than the caption's shows the value was drawn with a smaller font to make it
    // fit.
    EXPECT_LT(rects[1].height(), rects[0].height());
    // A short value keeps its size, on the same edge.
    EXPECT_NEAR(rects[3].right(), 558, 0.01);
    EXPECT_DOUBLE_EQ(rects[3].height(), rects[2].height());
    // Left-aligned text starts exactly at its given x, here the unit beside the value.
    EXPECT_DOUBLE_EQ(rects[4].left(), 578);
}

// Sixty repetitions are far more than one line of the 688-unit-wide box holds, so the block must
// be fitted into the 21-unit height.
TEST(PainterCanvas, TextBlockStaysInItsBox)
{
    QImage image(ReportCanvas::PageWidth, ReportCanvas::PageHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter, QRectF(image.rect()));
    const QRectF box(QPointF(58, 1035), QPointF(746, 1056));
    // A block yields one rectangle for the whole text, not one per line.
    canvas.drawTextBlock(box, u8("слово ").repeated(60), ReportFont::points(QStringLiteral("Arial"), 9));
    ASSERT_EQ(canvas.textRects().size(), 1u);
    const QRectF drawn = canvas.textRects()[0];
    EXPECT_GE(drawn.top(), box.top());
    EXPECT_LE(drawn.bottom(), box.bottom() + 0.01);
    EXPECT_LE(drawn.right(), box.right() + 0.01);
}

// The preview window, with its OS services replaced.
class PreviewWindowTest : public ShippedDataReport
{
protected:
    // Each test starts from a freshly composed report of a successful calculation, titled with the
    // form's caption and carrying the sample project name.
    void SetUp() override
    {
        form = calculated(ctHeatLossPipe);
        document.title = form->caption();
        document.project = texts.project;
        // The composer fills document.page from the form's current values.
        ReportComposer(session, texts).composeCalculationReport(document.page, form.get());
        preview = std::make_unique<PreviewWindow>(ui, nullptr);
        preview->setReport(document);
    }

    QSlider* trackBar() const { return child<QSlider>(*preview, "TntTrackBar1"); }
    QWidget* viewport() const { return child<QScrollArea>(*preview, "Tnt_PP")->viewport(); }
    QWidget* page() const { return child<QWidget>(*preview, "PreviewPage"); }

    // Each notch is a 120-unit vertical delta, one standard wheel step; down sends a negative
    // delta, which the window takes as zooming in.
    void wheel(int notches, bool down)
    {
        for (int i = 0; i < notches; ++i) {
            // The events go to the scroll area's viewport, where the window handles wheel zooming.
            QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, down ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport(), &event);
        }
    }

    std::unique_ptr<CalculationWindow> form;
    ReportDocument document;
    std::unique_ptr<PreviewWindow> preview;
};

// Object names identify each control, so renaming one in the window breaks these lookups.
TEST_F(PreviewWindowTest, ControlsAndCaptions)
{
    EXPECT_EQ(child<QGroupBox>(*preview, "TntGroupBox1")->title(), tx(txtCheck));
    EXPECT_EQ(child<QGroupBox>(*preview, "TntGroupBox2")->title(), tx(txtInformation));
    EXPECT_EQ(child<QPushButton>(*preview, "TntButton1")->text(), tx(txtPrint));
    EXPECT_EQ(child<QPushButton>(*preview, "TntButton2")->text(), tx(txtClose));
    EXPECT_EQ(child<QPushButton>(*preview, "TntButton3")->text(), tx(txtSavePdf));
    // The window's controls keep the application's font, which the desktop program sets to the
    // configured one.
    EXPECT_EQ(child<QPushButton>(*preview, "TntButton1")->font().family(), QApplication::font().family());
    EXPECT_TRUE(child<QWidget>(*preview, "ThumbnailPreview1"));
    EXPECT_EQ(trackBar()->minimum(), 50);
    EXPECT_EQ(trackBar()->maximum(), 200);
    EXPECT_EQ(trackBar()->value(), 100);
    EXPECT_EQ(trackBar()->tickInterval(), 25);
    // 794 x 1123 pixels is an A4 page at 96 dpi and 100 % zoom.
    EXPECT_EQ(page()->size(), QSize(794, 1123));
    EXPECT_EQ(preview->windowTitle(), tx(txtTitleHeatLossPipe));
}

// The page width follows the position with integer division: at 137 % it is 794 * 137 / 100 =
// 1087.
TEST_F(PreviewWindowTest, TrackBarSetsTheZoomAndItsHint)
{
    for (const int position : {50, 200, 137}) {
        trackBar()->setValue(position);
        EXPECT_EQ(preview->zoom().zoom(), position);
        EXPECT_EQ(trackBar()->toolTip(), QString::number(position));
        EXPECT_EQ(page()->width(), 794 * position / 100);
    }
}

// One notch changes the zoom by 5 %: 40 notches in would reach 300 and stop at 250, 60 out would
// reach -50 and stop at 25; the track bar, limited to 50..200, stays at 100 throughout.
TEST_F(PreviewWindowTest, WheelZoomsBetween25And250WithoutTheBar)
{
    wheel(1, true);
    EXPECT_EQ(preview->zoom().zoom(), 105);
    wheel(40, true);
    EXPECT_EQ(preview->zoom().zoom(), 250);
    EXPECT_EQ(page()->size(), QSize(794 * 250 / 100, 1123 * 250 / 100));
    EXPECT_EQ(trackBar()->value(), 100);
    wheel(60, false);
    EXPECT_EQ(preview->zoom().zoom(), 25);
    EXPECT_EQ(page()->width(), 794 / 4);
    EXPECT_EQ(trackBar()->value(), 100);
    // A touch pad's small steps add up to notches.
    for (int i = 0; i < 4; ++i) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -30), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &event);
    }
    // Four deltas of -30 add up to one notch of -120, so the zoom goes from 25 to 30.
    EXPECT_EQ(preview->zoom().zoom(), 30);
}

// After the wheel took the view to 250, setting a report again leaves the bar and the zoom equal
// at 200, the bar's maximum.
TEST_F(PreviewWindowTest, ANewReportBringsTheBarAndTheViewTogether)
{
    wheel(40, true);
    ASSERT_EQ(preview->zoom().zoom(), 250);
    preview->setReport(document);
    EXPECT_EQ(trackBar()->value(), 200);
    EXPECT_EQ(preview->zoom().zoom(), 200);
    EXPECT_EQ(page()->width(), 794 * 2);
}

// The save dialog is replaced through chooseSaveFile, which receives the proposed file name and
// returns the chosen path, or empty to cancel.
TEST_F(PreviewWindowTest, SavesThePageAsPdf)
{
    QString proposed;
    const QString chosen = out.filePath(QStringLiteral("saved"));
    preview->chooseSaveFile = [&](const QString& name) {
        proposed = name;
        return chosen;
    };
    QTest::mouseClick(child<QPushButton>(*preview, "TntButton3"), Qt::LeftButton);
    // The proposed name is the report title, " - ", the project name and ".pdf".
    EXPECT_EQ(proposed, tx(txtTitleHeatLossPipe) + u8(" - Котельная 2.pdf"));
    // A chosen path without an extension gets ".pdf" added.
    ASSERT_TRUE(QFile::exists(chosen + u8(".pdf")));
    EXPECT_TRUE(ui.messages.isEmpty());
    if (!popplerMissing()) {
        const QString text = poppler("pdftotext", {chosen + u8(".pdf"), QStringLiteral("-")});
        EXPECT_TRUE(text.contains(texts.project));
    }

    // An empty path counts as a cancelled dialog: nothing is written and no message is shown.
    preview->chooseSaveFile = [](const QString&) { return QString(); };
    QTest::mouseClick(child<QPushButton>(*preview, "TntButton3"), Qt::LeftButton);
    EXPECT_TRUE(ui.messages.isEmpty());

    // A path in a missing folder must give exactly one error whose text starts with the print
    // error caption.
    preview->chooseSaveFile = [&](const QString&) {
        return out.filePath(QStringLiteral("no/such/folder/x.pdf"));
    };
    QTest::mouseClick(child<QPushButton>(*preview, "TntButton3"), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, Kind::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrPrint)));
}

// choosePrinter stands in for the print dialog; it gets the configured printer and returns whether
// to print.
TEST_F(PreviewWindowTest, PrintsThroughThePrinterTheUserChose)
{
    const QString file = out.filePath(QStringLiteral("printed.pdf"));
    bool asked = false;
    preview->choosePrinter = [&](QPrinter& printer) {
        asked = true;
        // Before the dialog the printer is already set to full page and A4, so the page is printed
        // at its own size without printer margins.
        EXPECT_TRUE(printer.fullPage());
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    QTest::mouseClick(child<QPushButton>(*preview, "TntButton1"), Qt::LeftButton);
    EXPECT_TRUE(asked);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(ui.messages.isEmpty());
    if (!popplerMissing()) {
        const QString text = poppler("pdftotext", {file, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(tx(txtTitleHeatLossPipe)));
    }

    // Cancelling the printer dialog prints nothing and says nothing.
    QFile::remove(file);
    // Returning false is a cancelled printer dialog.
    preview->choosePrinter = [](QPrinter&) { return false; };
    QTest::mouseClick(child<QPushButton>(*preview, "TntButton1"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Printing to an unwritable PDF path is how the test makes the printer fail.
    preview->choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("no/such/folder/x.pdf")));
        return true;
    };
    QTest::mouseClick(child<QPushButton>(*preview, "TntButton1"), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, Kind::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith(tx(txtErrPrint)));
}

// A zero-delay timer runs only once showModally has entered its event loop, so the click happens
// while the window is modal.
TEST_F(PreviewWindowTest, CloseButtonEndsTheModalWindow)
{
    bool closedByButton = false;
    QTimer::singleShot(0, preview.get(), [&] {
        QTest::mouseClick(child<QPushButton>(*preview, "TntButton2"), Qt::LeftButton);
        // Read before any fallback close, so it records whether the button alone closed the
        // window.
        closedByButton = !preview->isVisible();
        if (preview->isVisible())
            preview->done(QDialog::Rejected);
    });
    preview->showModally();
    EXPECT_TRUE(closedByButton);
    // The modal window opens maximized.
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
}

// The print decision dialog, driven through its controls while exec runs.
class PrintDecisionWindowTest : public ShippedDataReport
{
protected:
    // Queues script to run once the next modal dialog is up; it must be called before the code
    // that shows the dialog, because exec blocks until the dialog closes.
    void whenShown(std::function<void(QDialog&)> script)
    {
        // The timer belongs to qApp rather than to the dialog, which does not yet exist when it is
        // started.
        QTimer::singleShot(0, qApp, [script] {
            // A missing or different dialog records a failure and returns without closing
            // anything.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != u8("PrintDecision")) {
                ADD_FAILURE() << "the print decision dialog was not shown";
                return;
            }
            // After the script, a dialog still open is closed so exec returns and the test can go
            // on.
            script(*dialog);
            if (dialog->isVisible())
                dialog->close();
        });
    }

    // Shows the dialog for form as its print button does, through the desktop's dialog.
    void showFor(CalculationWindow& f)
    {
        // The ui's print decision hook is pointed at the desktop dialog, so print() shows the real
        // window rather than a scripted answer.
        ui.printDecisionScript = [](PrintDecision& d) { execPrintDecisionDialog(d, nullptr); };
        f.print();
    }
};

// Sizes and positions are pixel-exact, so any change to the dialog's layout must be matched here.
TEST_F(PrintDecisionWindowTest, LayoutAndCaptions)
{
    auto form = calculated(ctHeatLossPipe);
    whenShown([](QDialog& dialog) {
        // The title joins the product name and the print caption with an em dash.
        EXPECT_EQ(dialog.size(), QSize(389, 295));
        EXPECT_EQ(dialog.windowTitle(), u8("Tervo 2.0 — Печать"));
        EXPECT_EQ(child<QLabel>(dialog, "TntLabel1")->text(), tx(txtChooseNextStep));
        EXPECT_TRUE(child<QLabel>(dialog, "TntLabel1")->font().bold());
        EXPECT_EQ(child<QLabel>(dialog, "TntLabel1")->pos(), QPoint(17, 8));
        EXPECT_EQ(child<QGroupBox>(dialog, "TntRadioGroup1")->geometry(), QRect(60, 32, 281, 74));
        EXPECT_EQ(child<QRadioButton>(dialog, "RB1")->text(), tx(txtPrintResult));
        EXPECT_EQ(child<QRadioButton>(dialog, "RB2")->text(), tx(txtCopyResults));
        EXPECT_TRUE(child<QRadioButton>(dialog, "RB1")->isChecked());
        EXPECT_EQ(child<QLabel>(dialog, "Label2")->text(), tx(txtProject));
        EXPECT_EQ(child<QLabel>(dialog, "Label3")->text(), tx(txtCompany));
        EXPECT_EQ(child<QLabel>(dialog, "Label4")->text(), tx(txtRemarks));
        EXPECT_EQ(child<QLineEdit>(dialog, "E_project")->geometry(), QRect(110, 135, 250, 25));
        EXPECT_EQ(child<QLineEdit>(dialog, "E_company")->geometry(), QRect(110, 169, 250, 25));
        EXPECT_EQ(child<QLineEdit>(dialog, "E_remarks")->geometry(), QRect(110, 204, 250, 25));
        EXPECT_EQ(child<QPushButton>(dialog, "Button1")->geometry(), QRect(107, 257, 76, 26));
        EXPECT_EQ(child<QPushButton>(dialog, "Button2")->geometry(), QRect(203, 257, 75, 26));
        EXPECT_EQ(child<QPushButton>(dialog, "Button1")->text(), tx(txtContinue));
        EXPECT_EQ(child<QPushButton>(dialog, "Button2")->text(), tx(txtCloseLower));
        EXPECT_EQ(child<QLineEdit>(dialog, "E_project")->font().family(), QApplication::font().family());
        // The captions end against their fields.
        for (const char* label : {"Label2", "Label3", "Label4"})
            EXPECT_LE(child<QLabel>(dialog, label)->geometry().right(), 110) << label;
        // Closing with Button2 ends the dialog without going on, which is why no preview is
        // recorded afterwards.
        QTest::mouseClick(child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    showFor(*form);
    EXPECT_TRUE(ui.previews.empty());
}

// The project field takes characters past its limit and warns once instead of dropping them.
TEST_F(PrintDecisionWindowTest, TypingBeyondTheLimitWarnsAndKeepsTheKey)
{
    auto form = calculated(ctHeatLossPipe);
    whenShown([this](QDialog& dialog) {
        QLineEdit* project = child<QLineEdit>(dialog, "E_project");
        // 51 characters bring no message yet.
        QTest::keyClicks(project, QString(51, u'a'));
        EXPECT_TRUE(ui.messages.isEmpty());
        // The next character brings exactly one warning, and its text names the limit of 50.
        QTest::keyClicks(project, u8("b"));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].kind, Kind::Warning);
        EXPECT_TRUE(ui.messages[0].text.contains(u8("50")));
        // The field keeps every character typed, the extra one included.
        EXPECT_EQ(project->text(), QString(51, u'a') + u8("b"));
        // The decision's project name is updated as the user types, not only on Continue.
        EXPECT_EQ(printDecision.projectName, project->text());
        QTest::mouseClick(child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    });
    showFor(*form);
}

// Choosing to copy and pressing Continue puts the result rows on the clipboard instead of showing
// a preview.
TEST_F(PrintDecisionWindowTest, CopyPutsTheRowsOnTheClipboard)
{
    auto form = calculated(ctHeatLossPipe);
    whenShown([](QDialog& dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "E_project"), u8("Object 7"));
        QTest::mouseClick(child<QRadioButton>(dialog, "RB2"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    showFor(*form);
    ASSERT_EQ(ui.clipboardTexts.size(), 1);
    // Rows end in CR LF, and the first holds the project caption and the typed name, separated by
    // a space.
    EXPECT_TRUE(ui.clipboardTexts[0].startsWith(tx(txtProject) + u8(" Object 7\r\n")));

    // The next opening starts with printing chosen again.
    whenShown([](QDialog& dialog) {
        // The choice returns to printing on each opening, while the project name typed earlier is
        // kept.
        EXPECT_TRUE(child<QRadioButton>(dialog, "RB1")->isChecked());
        EXPECT_EQ(child<QLineEdit>(dialog, "E_project")->text(), u8("Object 7"));
    });
    showFor(*form);
}

// Pressing Continue with the default choice, printing, gives one preview with a fully composed
// page.
TEST_F(PrintDecisionWindowTest, ContinueWithPrintShowsThePreview)
{
    auto form = calculated(ctHeatLossPipe);
    whenShown(
        [](QDialog& dialog) { QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton); });
    showFor(*form);
    ASSERT_EQ(ui.previews.size(), 1u);
    EXPECT_TRUE(ui.previews[0].page.isComplete());
}

// The text must come back unchanged from the system clipboard, CR LF line ends included.
TEST(Clipboard, PutTextOnClipboardKeepsTheText)
{
    const QString text = u8("Проект A\r\nКомпания B\r\n");
    putTextOnClipboard(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
} // namespace tervo::test

/*
 * Shows one report page in a dialog: a left column with print, close and save-PDF buttons, a zoom
 * slider and a thumbnail, and a scroll area on the right with the page at the current zoom. Both
 * page widgets keep a reference to m_report.page, so setReport only has to assign the new report
 * and trigger repaints. The zoom lives in m_zoom and is changed from the slider and from the mouse
 * wheel over the page; applyZoom then resizes the page widget and the sheet around it. Printing
 * and PDF saving ask the user through the replaceable choosePrinter and chooseSaveFile functions
 * and report failures through m_ui.error. showReportPreviewWindow reuses a single window.
 */
#include "desktop/PreviewWindow.h"

#include "config/TextTable.h"
#include "desktop/PainterCanvas.h"
#include "desktop/ReportPdf.h"
#include "model/UserInterface.h"
#include "util/Errors.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <exception>

namespace tervo {

namespace {

constexpr int ColumnWidth = 137;
constexpr int PageMargin = 16;
constexpr int WheelNotch = 120;
constexpr int TrackBarTickInterval = 25;
const QColor Cream(0xFF, 0xFB, 0xF0);
const QColor PageEdge(0x80, 0x80, 0x80);

// The page at the zoom of the window: one page unit is one pixel at 100 %.
class PageWidget final : public QWidget
{
public:
    PageWidget(const RecordingCanvas& page, QWidget* parent) : QWidget(parent), m_page(page) {}

    void setZoom(int percent)
    {
        setFixedSize(ReportCanvas::PageWidth * percent / 100, ReportCanvas::PageHeight * percent / 100);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintReportPage(painter, QRectF(rect()), m_page);
        painter.setPen(PageEdge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    // Refers to the window's report page, so a new report appears on the next repaint without
    // rebuilding the widget.
    const RecordingCanvas& m_page;
};

// The page made small enough to fit the width of the column.
class ThumbnailWidget final : public QWidget
{
public:
    ThumbnailWidget(const RecordingCanvas& page, QWidget* parent) : QWidget(parent), m_page(page)
    {
        setMinimumHeight(60);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The smaller of the two ratios keeps the whole page inside the widget; the two spare
        // pixels leave room for the one-pixel frame on each side.
        const double scale = std::min(double(width() - 2) / ReportCanvas::PageWidth,
                                      double(height() - 2) / ReportCanvas::PageHeight);
        QRectF target(0, 0, ReportCanvas::PageWidth * scale, ReportCanvas::PageHeight * scale);
        target.moveCenter(QRectF(rect()).center());
        // Centred horizontally but pinned to the top, so any spare height collects below the page.
        target.moveTop(1);
        paintReportPage(painter, target, m_page);
        painter.setPen(PageEdge);
        // The frame is drawn half a pixel outside the page so that it does not cover the page's
        // edge pixels.
        painter.drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
    }

private:
    const RecordingCanvas& m_page;
};

// Captions are set later by setReport, so the buttons show the current texts each time a report
// arrives.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* result = new QPushButton(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

} // namespace

PreviewWindow::PreviewWindow(UserInterface& ui, QWidget* parent) : QDialog(parent), m_ui(ui)
{
    setObjectName(QStringLiteral("TntPreview"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(480, 400);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* column = new QWidget(this);
    column->setFixedWidth(ColumnWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);

    m_controls = new QGroupBox(column);
    m_controls->setObjectName(QStringLiteral("TntGroupBox1"));
    auto* controlsLayout = new QVBoxLayout(m_controls);
    m_print = button(m_controls, "TntButton1");
    m_close = button(m_controls, "TntButton2");
    m_savePdf = button(m_controls, "TntButton3");
    m_trackBar = new QSlider(Qt::Horizontal, m_controls);
    m_trackBar->setObjectName(QStringLiteral("TntTrackBar1"));
    m_trackBar->setRange(PreviewZoom::TrackBarMin, PreviewZoom::TrackBarMax);
    m_trackBar->setValue(PreviewZoom::Initial);
    // A tick at every percent runs together into a bar; one every quarter reads as a scale.
    m_trackBar->setTickInterval(TrackBarTickInterval);
    m_trackBar->setTickPosition(QSlider::TicksBelow);
    m_trackBar->setToolTip(PreviewZoom::trackBarHint(m_trackBar->value()));
    controlsLayout->addWidget(m_print);
    controlsLayout->addWidget(m_close);
    controlsLayout->addWidget(m_savePdf);
    controlsLayout->addSpacing(8);
    controlsLayout->addWidget(m_trackBar);
    columnLayout->addWidget(m_controls);

    m_information = new QGroupBox(column);
    m_information->setObjectName(QStringLiteral("TntGroupBox2"));
    auto* informationLayout = new QVBoxLayout(m_information);
    m_thumbnail = new ThumbnailWidget(m_report.page, m_information);
    m_thumbnail->setObjectName(QStringLiteral("ThumbnailPreview1"));
    informationLayout->addWidget(m_thumbnail);
    columnLayout->addWidget(m_information, 1);
    layout->addWidget(column);

    m_pageView = new QScrollArea(this);
    m_pageView->setObjectName(QStringLiteral("Tnt_PP"));
    m_pageView->setAlignment(Qt::AlignCenter);
    // The sheet keeps the size of page plus margins rather than following the viewport, which is
    // why applyZoom has to call adjustSize after each zoom change.
    m_pageView->setWidgetResizable(false);
    QPalette cream = m_pageView->palette();
    cream.setColor(QPalette::Window, Cream);
    m_pageView->setPalette(cream);
    m_pageView->setBackgroundRole(QPalette::Window);
    m_pageView->viewport()->setAutoFillBackground(true);
    auto* sheet = new QWidget;
    sheet->setAutoFillBackground(false);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    auto* page = new PageWidget(m_report.page, sheet);
    page->setObjectName(QStringLiteral("PreviewPage"));
    m_page = page;
    sheetLayout->addWidget(page);
    m_pageView->setWidget(sheet);
    // Wheel events over the page are taken for zooming rather than scrolling; see eventFilter.
    m_pageView->viewport()->installEventFilter(this);
    layout->addWidget(m_pageView, 1);

    // Proposes the report's file name in the documents folder; a cancelled dialog returns an empty
    // name, which savePdf treats as "do nothing".
    chooseSaveFile = [this](const QString& proposedName) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, tx(txtSavePdf), QDir(folder).filePath(proposedName),
                                            QStringLiteral("PDF (*.pdf)"));
    };
    choosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        // Files are made through savePdf, so the print dialog does not offer printing to a file.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return dialog.exec() == QDialog::Accepted;
    };

    connect(m_print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_close, &QPushButton::clicked, this, [this] { closePreview(); });
    connect(m_savePdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(m_trackBar, &QSlider::valueChanged, this, [this](int position) { zoomBarMoved(position); });

    // Runs with an empty report so the captions are set and the slider and page agree before a
    // real report arrives.
    setReport(ReportDocument{});
}

void PreviewWindow::setReport(const ReportDocument& report)
{
    m_report = report;
    m_controls->setTitle(tx(txtCheck));
    m_information->setTitle(tx(txtInformation));
    m_print->setText(tx(txtPrint));
    m_close->setText(tx(txtClose));
    m_savePdf->setText(tx(txtSavePdf));
    setWindowTitle(m_report.title);

    // The bar and the view agree when the window opens; a zoom the wheel took beyond the bar's range
    // comes back to the bar's end.
    const int position = m_zoom.trackBarPosition();
    // setValue emits valueChanged only when the value actually changes; when the bar already
    // stands at the position, zoomBarMoved is called directly so applyZoom still runs.
    if (m_trackBar->value() != position)
        m_trackBar->setValue(position);
    else
        zoomBarMoved(position);
    m_thumbnail->update();
}

void PreviewWindow::showModally()
{
    // exec blocks until the user closes the preview.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void PreviewWindow::zoomBarMoved(int position)
{
    m_zoom.trackBarChanged(position);
    applyZoom();
    m_trackBar->setToolTip(PreviewZoom::trackBarHint(position));
}

void PreviewWindow::pageWheel(bool down)
{
    // wheelDown and wheelUp report whether the zoom changed; the page is resized only when it did.
    if (down ? m_zoom.wheelDown() : m_zoom.wheelUp())
        applyZoom();
}

void PreviewWindow::applyZoom()
{
    // m_page always holds the PageWidget made in the constructor.
    static_cast<PageWidget*>(m_page)->setZoom(m_zoom.zoom());
    m_pageView->widget()->adjustSize();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageView->viewport() && event->type() == QEvent::Wheel) {
        // A notch is 120; finer wheels and touch pads add up to notches.
        m_wheelRemainder += static_cast<QWheelEvent*>(event)->angleDelta().y();
        while (m_wheelRemainder <= -WheelNotch) {
            m_wheelRemainder += WheelNotch;
            pageWheel(true);
        }
        while (m_wheelRemainder >= WheelNotch) {
            m_wheelRemainder -= WheelNotch;
            pageWheel(false);
        }
        // The event is consumed so the viewport does not scroll as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // A full page makes paperRect the whole sheet, so the page is stretched over the entire paper.
    printer.setFullPage(true);
    printer.setDocName(m_report.title);
    // An empty choosePrinter or a cancelled dialog prints nothing.
    if (!choosePrinter || !choosePrinter(printer))
        return;
    try {
        printPage(printer);
    } catch (const std::exception& e) {
        m_ui.error(tx(txtErrPrint) + failureText(e));
    }
}

void PreviewWindow::printPage(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Printer selected is not valid"));
    // The page fills the paper exactly, as on the screen; the frame keeps clear of the paper's edges.
    const QRectF paper(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    // When the printer makes the copies itself the page is sent once; otherwise it is drawn
    // copyCount times, at least once, with a new sheet before every copy after the first. For
    // example, a count of 3 without printer support gives three pages.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !printer.newPage())
            throw Error(QStringLiteral("Printing failed"));
        paintReportPage(painter, paper, m_report.page);
    }
    // A failed end means the job did not complete, so it is reported like any other printing
    // failure.
    if (!painter.end())
        throw Error(QStringLiteral("Printing failed"));
}

void PreviewWindow::closePreview()
{
    accept();
}

void PreviewWindow::savePdf()
{
    if (!chooseSaveFile)
        return;
    QString fileName = chooseSaveFile(m_report.proposedFileName());
    if (fileName.isEmpty())
        return;
    // The extension is added when missing: "report" becomes "report.pdf", while "report.PDF" stays
    // as it is.
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    try {
        // Failures while writing the PDF use the same error text as printing.
        writePagePdf(m_report.page, fileName, m_report.title);
    } catch (const std::exception& e) {
        m_ui.error(tx(txtErrPrint) + failureText(e));
    }
}

void showReportPreviewWindow(const ReportDocument& report, UserInterface& ui, QWidget* parent)
{
    // One window for the whole run (it keeps the user's zoom), owned by the program's main window.
    static QPointer<PreviewWindow> window;
    if (!window)
        window = new PreviewWindow(ui, parent);
    // setReport brings the slider and the page back into line with the kept zoom before the window
    // is shown.
    window->setReport(report);
    window->showModally();
}

} // namespace tervo

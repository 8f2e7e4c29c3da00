#pragma once

#include "report/PreviewZoom.h"
#include "report/ReportComposer.h"

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;

namespace tervo {

class UserInterface;

// The preview window: the composed page, zoomable, with a thumbnail, printing through the printer
// dialog, and saving the page as a PDF file. It lives for the whole run, so the zoom stays as the
// user left it; each report replaces the page it shows.
class PreviewWindow : public QDialog
{
public:
    PreviewWindow(UserInterface& ui, QWidget* parent);

    // Takes the report's page; the window's controls show their captions and the track bar stands at
    // the current zoom.
    void setReport(const ReportDocument& report);
    const ReportDocument& report() const { return m_report; }

    // Shows the window maximised and modally; returns when it has closed.
    void showModally();

    const PreviewZoom& zoom() const { return m_zoom; }

    // The OS services the window uses, replaceable by tests. chooseSaveFile gets a proposed file name
    // and returns the chosen path, empty when the user cancelled; choosePrinter shows the printer
    // dialog and returns whether the user confirmed.
    std::function<QString(const QString& proposedName)> chooseSaveFile;
    std::function<bool(QPrinter& printer)> choosePrinter;

    // The buttons: print through the printer dialog, close, and save the page as a PDF file.
    void print();
    void closePreview();
    void savePdf();
    // The track bar now stands at position.
    void zoomBarMoved(int position);
    // One notch of the mouse wheel over the page view; down enlarges.
    void pageWheel(bool down);

    // Draws the page onto printer, which has been set up; raises on failure.
    void printPage(QPrinter& printer) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();

    UserInterface& m_ui;
    ReportDocument m_report;
    PreviewZoom m_zoom;
    int m_wheelRemainder = 0;

    QScrollArea* m_pageView = nullptr;
    QWidget* m_page = nullptr;
    QWidget* m_thumbnail = nullptr;
    QGroupBox* m_controls = nullptr;
    QGroupBox* m_information = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_savePdf = nullptr;
    QSlider* m_trackBar = nullptr;
};

// Shows report in the program's one preview window, created on first use as a child of parent.
// Printing and saving failures are told through ui.
void showReportPreviewWindow(const ReportDocument& report, UserInterface& ui, QWidget* parent);

} // namespace tervo

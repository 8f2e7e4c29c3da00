#pragma once

#include "report/ReportComposer.h"

#include <QString>

#include <memory>

class QGuiApplication;

namespace tervo {

class CalculationWindow;

// Writes page as a one-page A4 portrait PDF file, drawn exactly as for a printer. Raises FileError
// when the file cannot be written. Needs a QGuiApplication (any platform, offscreen included).
void writePagePdf(const RecordingCanvas& page, const QString& fileName, const QString& title = {});

// Composes the calculation report of form, with the project, company and remark given, and writes it
// as a PDF file (see writePagePdf). It is what the preview shows for the same window and texts.
// Without an application object it creates a QGuiApplication on the offscreen platform for the
// duration, so it works without a display; a QCoreApplication that is not a QGuiApplication cannot
// draw text, which raises an Error.
void writeReportPdf(const CalculationWindow& form, const ReportTexts& texts, const QString& fileName);

// Writes a composed report page as writeReportPdf writes its page: with the application object that
// function makes sure of.
void writeReportPagePdf(const RecordingCanvas& page, const QString& fileName, const QString& title);

// An application object for a program that writes PDF files without windows: a QGuiApplication on the
// offscreen platform unless QT_QPA_PLATFORM names another. argc and argv must outlive it.
std::unique_ptr<QGuiApplication> makeOffscreenGuiApplication(int& argc, char** argv);

} // namespace tervo

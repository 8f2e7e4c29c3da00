#include "desktop/ReportPdf.h"

#include "config/TextTable.h"
#include "desktop/FontTextMetrics.h"
#include "desktop/PainterCanvas.h"
#include "model/CalculationWindow.h"
#include "model/Session.h"
#include "util/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tervo {

namespace {

// Fine enough that text positions in the file are exact to a hundredth of a page unit.
constexpr int PdfResolution = 1200;

// Without a platform plugin Qt has no fonts, so text cannot be laid out.
class GuiApplicationScope
{
public:
    GuiApplicationScope()
    {
        QCoreApplication* existing = QCoreApplication::instance();
        if (qobject_cast<QGuiApplication*>(existing))
            return;
        if (existing)
            throw Error(QStringLiteral("Writing a PDF file needs a QGuiApplication"));
        m_app = makeOffscreenGuiApplication(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[6] = "tervo";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace

std::unique_ptr<QGuiApplication> makeOffscreenGuiApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

void writePagePdf(const RecordingCanvas& page, const QString& fileName, const QString& title)
{
    // The page goes to a temporary file beside the target, which replaces the target only once it is
    // complete: a failure or a kill half-way leaves an earlier file of that name as it was.
    const QString shownName = QFileInfo(fileName).absoluteFilePath();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(shownName, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(tx(txtProductName));

        QPainter painter;
        if (!painter.begin(&writer))
            throw FileError(QStringLiteral("Cannot create file \"%1\".").arg(shownName));
        paintReportPage(painter, QRectF(0, 0, writer.width(), writer.height()), page);
        if (!painter.end())
            throw FileError(QStringLiteral("Cannot write file \"%1\".").arg(shownName));
    }
    // A failure to write out the buffered end of the file must be seen before commit(), which would
    // otherwise put the short file in the old one's place.
    if (!file.flush() || !file.commit())
        throw FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(shownName, file.errorString()));
}

void writeReportPagePdf(const RecordingCanvas& page, const QString& fileName, const QString& title)
{
    const GuiApplicationScope application;
    writePagePdf(page, fileName, title);
}

void writeReportPdf(const CalculationWindow& form, const ReportTexts& texts, const QString& fileName)
{
    const GuiApplicationScope application;
    RecordingCanvas page;
    ReportComposer(form.session(), texts, fontTextMetrics()).composeCalculationReport(page, &form);
    writePagePdf(page, fileName, form.caption());
}

} // namespace tervo

// Times opening the calculation window from the main window: from the click on a kind's button to
// the end of the calculation window's first paint. Each kind is opened several times; the program
// prints one line per kind with the median and the slowest time in milliseconds.
//   tervo_calc_window_bench [RUNS]      (needs a display; the data files beside the executable)
#include "config/DataLocation.h"
#include "desktop/DesktopProgram.h"
#include "desktop/MainWindow.h"
#include "model/MainLogic.h"
#include "util/NumberText.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Watches every paint of the application: the first paint of a modal window marks the end of an
// opening; the window is then closed through its close box, as a user would.
class OpeningTimer : public QObject
{
public:
    Clock::time_point painted;
    bool waiting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (waiting && event->type() == QEvent::Paint) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && watched == modal) {
                waiting = false;
                QTimer::singleShot(0, modal, [this, modal] {
                    painted = Clock::now();
                    modal->close();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tervo::initSystemSeparatorsFromLocale();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    // The data files of tervo beside this program, found under tervo's name.
    tervo::DataLocation location = tervo::DataLocation::resolve(QCoreApplication::applicationFilePath());
    location.baseName = QStringLiteral("tervo");
    tervo::DesktopProgram program({location, /*showSplash*/ false, {}});
    program.start();
    program.showMainWindow();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    OpeningTimer timer;
    app.installEventFilter(&timer);
    bool allFast = true;
    for (const tervo::MainKindEntry& entry : tervo::MainKindEntries()) {
        auto* button = program.mainWindow().findChild<QPushButton*>(QLatin1String(entry.button));
        std::vector<double> times;
        // The first opening of a kind pays for loading fonts and icons once; it is timed too.
        for (int run = 0; run < runs; ++run) {
            timer.waiting = true;
            const Clock::time_point clicked = Clock::now();
            button->click();
            if (timer.waiting) {
                std::fprintf(stderr, "%s: no calculation window was shown\n", entry.button);
                return 2;
            }
            times.push_back(std::chrono::duration<double, std::milli>(timer.painted - clicked).count());
        }
        const double slowest = *std::max_element(times.begin(), times.end());
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        std::printf("%-32s median %6.1f ms  slowest %6.1f ms\n", entry.button, median, slowest);
        allFast = allFast && median < 50.0;
    }
    return allFast ? 0 : 1;
}

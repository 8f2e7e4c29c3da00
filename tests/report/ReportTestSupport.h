#pragma once

#include "report/ReportCanvas.h"
#include "support/CalcFixture.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>
#include <vector>

namespace tervo::test {

// A Windows bitmap of width x height black pixels, 24 bits each.
QByteArray bitmapBytes(int width, int height);

// One text as the page holds it, for comparing with what the layout prescribes.
struct DrawnText
{
    double x = 0;
    double y = 0;
    QString text;
    double size = 0; // points
    bool bold = false;
    ReportAlign align = ReportAlign::Left;
    bool block = false;

    bool operator==(const DrawnText&) const = default;
};
void PrintTo(const DrawnText& t, std::ostream* os);

std::vector<DrawnText> drawnTexts(const RecordingCanvas& page);
// The texts drawn with their top at y, left to right as recorded.
std::vector<DrawnText> textsAtY(const RecordingCanvas& page, double y);
std::optional<DrawnText> textAt(const RecordingCanvas& page, double x, double y);
std::vector<const RecordingCanvas::Item*> itemsOfKind(const RecordingCanvas& page,
                                                      RecordingCanvas::Kind kind);

// A session whose data folder holds a logo, so that reports draw their logo and footer.
class ReportFixture : public CalcFixture
{
public:
    static constexpr int LogoWidth = 439;
    static constexpr int LogoHeight = 97;

    ReportFixture();

    TempDir dataFolder;
    QString logoPath;
};

} // namespace tervo::test

#pragma once

namespace tervo {

// The eight calculation kinds. The value is also the number of the kind's help document.
enum CalcType : int
{
    ctCondensationPipe = 0,
    ctSurfaceTempPipe = 1,
    ctHeatLossPipe = 2,
    ctTempDropPipe = 3,
    ctFreezePipe = 4,
    ctCondensationSheet = 5,
    ctHeatLossSheet = 6,
    ctSurfaceTempSheet = 7,
};

inline constexpr int CalcTypeCount = 8;

// Kinds 0 to 4 concern a pipe, 5 to 7 a flat surface.
constexpr bool isPipeKind(CalcType kind)
{
    return kind < ctCondensationSheet;
}

} // namespace tervo

#pragma once

#include <cstddef>

namespace tervo {

// The calculation kinds: the eight of the first two groups, then the advanced ones. The value is also
// the kind's number on the command line.
enum class CalcType : int
{
    ctCondensationPipe = 0,
    ctSurfaceTempPipe = 1,
    ctHeatLossPipe = 2,
    ctTempDropPipe = 3,
    ctFreezePipe = 4,
    ctCondensationSheet = 5,
    ctHeatLossSheet = 6,
    ctSurfaceTempSheet = 7,
    ctPersonnelProtectionPipe = 8,
    ctPersonnelProtectionSheet = 9,
    ctEconomicThicknessPipe = 10,
    ctEconomicThicknessSheet = 11,
    ctMultiLayerPipe = 12,
    ctMultiLayerSheet = 13,
};

// The kinds are named as the command line and the stored values name them, without the enum's name.
using enum CalcType;

inline constexpr int CalcTypeCount = 14;

// The kind's place in a table of all kinds, which is its number.
constexpr std::size_t indexOf(CalcType kind)
{
    return static_cast<std::size_t>(kind);
}

// Kinds 0 to 4 concern a pipe, 5 to 7 a flat surface; of the advanced kinds, each pipe kind is
// followed by its flat-surface twin.
constexpr bool isPipeKind(CalcType kind)
{
    if (kind >= ctPersonnelProtectionPipe)
        return (static_cast<int>(kind) - static_cast<int>(ctPersonnelProtectionPipe)) % 2 == 0;
    return kind < ctCondensationSheet;
}

constexpr bool isAdvancedKind(CalcType kind)
{
    return kind >= ctPersonnelProtectionPipe;
}

// The help document of a kind. The general help took number 8 before the advanced kinds came, so they
// follow it.
constexpr int helpDocumentOf(CalcType kind)
{
    return isAdvancedKind(kind) ? static_cast<int>(kind) + 1 : static_cast<int>(kind);
}

inline constexpr int GeneralHelpDocument = 8;

} // namespace tervo

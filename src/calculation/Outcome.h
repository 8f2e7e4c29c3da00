#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace tervo::calculation {

// What a calculation has to tell besides its figures, in the order the user is told. The calculation
// layer only names the case and its numbers; the window model and the command line turn a code into
// the text-table message in the interface's language and units.
enum class NoticeCode
{
    MaterialBelowMinTemp, // value: the colder of ambient and medium (degC), limit: the material's minimum
    PolyethyleneCold,     // the material's note for service below 5 degC
    SurfaceInputsRefused, // the automatic h of a bare surface could not be computed; h stays as it was
    SurfaceTemperature,   // value: the surface temperature (degC) the h was settled at
    RecommendSlabs,       // value: the pipe's diameter (m); pipe sections are made up to 115 mm
    LimitNotReachable,    // value: the thickness tried (m), limit: the surface temperature still reached
    LimitAtOrBelowAmbient,
    NoInsulationNeeded,
    ExtendRange, // value: the end of the range (m) the optimum lies at
    FrozenMedium,
    // Multi-layer insulation: told together with the refusal of a layer too hot, the thickness (value, m)
    // that layer (the inner one) needs for the face after it to stay within the next layer's limit.
    LayerThicknessHint,
    // The product table a thickness was to be looked up in could not be read: the pipes' or the flat
    // surfaces'. The product is then shown as an error.
    PipeProductTableMissing,
    SheetProductTableMissing,
};

struct Notice
{
    NoticeCode code;
    double value = 0.0;
    double limit = 0.0;
    int layer = -1;
};

// Why a calculation gave no result. value and limit are the figures the user needs to mend the input:
// the value met and the limit it broke, in SI units (degC, m, W/m2K, ...).
enum class RefusalCode
{
    NoMaterial,       // no material chosen (layer: which one, for several layers)
    MaterialTooHot,   // value: the warmer of ambient and medium (degC), limit: the material's maximum
    InputsOutOfRange, // field: which input, value: what it holds, low..high: the range it must lie in
    NoFlowUnit,       // the flow's unit was not chosen
    NoMedium,         // the medium's properties are missing
    Unsolvable,       // the relations have no solution for these inputs (no thickness, no surface)
    // Personnel protection and the economic thickness:
    // field: SurfaceTempLimit, value: the limit (degC), low: the ambient temperature it must lie above.
    LimitAtOrBelowAmbient,
    // value: the largest thickness tried (m), high: the surface temperature (degC) it still leaves,
    // low: the limit (degC) above which that lies.
    LimitNotReachable,
    // field: Thicknesses, value: the listed thickness (m), low..high: the thicknesses a list may name.
    ThicknessListOutOfRange,
    // Multi-layer insulation: a layer whose hotter or colder face lies beyond its material's limits.
    // layer: the layer, value: that face (degC), low..high: the material's limits (degC).
    LayerTooHot,
    LayerTooCold,
};

// The input a range refusal names, when one does.
enum class Field
{
    None,
    AmbientTemp,
    MediumTemp,
    PipeDiameter,
    InsulationThickness,
    PipeLength,
    SurfaceArea,
    SurfaceCoeff,
    CostPerKwh,
    RelHumidity,
    FlowRate,
    MediumDensity,
    HeatCapacity,
    Emissivity,
    WindSpeed,
    SheetHeight,
    SurfaceTempLimit,
    Thicknesses,
    Other,
    // Personnel protection and the economic thickness (percentages as the window holds them):
    MaxThickness,
    HeatingEfficiency,
    OperatingHours,
    EnergyPrice,
    InterestRate,
    ServiceLife,
    PriceEscalation,
    Maintenance,
    InsulationCosts,
    ThicknessRange,
    // Multi-layer insulation: a layer's conductivity law that reaches 0 between the two temperatures.
    Conductivity,
    // The CO2 savings: the dialog's assumptions (and OperatingHours above).
    HeatingDays,
    Efficiency,
    // Freezing: the medium's freezing point (degC), its latent heat (J/kg), the share that may freeze (0..1).
    FreezingTemp,
    LatentHeat,
    IceShare,
};

struct Refusal
{
    RefusalCode code;
    Field field = Field::None;
    double value = 0.0;
    double low = 0.0;
    double high = 0.0;
    int layer = -1;
};

// The notices of one calculation: a handful at most, kept without allocating.
class Notices
{
public:
    static constexpr std::size_t Capacity = 8;

    void add(const Notice& notice)
    {
        if (m_count < Capacity)
            m_items[m_count++] = notice;
    }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const Notice* begin() const { return m_items.data(); }
    const Notice* end() const { return m_items.data() + m_count; }
    const Notice& operator[](std::size_t i) const { return m_items[i]; }
    bool contains(NoticeCode code) const
    {
        for (const Notice& notice : *this) {
            if (notice.code == code)
                return true;
        }
        return false;
    }

private:
    std::array<Notice, Capacity> m_items{};
    std::size_t m_count = 0;
};

// A calculation's answer: its notices, then either its result or why there is none. A refusal may
// follow notices (a material too cold for its law is told, and the range check refuses after it).
// Faults of the arithmetic are not answers: they raise FloatingPointError.
template <class Result> struct Outcome
{
    Notices notices;
    std::optional<Refusal> refusal;
    Result result{};

    bool ok() const { return !refusal; }

    void refuse(const Refusal& why) { refusal = why; }
};

} // namespace tervo::calculation

// Each kind through the calculation API, numbers in to numbers out: one typical installation per kind,
// built once, computed over and over. bench/run_benchmarks.sh checks the targets of
// docs/performance.md against these figures.
#include "calculation/CondensationCalculation.h"
#include "calculation/EconomicThicknessCalculation.h"
#include "calculation/FreezingCalculation.h"
#include "calculation/HeatLossCalculation.h"
#include "calculation/MultiLayerCalculation.h"
#include "calculation/PersonnelProtectionCalculation.h"
#include "calculation/SurfaceCoefficientCalculation.h"
#include "calculation/SurfaceTemperatureCalculation.h"
#include "calculation/TemperatureDropCalculation.h"

#include <benchmark/benchmark.h>

using namespace tervo;
using namespace tervo::calculation;

namespace {

// Mineral wool: 0.035 W/mK at 0 degC, rising 0.0002 W/mK per kelvin; usable to 650 degC.
Material mineralWool()
{
    Material material;
    // With this law the conductivity at 45 degC would be 0.035 + 0.0002 × 45 = 0.044 W/mK.
    material.law = ConductivityLaw{0.035, 0.0002, false};
    // Every benchmark below stays between -20 and 400 degC, inside these limits.
    material.minTemp = -50.0;
    material.maxTemp = 650.0;
    return material;
}

// Measures the calculation on a copy of in and fails the benchmark when it refuses.
template <class Input, class Calculate>
void measure(benchmark::State& state, const Input& in, Calculate calculate)
{
    // One untimed call checks the input. A refusal skips the benchmark and returns before the
    // loop, so a refusing kind is never timed as if it had calculated.
    if (!calculate(in).ok()) {
        state.SkipWithError("the calculation refused");
        return;
    }
    for (auto _ : state) {
        // Each iteration computes from the same input, so every timing covers the same
        // installation.
        auto outcome = calculate(in);
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_HeatLoss(benchmark::State& state)
{
    HeatLossInput in;
    // range(0) chooses the form: Arg(1) times the pipe and Arg(0) the flat surface.
    in.pipe = state.range(0) != 0;
    in.ambientTemp = 10.0;
    in.mediumTemp = 80.5;
    // The same installation as the heat-loss row of the batch benchmark, with the diameter and
    // thickness divided by 1000 (89 there, 0.089 here).
    in.pipeDiameter = 0.089;
    in.thickness = 0.040;
    in.lengthOrArea = 25.0;
    // The surface coefficient is given as a fixed 9.0 in every benchmark here rather than left to
    // be computed.
    in.surfaceCoeff = 9.0;
    in.costPerKwh = 0.12;
    in.material = mineralWool();
    measure(state, in, [](const auto& input) { return calculation::heatLoss(input); });
}
// Registers two runs, shown as pipe:1 and pipe:0.
BENCHMARK(BM_HeatLoss)->ArgName("pipe")->Arg(1)->Arg(0);

void BM_SurfaceTemperature(benchmark::State& state)
{
    SurfaceTemperatureInput in;
    in.pipe = state.range(0) != 0;
    in.ambientTemp = 20.0;
    in.mediumTemp = 90.0;
    in.pipeDiameter = 0.060;
    in.thickness = 0.025;
    in.surfaceCoeff = 9.0;
    in.material = mineralWool();
    measure(state, in, [](const auto& input) { return calculation::surfaceTemperature(input); });
}
BENCHMARK(BM_SurfaceTemperature)->ArgName("pipe")->Arg(1)->Arg(0);

void BM_TemperatureDrop(benchmark::State& state)
{
    TemperatureDropInput in;
    in.ambientTemp = 5.0;
    in.mediumTemp = 70.0;
    in.density = 1000.0;
    in.heatCapacity = 4180.0;
    in.flow = 0.5;
    in.pipeDiameter = 0.048;
    in.thickness = 0.030;
    in.length = 120.0;
    in.surfaceCoeff = 9.0;
    in.material = mineralWool();
    measure(state, in, [](const auto& input) { return calculation::temperatureDrop(input); });
}
// Registered without an argument: this input has no pipe flag to vary.
BENCHMARK(BM_TemperatureDrop);

void BM_Freezing(benchmark::State& state)
{
    // Besides the pipe's sizes, the input gives the medium's density, heat capacity, freezing
    // point, latent heat and ice share as plain numbers.
    FreezingInput in;
    in.ambientTemp = -20.0;
    in.mediumTemp = 10.0;
    in.density = 1000.0;
    in.heatCapacity = 4180.0;
    in.freezingTemp = 0.0;
    in.latentHeat = 335000.0;
    in.iceShare = 0.2;
    in.pipeDiameter = 0.028;
    in.thickness = 0.019;
    in.surfaceCoeff = 9.0;
    in.material = mineralWool();
    measure(state, in, [](const auto& input) { return calculation::freezing(input); });
}
BENCHMARK(BM_Freezing);

void BM_Condensation(benchmark::State& state)
{
    CondensationInput in;
    in.pipe = state.range(0) != 0;
    in.ambientTemp = 25.0;
    in.mediumTemp = 5.0;
    in.pipeDiameter = 0.022;
    in.surfaceCoeff = 9.0;
    in.relativeHumidity = 80.0;
    in.material = mineralWool();
    measure(state, in, [](const auto& input) { return calculation::condensation(input); });
}
BENCHMARK(BM_Condensation)->ArgName("pipe")->Arg(1)->Arg(0);

void BM_PersonnelProtection(benchmark::State& state)
{
    PersonnelProtectionInput in;
    in.pipe = state.range(0) != 0;
    in.ambientTemp = 25.0;
    in.mediumTemp = 180.0;
    in.pipeDiameter = 0.060;
    in.material = mineralWool();
    // This kind takes its coefficient through surface.h rather than surfaceCoeff.
    in.surface.h = 9.0;
    measure(state, in, [](const auto& input) { return calculation::personnelProtection(input); });
}
BENCHMARK(BM_PersonnelProtection)->ArgName("pipe")->Arg(1)->Arg(0);

void BM_EconomicThickness(benchmark::State& state)
{
    EconomicThicknessInput in;
    in.pipe = state.range(0) != 0;
    in.ambientTemp = 10.0;
    in.mediumTemp = 150.0;
    in.pipeDiameter = 0.1143;
    in.material = mineralWool();
    // Both surface.h and surfaceCoeff are set, each to 9.0.
    in.surface.h = 9.0;
    in.surfaceCoeff = 9.0;
    in.energyPrice = 0.08;
    in.costFixed = 10.0;
    in.costPerVolume = 400.0;
    in.costJacket = 20.0;
    // The thickness search runs from 0.010 to 0.300, the same bounds as the engine benchmark's 10
    // to 300 mm.
    in.thicknessFrom = 0.010;
    in.thicknessTo = 0.300;
    measure(state, in, [](const auto& input) { return calculation::economicThickness(input); });
}
BENCHMARK(BM_EconomicThickness)->ArgName("pipe")->Arg(1)->Arg(0);

void BM_MultiLayer(benchmark::State& state)
{
    MultiLayerInsulationInput in;
    in.pipe = state.range(0) != 0;
    in.ambientTemp = 20.0;
    in.mediumTemp = 400.0;
    in.pipeDiameter = 0.1683;
    // Both layers use the same material, 0.080 and 0.060 thick, matching the 80 and 60 of the
    // batch benchmark's two-layer row.
    in.layers[0] = {mineralWool(), 0.080};
    in.layers[1] = {mineralWool(), 0.060};
    in.lengthOrArea = 1.0;
    in.costPerKwh = 0.12;
    in.surface.h = 9.0;
    measure(state, in, [](const auto& input) { return calculation::multiLayerInsulation(input); });
}
BENCHMARK(BM_MultiLayer)->ArgName("pipe")->Arg(1)->Arg(0);

} // namespace

// Uses the stock main: nothing here parses number texts, so no separators need setting.
BENCHMARK_MAIN();

// The engine alone, on plain numbers: what one calculation costs once its inputs are read.
#include "engine/EconomicThickness.h"
#include "engine/HeatLoss.h"
#include "engine/HeatTransfer.h"
#include "engine/MultiLayer.h"
#include "engine/PersonnelProtection.h"
#include "engine/SurfaceCoefficient.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tervo;

// Mineral wool: 0.033 W/mK at 0 degC, 0.00019 W/mK2 more per kelvin.
constexpr ConductivityLaw mineralWool{0.033, 0.00019, false};

// An insulated pipe with h given: the conductivity at the mean temperature, the transmittance and the
// heat flow, as the heat-loss kind computes them.
void insulatedPipeHeatLoss(benchmark::State& state)
{
    PipeHeatLossInputs in{10, 80, 0.089, 0.04, 25, 9, 0.5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const double lambda = conductivityAt(mineralWool, (in.ambientTemp + in.mediumTemp) * 0.5);
        const double k = pipeTransmittance(in.diameter, in.thickness, lambda, in.surfaceCoeff);
        benchmark::DoNotOptimize(heatFlow(k, in.length, in.ambientTemp, in.mediumTemp));
    }
}
BENCHMARK(insulatedPipeHeatLoss);

// The h of a bare pipe, as the heat-loss kinds compute it for the saving against the bare surface.
void barePipeSurfaceCoefficient(benchmark::State& state)
{
    SurfaceDescription surface;
    surface.ambientTemp = 10;
    surface.mediumTemp = 80;
    surface.pipeDiameter = 0.089;
    surface.emissivity = 0.44;
    for (auto _ : state) {
        benchmark::DoNotOptimize(surface);
        benchmark::DoNotOptimize(surfaceCoefficient(surface, mineralWool));
    }
}
BENCHMARK(barePipeSurfaceCoefficient);

// Two layers on a DN150 pipe at 400 degC with h computed at the surface.
void twoLayerHeatFlow(benchmark::State& state)
{
    MultiLayerInputs in;
    in.mediumTemp = 400;
    in.ambientTemp = 20;
    in.pipeDiameter = 0.1683;
    in.layers[0] = {0.050, ConductivityLaw{0.045, 0.0001, false}};
    in.layers[1] = {0.060, ConductivityLaw{0.031, 0.0002, false}};
    in.layerCount = 2;
    in.surface.emissivity = 0.9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(multiLayerHeatFlow(in));
    }
}
BENCHMARK(twoLayerHeatFlow);

// The personnel protection thickness of a DN100 pipe at 250 degC, h computed at the limit.
void personnelProtection(benchmark::State& state)
{
    PersonnelProtectionInputs in;
    in.mediumTemp = 250;
    in.ambientTemp = 25;
    in.pipeDiameter = 0.1143;
    in.law = {0.034, 0.00013, false};
    in.surface.emissivity = 0.9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(personnelProtectionThickness(in));
    }
}
BENCHMARK(personnelProtection);

// The economic thickness of a DN100 pipe over 10 to 300 mm, h computed at the surface.
void economicThicknessSearch(benchmark::State& state)
{
    EconomicInputs in;
    in.mediumTemp = 150;
    in.ambientTemp = 10;
    in.pipeDiameter = 0.1143;
    in.law = {0.034, 0.00013, false};
    in.surface.emissivity = 0.9;
    in.operatingHours = 8000;
    in.energyPrice = 0.06;
    in.costs = {25, 1200, 30, 0, 0.1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(economicThickness(in, 0.010, 0.300));
    }
}
BENCHMARK(economicThicknessSearch);

} // namespace

BENCHMARK_MAIN();

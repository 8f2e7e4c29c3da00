// The engine alone, on plain numbers: what one calculation costs once its inputs are read.
#include "engine/HeatLoss.h"
#include "engine/HeatTransfer.h"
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

} // namespace

BENCHMARK_MAIN();

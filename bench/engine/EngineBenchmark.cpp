// The engine alone, on plain numbers: what one calculation costs once its inputs are read.
#include "engine/HeatLoss.h"
#include "engine/HeatTransfer.h"
#include "engine/SurfaceCoefficient.h"

#include <QList>

#include <benchmark/benchmark.h>

namespace {

using namespace tervo;

MaterialRecord mineralWool()
{
    MaterialRecord record;
    record.LambdaAt0 = 0.033;
    record.LambdaSlope = 0.00019;
    record.MinTemp = -50;
    record.MaxTemp = 250;
    return record;
}

const QList<MaterialRecord> materialList = {mineralWool()};
const MaterialTable materials{materialList, 0.036};

// An insulated pipe with h given: the conductivity at the mean temperature, the transmittance and the
// heat flow, as the heat-loss kind computes them.
void insulatedPipeHeatLoss(benchmark::State& state)
{
    PipeHeatLossInputs in{10, 80, 0.089, 0.04, 25, 9, 0.5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const double lambda = materialConductivity((in.ambientTemp + in.mediumTemp) * 0.5, materials, 0);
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
        benchmark::DoNotOptimize(surfaceCoefficient(surface, materials, 0));
    }
}
BENCHMARK(barePipeSurfaceCoefficient);

} // namespace

BENCHMARK_MAIN();

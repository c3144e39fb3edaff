// Cost of the pad engine's work in one idle turn, and of a mapping rebuild.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/PadEngine.h"
#include "fakes/FakePlatform.h"

namespace kelvaro::bench {
namespace {

// The fake backend minus its record of sent batches, which allocates; what
// is measured is the engine.
class QuietPlatform : public testing::FakePlatform {
public:
    void SendKeyEvents(const KeyEvent*, int count) override { benchmark::DoNotOptimize(count); }
};

// Sixteen pads plugged in, every one of their 30 inputs mapped.
struct FullyMappedPads {
    QuietPlatform platform;
    PadEngine engine{platform};

    FullyMappedPads() {
        engine.InitPads();
        for (int pad = 0; pad < kPadCount; ++pad) {
            platform.ConnectPad(pad);
            for (int input = 0; input < kInputCount; ++input)
                engine.SetPadKey(pad, input, 0x41 + input, 0);
        }
    }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void OutputTurnWithoutChange(benchmark::State& state) {
    FullyMappedPads pads;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        pads.engine.PollPads(true);
        benchmark::DoNotOptimize(pads.engine.SendPadKeys());
    }
    ReportAllocations(state, before);
}
BENCHMARK(OutputTurnWithoutChange);

// Every turn flips all 30 inputs of all pads: 480 events, the batch wrapping.
void OutputTurnEveryInputChanging(benchmark::State& state) {
    FullyMappedPads pads;
    const PadReading allOn{0, 0, 0x03FFFFFF};
    const PadReading allFlipped{0xFFFF, 0xFFFF, 0};
    bool flip = false;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        for (PadReading& reading : pads.platform.pads) reading = flip ? allFlipped : allOn;
        flip = !flip;
        pads.engine.PollPads(true);
        benchmark::DoNotOptimize(pads.engine.SendPadKeys());
    }
    ReportAllocations(state, before);
}
BENCHMARK(OutputTurnEveryInputChanging);

void RebuildWith100Keys(benchmark::State& state) {
    FullyMappedPads pads;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        pads.engine.InitPads();
        for (int n = 0; n < 100; ++n)
            pads.engine.SetPadKey(n % kPadCount, n % kInputCount, 0x41 + n, 0);
    }
    ReportAllocations(state, before);
}
BENCHMARK(RebuildWith100Keys);

}  // namespace
}  // namespace kelvaro::bench

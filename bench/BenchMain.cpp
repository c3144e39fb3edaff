// Shared main of the benchmark programs. --smoke runs every benchmark briefly,
// to prove it still runs; without it the figures are measured in full.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char smokeTime[] = "--benchmark_min_time=0.01";
    for (auto& a : args)
        if (std::strcmp(a, "--smoke") == 0) a = smokeTime;
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

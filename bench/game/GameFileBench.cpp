// Loading the largest game file the program reads, 16 MiB: once as a comment
// of one line without a line end, once as a comment of many short lines. The
// time of a load grows with the file's size alone.

#include <benchmark/benchmark.h>

#include <string>

#include "fakes/FakePlatform.h"
#include "fakes/LargeGameFile.h"
#include "fakes/ModelProgram.h"

namespace kelvaro::bench {
namespace {

void LoadLargeGame(benchmark::State& state, testing::LargeComment comment) {
    testing::TempDir dir;
    testing::FakePlatform platform;
    testing::ModelProgram program(platform);
    const std::string file = testing::LargeGameFile(comment);
    testing::WriteWholeFile("large.gmp", file);
    for (auto _ : state) {
        program.model.Library().LoadGame("large");
        benchmark::DoNotOptimize(program.Record().comment.data());
    }
    if (program.Record().comment.size() < file.size() / 2) state.SkipWithError("comment not read");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.size()));
}

BENCHMARK_CAPTURE(LoadLargeGame, OneLongCommentLine, testing::LargeComment::OneLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLargeGame, ManyShortCommentLines, testing::LargeComment::ShortLines)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro::bench

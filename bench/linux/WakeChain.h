#pragma once

// What this machine itself gives a chain of sleeping threads: a byte passed
// through pipes from a writer to three threads in turn, each asleep in poll
// until it comes, as a press goes from the pad's file to the loop, to the X
// server and to the game. Its latency is the floor under the program's.

#include <chrono>
#include <vector>

namespace kelvaro::bench {

// `messages` bytes, one every `interval`: the latency of each, in microseconds.
std::vector<double> MeasureWakeChain(int messages, std::chrono::microseconds interval);

}  // namespace kelvaro::bench

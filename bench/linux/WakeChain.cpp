/*
 * Times how long a byte takes to wake three threads in turn. The caller stamps and writes each
 * byte, two relays pass it on, and the last thread subtracts the stamp. Bytes carry no index: pipe
 * order and equal loop counts match the i-th arrival to sent[i].
 */
#include "linux/WakeChain.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kelvaro::bench {
namespace {

using Clock = std::chrono::steady_clock;

class Pipe {
public:
    Pipe() {
        if (::pipe(fds_.data()) != 0) throw std::runtime_error("pipe");
    }
    ~Pipe() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    // A copy would close the same descriptors twice.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void Put() {
        if (::write(fds_[1], "x", 1) != 1) throw std::runtime_error("pipe write");
    }
    // Asleep until a byte comes.
    void Take() {
        pollfd fd{fds_[0], POLLIN, 0};
        char byte;
        if (::poll(&fd, 1, -1) != 1 || ::read(fds_[0], &byte, 1) != 1)
            throw std::runtime_error("pipe read");
    }

private:
    std::array<int, 2> fds_{};
};

}  // namespace

std::vector<double> MeasureWakeChain(int messages, std::chrono::microseconds interval) {
    std::array<Pipe, 3> hops;
    std::vector<Clock::time_point> sent(messages);
    std::vector<double> latencies(messages);
    auto relay = [&](Pipe& from, Pipe& to) {
        for (int i = 0; i < messages; ++i) {
            from.Take();
            to.Put();
        }
    };
    std::thread first(relay, std::ref(hops[0]), std::ref(hops[1]));
    std::thread second(relay, std::ref(hops[1]), std::ref(hops[2]));
    std::thread last([&] {
        for (int i = 0; i < messages; ++i) {
            hops[2].Take();
            latencies[i] =
                std::chrono::duration<double, std::micro>(Clock::now() - sent[i]).count();
        }
    });
    auto next = Clock::now();
    for (int i = 0; i < messages; ++i) {
        // Deadlines build on the previous deadline, so oversleeping does not accumulate: at 1000
        // µs the third byte is due at 3000 µs even if the second left at 2100.
        next += interval;
        std::this_thread::sleep_until(next);
        // Stamped before the write, so the last thread finds it set.
        sent[i] = Clock::now();
        hops[0].Put();
    }
    first.join();
    second.join();
    last.join();
    return latencies;
}

}  // namespace kelvaro::bench

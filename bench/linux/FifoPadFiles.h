#pragma once

// Device files for SDL's virtual pads in the benchmarks: one FIFO per pad,
// which SDL_JoystickPath names as the pad's file, so that the program's
// wake-ups watch it as they watch a real pad's device node. The harness
// writes to a pad's FIFO right after it changes the pad, as the kernel
// queues an event for every reader of a real node.

#include <string>
#include <vector>

namespace kelvaro::bench {

class FifoPadFiles {
public:
    // FIFOs for the virtual pads whose product ids are 1..pads, in a fresh
    // temporary folder. One set at a time.
    explicit FifoPadFiles(int pads);
    ~FifoPadFiles();
    FifoPadFiles(const FifoPadFiles&) = delete;
    FifoPadFiles& operator=(const FifoPadFiles&) = delete;

    bool Ok() const { return ok_; }
    // One byte into the FIFO of the pad with that product id; false when the
    // FIFO is full (nobody reads it) or missing.
    bool Report(int productId);
    // The FIFO of a product id, empty for none.
    const std::string& PathOf(int productId) const;

private:
    std::string folder_;
    std::vector<std::string> paths_;
    // Held open for reading and writing: a write never blocks and readers
    // never see the end of the file.
    std::vector<int> fds_;
    bool ok_ = false;
};

}  // namespace kelvaro::bench

#include <gtest/gtest.h>

#include "platform/linux/EvdevPad.h"

namespace kelvaro::linux_backend {
namespace {

// The readings SDL 2.26 gave for the same kernel ranges and values (read from
// emulated evdev pads), which game files were made with.
TEST(AxisReadingTest, ScalesEveryRangeAsSdlDid) {
    const struct {
        int32_t min, max, value;
        uint32_t reading;
    } cases[] = {
        {-32768, 32767, -32768, 0},
        {-32768, 32767, -1, 0x7FFF},
        {-32768, 32767, 0, 0x8000},
        {-32768, 32767, 32767, 0xFFFF},
        {0, 255, 0, 0},
        {0, 255, 1, 257},
        {0, 255, 128, 32896},
        {0, 255, 255, 0xFFFF},
        {0, 1023, 511, 32735},
        {0, 1023, 512, 32800},
        {-127, 127, -1, 32509},
        {-127, 127, 1, 33026},
        {-127, 127, 127, 0xFFFF},
        // Values outside the range the driver gave stop at the ends.
        {0, 255, -5, 0},
        {0, 255, 300, 0xFFFF},
        // No range at all: the stick rests.
        {5, 5, 5, 0x8000},
        {10, 0, 5, 0x8000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AxisReading(c.value, c.min, c.max), c.reading)
            << c.value << " in " << c.min << ".." << c.max;
}

}  // namespace
}  // namespace kelvaro::linux_backend

// Tests with emulated pads: the program runs again under umockdev's preload
// library, which the emulated device files need.

#include <gtest/gtest.h>

#include "umockdev/EmulatedPads.h"

int main(int argc, char** argv) {
    kelvaro::testing::RunUnderUmockdev(argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

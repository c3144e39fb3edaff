#pragma once

// The text of a button cell of the assignment grid, naming one pad input:
// "PAD", the pad number as "%2d", then an arrow for a stick direction or "-"
// and the pad button number ("PAD 0←", "PAD12-25").

#include <cstddef>
#include <string_view>

namespace kelvaro {

// Room for the longest text the capture writes and its terminating zero.
constexpr size_t kPadCellTextSize = 16;

// Writes the text of pad 0..15, input 0..29, zero-terminated; returns its length.
size_t FormatPadCellText(int pad, int input, char (&out)[kPadCellTextSize]);

// The numbers a cell names, as written: a game file may hold any of them, so
// they can lie outside 0..15 and 0..29.
struct PadCell {
    long long pad = 0;
    long long input = 0;
};

// False when the text does not begin with "PAD". Reads at most 15 bytes after
// "PAD" and nothing beyond the text; missing bytes count as zero.
bool ParsePadCellText(std::string_view text, PadCell& cell);

}  // namespace kelvaro

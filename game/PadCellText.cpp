#include "game/PadCellText.h"

#include <cstdio>
#include <cstring>

#include "engine/PadEngine.h"
#include "game/Texts.h"

namespace kelvaro {
namespace {

constexpr std::string_view kPrefix = "PAD";
// The part after "PAD" that is examined, and a zero byte after it.
constexpr size_t kWorkSize = 16;

// Second bytes of the arrows "←", "↑" and "↓"; any other byte means right.
constexpr unsigned char kLeftArrowByte = 0xA9;
constexpr unsigned char kUpArrowByte = 0xAA;
constexpr unsigned char kDownArrowByte = 0xAB;

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal number at `pos`: white space skipped, an optional sign, then the
// digits up to the first other byte; 0 without digits. At most 15 digits fit
// in the work text, so the value cannot overflow.
long long LeadingNumber(const unsigned char (&work)[kWorkSize], size_t pos) {
    while (pos < kWorkSize && IsSpace(work[pos])) ++pos;
    bool negative = false;
    if (pos < kWorkSize && (work[pos] == '+' || work[pos] == '-')) negative = work[pos++] == '-';
    long long value = 0;
    while (pos < kWorkSize && work[pos] >= '0' && work[pos] <= '9')
        value = value * 10 + (work[pos++] - '0');
    return negative ? -value : value;
}

}  // namespace

size_t FormatPadCellText(int pad, int input, char (&out)[kPadCellTextSize]) {
    int length;
    if (input >= kInputFirstButton) {
        length = std::snprintf(out, sizeof out, "PAD%2d-%d", pad, input - kInputFirstButton);
    } else {
        length = std::snprintf(out, sizeof out, "PAD%2d", pad);
        const std::string& arrow = kTextStickArrows()[input];
        std::memcpy(out + length, arrow.data(), arrow.size());
        length += static_cast<int>(arrow.size());
        out[length] = 0;
    }
    return static_cast<size_t>(length);
}

bool ParsePadCellText(std::string_view text, PadCell& cell) {
    if (text.substr(0, kPrefix.size()) != kPrefix) return false;
    unsigned char work[kWorkSize] = {};
    std::string_view rest = text.substr(kPrefix.size(), kWorkSize - 1);
    std::memcpy(work, rest.data(), rest.size());

    cell.pad = LeadingNumber(work, 0);
    if (work[2] == '-') {
        cell.input = LeadingNumber(work, 3) + kInputFirstButton;
    } else {
        switch (work[3]) {
            case kLeftArrowByte:
                cell.input = kInputLeft;
                break;
            case kUpArrowByte:
                cell.input = kInputUp;
                break;
            case kDownArrowByte:
                cell.input = kInputDown;
                break;
            default:
                cell.input = kInputRight;
                break;
        }
    }
    return true;
}

}  // namespace kelvaro

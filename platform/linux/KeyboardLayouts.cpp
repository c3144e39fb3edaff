/*
 * Holds constant tables that tie a key's place to its unshifted keysym and its Windows code, one
 * table per layout, plus one for all character keys of a US keyboard. The last is put together at
 * compile time from the US punctuation table and the letter and digit rows. Callers get spans over
 * these tables, valid for the life of the program, and can search one by place with VirtualKeyAt.
 */
#include "platform/linux/KeyboardLayouts.h"

#include <X11/keysym.h>

#include <array>
#include <cstring>

namespace kelvaro::linux_backend {
namespace {

// Windows' codes of the punctuation keys, by their names there.
constexpr uint8_t kOem1 = 0xBA, kOemPlus = 0xBB, kOemComma = 0xBC, kOemMinus = 0xBD,
                  kOemPeriod = 0xBE, kOem2 = 0xBF, kOem3 = 0xC0, kOem4 = 0xDB, kOem5 = 0xDC,
                  kOem6 = 0xDD, kOem7 = 0xDE, kOem8 = 0xDF, kOem102 = 0xE2;

// These twelve entries also open kUsPositions, whose size counts them: adding or removing one
// means changing the 12 there.
constexpr LayoutKey kUs[] = {
    {"TLDE", XK_grave, kOem3},        {"AE11", XK_minus, kOemMinus},
    {"AE12", XK_equal, kOemPlus},     {"AD11", XK_bracketleft, kOem4},
    {"AD12", XK_bracketright, kOem6}, {"BKSL", XK_backslash, kOem5},
    {"AC10", XK_semicolon, kOem1},    {"AC11", XK_apostrophe, kOem7},
    {"AB08", XK_comma, kOemComma},    {"AB09", XK_period, kOemPeriod},
    {"AB10", XK_slash, kOem2},        {"LSGT", XK_less, kOem102},
};

// Codes do not simply follow the US places: the key at TLDE has kOem8 here, and kOem3 sits at
// AC11.
constexpr LayoutKey kUk[] = {
    {"TLDE", XK_grave, kOem8},        {"AE11", XK_minus, kOemMinus},
    {"AE12", XK_equal, kOemPlus},     {"AD11", XK_bracketleft, kOem4},
    {"AD12", XK_bracketright, kOem6}, {"BKSL", XK_numbersign, kOem7},
    {"AC10", XK_semicolon, kOem1},    {"AC11", XK_apostrophe, kOem3},
    {"AB08", XK_comma, kOemComma},    {"AB09", XK_period, kOemPeriod},
    {"AB10", XK_slash, kOem2},        {"LSGT", XK_backslash, kOem5},
};

// The 106/109-key keyboard: ";" and ":" have keys of their own, and there are
// two backslash keys (the yen key and the "ro" key).
constexpr LayoutKey kJp[] = {
    {"AE11", XK_minus, kOemMinus},    {"AE12", XK_asciicircum, kOem7},
    {"AE13", XK_backslash, kOem5},    {"AD11", XK_at, kOem3},
    {"AD12", XK_bracketleft, kOem4},  {"BKSL", XK_bracketright, kOem6},
    {"AC10", XK_semicolon, kOemPlus}, {"AC11", XK_colon, kOem1},
    {"AB08", XK_comma, kOemComma},    {"AB09", XK_period, kOemPeriod},
    {"AB10", XK_slash, kOem2},        {"AB11", XK_backslash, kOem102},
};

// The circumflex and acute keys are dead keys on this layout, so their keysyms are the dead ones,
// not the plain characters.
constexpr LayoutKey kDe[] = {
    {"TLDE", XK_dead_circumflex, kOem5}, {"AE11", XK_ssharp, kOem4},
    {"AE12", XK_dead_acute, kOem6},      {"AD11", XK_udiaeresis, kOem1},
    {"AD12", XK_plus, kOemPlus},         {"BKSL", XK_numbersign, kOem2},
    {"AC10", XK_odiaeresis, kOem3},      {"AC11", XK_adiaeresis, kOem7},
    {"AB08", XK_comma, kOemComma},       {"AB09", XK_period, kOemPeriod},
    {"AB10", XK_minus, kOemMinus},       {"LSGT", XK_less, kOem102},
};

// AC10 is left out because it carries the letter M on this layout; the comma takes M's US place,
// AB07, and so has an entry.
constexpr LayoutKey kFr[] = {
    {"TLDE", XK_twosuperior, kOem7},    {"AE11", XK_parenright, kOem4},
    {"AE12", XK_equal, kOemPlus},       {"AD11", XK_dead_circumflex, kOem6},
    {"AD12", XK_dollar, kOem1},         {"BKSL", XK_asterisk, kOem5},
    {"AC11", XK_ugrave, kOem3},         {"AB07", XK_comma, kOemComma},
    {"AB08", XK_semicolon, kOemPeriod}, {"AB09", XK_colon, kOem2},
    {"AB10", XK_exclam, kOem8},         {"LSGT", XK_less, kOem102},
};

constexpr KeyboardLayout kLayouts[] = {
    {"us", kUs}, {"gb", kUk}, {"jp", kJp}, {"de", kDe}, {"fr", kFr},
};

// Sized for 12 punctuation keys, 10 digits and 26 letters: 48 entries.
constexpr auto kUsPositions = [] {
    std::array<LayoutKey, 12 + 10 + 26> keys{};
    size_t n = 0;
    for (const LayoutKey& key : kUs) keys[n++] = key;
    auto row = [&](char r, const char* characters) {
        for (int i = 0; characters[i] != '\0'; ++i) {
            const char c = characters[i];
            const bool digit = c >= '0' && c <= '9';
            LayoutKey& key = keys[n++];
            // Columns count from 1 in two digits. In row D, "q" has i = 0 and becomes AD01; "p"
            // has i = 9, so 10 / 10 and 10 % 10 give AD10. Its keysym is XK_a + 15 and its code
            // 'P', as letters and digits have their uppercase ASCII value as virtual key.
            key = {{'A', r, static_cast<char>('0' + (i + 1) / 10),
                    static_cast<char>('0' + (i + 1) % 10), '\0'},
                   static_cast<unsigned long>(digit ? XK_0 + (c - '0') : XK_a + (c - 'a')),
                   static_cast<uint8_t>(digit ? c : c - 'a' + 'A')};
        }
    };
    row('E', "1234567890");
    row('D', "qwertyuiop");
    row('C', "asdfghjkl");
    row('B', "zxcvbnm");
    // Reached during constant evaluation, a throw stops the build, so a table left partly empty
    // cannot compile. Too many entries fail as well, by indexing past the array.
    if (n != keys.size()) throw "table size";
    return keys;
}();

}  // namespace

std::span<const KeyboardLayout> KnownLayouts() { return kLayouts; }

std::span<const LayoutKey> UsPositions() { return kUsPositions; }

// Compares four characters at most, so a position taken from an XKB key name, which has no
// terminator when all four are used, can be passed directly.
int VirtualKeyAt(std::span<const LayoutKey> keys, const char* position) {
    for (const LayoutKey& key : keys)
        if (std::strncmp(key.position, position, 4) == 0) return key.virtualKey;
    return 0;
}

}  // namespace kelvaro::linux_backend

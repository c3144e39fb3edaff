#include "engine/PadEngine.h"

#include <bit>
#include <optional>

namespace kelvaro {
namespace {

// Stick positions strictly below the low mark or above the high mark count as
// pushed; the centre of the 0..0xFFFF scale lies between them.
constexpr uint32_t kAxisLow = 0x7000;
constexpr uint32_t kAxisHigh = 0x9000;

// The most events the platform takes in one call; the last batch slot is
// never sent (the wrap comes first).
constexpr int kMaxEventsPerCall = kBatchCapacity - 1;

bool ValidPad(int pad) { return pad >= 0 && pad < kPadCount; }
bool ValidInput(int input) { return input >= 0 && input < kInputCount; }

HeldKey MappedKey(const PadState& record, int input) {
    return {record.KeyCode[input], record.ScanCode[input], record.Extended[input]};
}

uint32_t WithBit(uint32_t bits, int bit, bool on) {
    return on ? bits | (1u << bit) : bits & ~(1u << bit);
}

}  // namespace

void PadEngine::InitPads() {
    for (PadState& record : pads_) InitPad(record);
}

int PadEngine::SetPadKey(int pad, int input, uint16_t key, uint8_t extended) {
    if (!ValidPad(pad)) return 0;
    return SetPadKey(pads_[pad], input, key, extended);
}

int PadEngine::PollPads(bool onlyEnabled) {
    platform_.BeginPadPoll();
    int read = 0;
    // A copy: a read may turn its pad off.
    const uint32_t pads = onlyEnabled ? enabledPads_ : ~uint32_t{0} >> (32 - kPadCount);
    for (uint32_t left = pads; left != 0; left &= left - 1) read += ReadPad(std::countr_zero(left));
    return read;
}

int PadEngine::SendPadKeys() {
    batch_.Count = 0;
    // Only the pads that are on or hold a key can have anything to send; of
    // those, the usual one holds nothing and did not move.
    for (uint32_t left = enabledPads_ | heldPads_; left != 0; left &= left - 1) {
        PadState& record = pads_[std::countr_zero(left)];
        if (record.HeldInputs != 0 ||
            (record.Enabled != 0 && record.CurrentInputs != record.PreviousInputs))
            QueuePadChanges(record);
    }
    platform_.SendKeyEvents(batch_.Entries, batch_.Count);
    // Only entries [0, Count) went out; a key-up lost to the wrap stays owed.
    for (int n = 0; n < batch_.Count; ++n) {
        const HeldChange& change = heldChanges_[n];
        SetHeld(*change.record, change.input, change.after);
    }
    return batch_.Count;
}

int PadEngine::FirstNewPress(int pad) const {
    if (!ValidPad(pad)) return -1;
    return FirstNewPress(pads_[pad]);
}

void PadEngine::ReleaseAllKeys() {
    batch_.Count = 0;
    for (PadState& record : pads_) {
        for (int input = 0; input < kInputCount; ++input) {
            if (record.Held[input].virtualKey == 0) continue;
            if (batch_.Count == kMaxEventsPerCall) {
                platform_.SendKeyEvents(batch_.Entries, batch_.Count);
                batch_.Count = 0;
            }
            WriteEntry(record.Held[input], false);
            ++batch_.Count;
            SetHeld(record, input, {});
        }
    }
    if (batch_.Count > 0) platform_.SendKeyEvents(batch_.Entries, batch_.Count);
}

void PadEngine::ForgetPressedInputs() {
    for (PadState& record : pads_) record.CurrentInputs = 0;
}

int PadEngine::IndexOf(const PadState& record) const { return static_cast<int>(&record - pads_); }

void PadEngine::SetEnabled(PadState& record, bool on) {
    record.Enabled = on ? 1 : 0;
    enabledPads_ = WithBit(enabledPads_, IndexOf(record), on);
}

void PadEngine::SetHeld(PadState& record, int input, const HeldKey& key) {
    record.Held[input] = key;
    record.HeldInputs = WithBit(record.HeldInputs, input, key.virtualKey != 0);
    heldPads_ = WithBit(heldPads_, IndexOf(record), record.HeldInputs != 0);
}

void PadEngine::InitPad(PadState& record) {
    SetEnabled(record, false);
    for (int input = 0; input < kInputCount; ++input) SetPadKey(record, input, 0, 0);
}

int PadEngine::ReadPad(int pad) {
    PadState& record = pads_[pad];
    const std::optional<PadReading> reading = platform_.ReadPad(pad);
    if (!reading) {
        SetEnabled(record, false);
        return 0;
    }
    constexpr uint32_t kButtons = (uint32_t{1} << kPadButtonCount) - 1;
    record.PreviousInputs = record.CurrentInputs;
    record.CurrentInputs = uint32_t{reading->x < kAxisLow} << kInputLeft |
                           uint32_t{reading->y < kAxisLow} << kInputUp |
                           uint32_t{reading->x > kAxisHigh} << kInputRight |
                           uint32_t{reading->y > kAxisHigh} << kInputDown |
                           (reading->buttons & kButtons) << kInputFirstButton;
    return 1;
}

int PadEngine::SetPadKey(PadState& record, int input, uint16_t key, uint8_t extended) {
    if (!ValidInput(input)) return 0;
    record.KeyCode[input] = key;
    record.Extended[input] = extended != 0 ? 1 : 0;
    record.ScanCode[input] = platform_.ScanCodeOf(key);
    if (key != 0) SetEnabled(record, true);
    return 0;
}

void PadEngine::QueuePadChanges(PadState& record) {
    const uint32_t moved = record.CurrentInputs ^ record.PreviousInputs;
    // Inputs neither held nor changed have nothing to send, and their mapping
    // stays unread.
    for (uint32_t visit = record.HeldInputs | moved; visit != 0; visit &= visit - 1) {
        const int input = std::countr_zero(visit);
        const HeldKey mapped = MappedKey(record, input);
        const bool down = record.Pressed(input);
        const bool changed =
            record.Enabled != 0 && mapped.virtualKey != 0 && ((moved >> input) & 1u) != 0;
        const HeldKey& held = record.Held[input];
        if (held.virtualKey != 0) {
            // The key that went down earlier no longer matches what the game
            // should see: the pad is off, the mapping moved, or the release
            // was read elsewhere (or missed before a new press).
            const bool stale = record.Enabled == 0 || held != mapped || !down || changed;
            const bool ownRelease = changed && !down && held == mapped;
            if (stale && !ownRelease) QueueOwedKeyUp(record, input);
        }
        if (changed) Queue(mapped, down, record, input, down ? mapped : HeldKey{});
    }
}

int PadEngine::FirstNewPress(const PadState& record) {
    const uint32_t newPresses = record.CurrentInputs & ~record.PreviousInputs;
    return newPresses != 0 ? std::countr_zero(newPresses) : -1;
}

const PadState& PadEngine::Pad(int pad) const {
    static const PadState kNoPad;
    return ValidPad(pad) ? pads_[pad] : kNoPad;
}

void PadEngine::WriteEntry(const HeldKey& key, bool keyDown) {
    KeyEvent& entry = batch_.Entries[batch_.Count];
    entry.virtualKey = key.virtualKey;
    entry.scanCode = key.scanCode;
    entry.flags = (keyDown ? 0u : uint32_t{kKeyEventKeyUp}) | key.extended;
}

void PadEngine::Queue(const HeldKey& key, bool keyDown, PadState& record, int input,
                      const HeldKey& after) {
    WriteEntry(key, keyDown);
    heldChanges_[batch_.Count] = {&record, input, after};
    if (++batch_.Count == kBatchCapacity) batch_.Count = 0;
}

void PadEngine::QueueOwedKeyUp(PadState& record, int input) {
    // The last slot is never sent. Wrapping one entry early keeps this key-up
    // in the same pass as the event that follows it for the same input, so
    // both go out or neither does, and a new key-down never outlives the
    // record of the key-up still owed.
    if (batch_.Count == kBatchCapacity - 1) batch_.Count = 0;
    Queue(record.Held[input], false, record, input, HeldKey{});
}

}  // namespace kelvaro

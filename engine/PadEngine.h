#pragma once

// The sixteen pads: reading, edge detection, the per-input key mapping and
// the batch of key events sent in each output turn. Fixed arrays only;
// nothing allocates after construction.

#include <cstdint>

#include "platform/Platform.h"

namespace kelvaro {

// 0 left, 1 up, 2 right, 3 down, 4..29 pad buttons 0..25.
enum InputIndex : int {
    kInputLeft = 0,
    kInputUp = 1,
    kInputRight = 2,
    kInputDown = 3,
    kInputFirstButton = 4,
};
constexpr int kInputCount = kInputFirstButton + kPadButtonCount;
static_assert(kInputCount <= 32, "PadState holds one bit per input");
static_assert(kPadCount <= 32, "the engine holds one bit per pad");
constexpr int kBatchCapacity = 254;

// A key-down that went out and still owes its key-up.
struct HeldKey {
    uint16_t virtualKey = 0;  // 0 = nothing held
    uint16_t scanCode = 0;
    uint8_t extended = 0;

    friend bool operator==(const HeldKey&, const HeldKey&) = default;
};

struct PadState {
    // Bit i set while input i is pressed, as of the last read and the one before.
    uint32_t CurrentInputs = 0;
    uint32_t PreviousInputs = 0;
    uint16_t KeyCode[kInputCount] = {};
    uint16_t ScanCode[kInputCount] = {};
    uint8_t Extended[kInputCount] = {};
    uint8_t Enabled = 0;
    HeldKey Held[kInputCount] = {};
    uint32_t HeldInputs = 0;  // bit i set while Held[i] holds a key

    bool Pressed(int input) const { return (CurrentInputs >> input) & 1u; }
    bool WasPressed(int input) const { return (PreviousInputs >> input) & 1u; }
};

struct InputBatch {
    int32_t Count = 0;
    KeyEvent Entries[kBatchCapacity] = {};
};

class PadEngine {
public:
    explicit PadEngine(Platform& platform) : platform_(platform) {}

    // Pad-number operations. A pad outside 0..15 or an input outside 0..29 is
    // ignored (FirstNewPress answers -1), so a bad cell text cannot reach
    // outside the tables.
    void InitPads();
    int SetPadKey(int pad, int input, uint16_t key, uint8_t extended);
    int PollPads(bool onlyEnabled);
    int SendPadKeys();
    int FirstNewPress(int pad) const;
    // Sends a key-up for every key still held in the game (the close path).
    // Sends nothing when no key is held.
    void ReleaseAllKeys();
    // Takes every input as up until the next read, so that an input still
    // held then counts as newly pressed: after ReleaseAllKeys, when the game
    // comes back to the front, its key goes down again.
    void ForgetPressedInputs();

    // An empty record for a pad outside 0..15.
    const PadState& Pad(int pad) const;
    const InputBatch& Batch() const { return batch_; }

private:
    // What sending one batch entry does to the held key of the input it came
    // from; applied only for the entries that actually went out.
    struct HeldChange {
        PadState* record = nullptr;
        int input = 0;
        HeldKey after;
    };

    int IndexOf(const PadState& record) const;
    void SetEnabled(PadState& record, bool on);
    void SetHeld(PadState& record, int input, const HeldKey& key);
    void InitPad(PadState& record);
    int ReadPad(int pad);
    int SetPadKey(PadState& record, int input, uint16_t key, uint8_t extended);
    // For a record that holds a key or whose enabled inputs moved.
    void QueuePadChanges(PadState& record);
    static int FirstNewPress(const PadState& record);
    void WriteEntry(const HeldKey& key, bool keyDown);
    void Queue(const HeldKey& key, bool keyDown, PadState& record, int input, const HeldKey& after);
    void QueueOwedKeyUp(PadState& record, int input);

    Platform& platform_;
    InputBatch batch_;
    HeldChange heldChanges_[kBatchCapacity];
    PadState pads_[kPadCount];
    // Bit n set while pad n is on, and while it holds a key.
    uint32_t enabledPads_ = 0;
    uint32_t heldPads_ = 0;
};

}  // namespace kelvaro

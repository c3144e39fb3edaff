/*
 * Gives connected pads a slot each and passes on their readings, with Drain as the entry for
 * whatever wakes the loop. A wake-up on the udev monitor leads to Add or Remove; one on a pad's or
 * touchpad's file goes to that EvdevPad, and a file that ended is taken out through Remove as
 * well. A slot keeps the identity of its last pad after the pad leaves, and ChooseSlot looks there
 * when a pad arrives. Opening or closing a file must be followed by Recount, because fds_ is a
 * copy of the descriptors.
 */
#include "platform/linux/EvdevPads.h"

#include <algorithm>

namespace kelvaro::linux_backend {
namespace {

// An empty string matches nothing, not even another empty one: two pads without a serial must not
// pass for the same pad.
bool SamePad(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

}  // namespace

EvdevPads::EvdevPads() { OpenAll(); }

void EvdevPads::OpenAll() {
    const std::vector<InputNode> nodes = devices_.All();
    // Touchpads are passed over here, since Add looks for a PlayStation pad's touchpad once the
    // pad has its slot.
    for (const InputNode& node : nodes)
        if (node.joystick) Add(node);
    Recount();
}

bool EvdevPads::Drain(int fd) {
    if (fd == devices_.Descriptor()) {
        // The |= below does not short-circuit, so each change is applied even after an earlier one
        // has counted.
        bool changed = false;
        bool added;
        InputNode node;
        while (devices_.NextChange(added, node)) changed |= added ? Add(node) : Remove(node.node);
        if (changed) Recount();
        return changed;
    }
    for (Slot& slot : slots_) {
        for (std::unique_ptr<EvdevPad>* file : {&slot.pad, &slot.touchpad}) {
            if (!*file || (*file)->Descriptor() != fd) continue;
            switch ((*file)->Drain()) {
                case EvdevPad::Drained::Nothing:
                    return false;
                case EvdevPad::Drained::Changed:
                    return true;
                case EvdevPad::Drained::Ended: {
                    // A copy, because Remove destroys the EvdevPad that Node() refers into.
                    const std::string node = (*file)->Node();
                    Remove(node);
                    Recount();
                    return true;
                }
            }
        }
    }
    return false;
}

bool EvdevPads::Add(const InputNode& node) {
    // OpenAll walks all nodes again when a full set loses a pad; those already open are turned
    // away here.
    if (IsOpen(node.node)) return false;
    if (node.touchpad) return AddTouchpad(node);
    if (!node.joystick) return false;
    std::unique_ptr<EvdevPad> pad = EvdevPad::Open(node.node, node.driver, EvdevPad::Kind::Pad);
    if (!pad) return false;
    Identity identity{pad->Serial(), node.node, pad->Model()};
    const int chosen = ChooseSlot(identity);
    if (chosen < 0) return false;  // all sixteen slots taken: it waits for one to free
    Slot& slot = slots_[chosen];
    // Asked before the move below, which leaves pad null.
    const bool playStation = pad->Family() == PadFamily::PlayStation;
    slot.pad = std::move(pad);
    slot.hardware = node.hardware;
    slot.remembered = true;
    slot.identity = std::move(identity);
    ++connections_;
    // Its touchpad may have come first.
    if (playStation && !node.hardware.empty()) {
        for (const InputNode& other : devices_.All())
            if (other.touchpad && other.hardware == node.hardware) AddTouchpad(other);
    }
    return true;
}

bool EvdevPads::AddTouchpad(const InputNode& node) {
    for (Slot& slot : slots_) {
        if (!slot.pad || slot.touchpad || node.hardware.empty() || slot.hardware != node.hardware ||
            slot.pad->Family() != PadFamily::PlayStation)
            continue;
        // A failed open leaves the slot's touchpad null, so a later call can try again.
        slot.touchpad = EvdevPad::Open(node.node, node.driver, EvdevPad::Kind::Touchpad);
        return slot.touchpad != nullptr;
    }
    return false;
}

bool EvdevPads::Remove(const std::string& node) {
    // Has to be worked out before a slot is freed, or it would always be false by the time it is
    // used.
    const bool wasFull = std::all_of(slots_.begin(), slots_.end(),
                                     [](const Slot& slot) { return slot.pad != nullptr; });
    for (Slot& slot : slots_) {
        if (slot.touchpad && slot.touchpad->Node() == node) {
            slot.touchpad.reset();
            return true;
        }
        if (slot.pad && slot.pad->Node() == node) {
            Free(slot);
            // A pad that found every slot taken may be waiting for this one.
            if (wasFull) OpenAll();
            return true;
        }
    }
    return false;
}

// Leaves remembered and identity as they are, so that the pad can be given this slot again.
void EvdevPads::Free(Slot& slot) {
    slot.pad.reset();
    slot.touchpad.reset();
    slot.hardware.clear();
}

bool EvdevPads::IsOpen(const std::string& node) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& slot) {
        return (slot.pad && slot.pad->Node() == node) ||
               (slot.touchpad && slot.touchpad->Node() == node);
    });
}

// Goes from the surest match to the weakest, each over all slots. With slots 0 and 1 free and both
// remembering one model, a pad with slot 1's serial gets 1; matching by model first would give it
// 0. The result is -1 when no slot is free.
int EvdevPads::ChooseSlot(const Identity& pad) const {
    auto free = [&](int i) { return slots_[i].pad == nullptr; };
    auto remembers = [&](int i, auto same) {
        return free(i) && slots_[i].remembered && same(slots_[i].identity);
    };
    for (int i = 0; i < kPadCount; ++i) {
        // A device path can pass to a different pad, so it counts only together with the model.
        if (remembers(i, [&](const Identity& old) {
                return SamePad(old.serial, pad.serial) ||
                       (SamePad(old.path, pad.path) && old.model == pad.model);
            }))
            return i;
    }
    for (int i = 0; i < kPadCount; ++i)
        if (remembers(i, [&](const Identity& old) { return old.model == pad.model; })) return i;
    for (int i = 0; i < kPadCount; ++i)
        if (free(i)) return i;
    return -1;
}

std::optional<PadReading> EvdevPads::Read(int slot) const {
    if (slot < 0 || slot >= kPadCount || !slots_[slot].pad) return std::nullopt;
    PadReading reading = slots_[slot].pad->Reading();
    if (slots_[slot].touchpad) reading.buttons |= slots_[slot].touchpad->Reading().buttons;
    return reading;
}

// At most the monitor plus two files per slot, which is the size of fds_. The version steps even
// if the list comes out the same.
void EvdevPads::Recount() {
    fdCount_ = 0;
    if (devices_.Descriptor() >= 0) fds_[fdCount_++] = devices_.Descriptor();
    for (const Slot& slot : slots_) {
        if (slot.pad) fds_[fdCount_++] = slot.pad->Descriptor();
        if (slot.touchpad) fds_[fdCount_++] = slot.touchpad->Descriptor();
    }
    ++version_;
}

}  // namespace kelvaro::linux_backend

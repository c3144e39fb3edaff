#include "platform/linux/SdlPads.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/linux/EvdevDevice.h"

namespace kelvaro::linux_backend {
namespace {

std::string TextOrEmpty(const char* text) { return text ? text : ""; }

bool SamePad(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

// What SDL's button b of the pad is on Windows. SDL numbers an evdev pad's
// buttons by key code; a pad without a device file to ask (SDL's virtual
// pads) keeps SDL's numbers.
template <size_t N>
void FindMeanings(SDL_Joystick* joystick, const std::string& path, int buttons,
                  std::array<KeyMeaning, N>& meanings) {
    uint16_t keys[N];
    const int keyCount = path.empty() ? -1 : KeysInSdlOrder(path, keys);
    const int read = std::min<int>(buttons, N);
    if (keyCount != buttons) {
        for (int b = 0; b < read; ++b) meanings[b] = {KeyMeaning::Button, static_cast<uint8_t>(b)};
        return;
    }
    const PadFamily family = FamilyOf(DriverOf(path), SDL_JoystickGetVendor(joystick),
                                      SDL_JoystickGetProductVersion(joystick));
    MeaningsOf(family, {keys, static_cast<size_t>(read)}, meanings);
}

}  // namespace

SdlPads::SdlPads() {
    // The program's own SIGINT/SIGTERM handling must stay in force.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Every pad through evdev: SDL's HIDAPI drivers would take a pad whose
    // hidraw node happens to be readable and number its buttons otherwise.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    // Nobody reads SDL's event queue: keep joystick events out of it.
    SDL_JoystickEventState(SDL_IGNORE);
    ready_ = true;
    Rescan();
}

SdlPads::~SdlPads() {
    if (!ready_) return;
    for (Slot& slot : slots_)
        if (slot.joystick) SDL_JoystickClose(slot.joystick);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlPads::Update() {
    if (!ready_) return;
    SDL_JoystickUpdate();
    bool changed = SDL_NumJoysticks() != deviceCount_;
    for (Slot& slot : slots_) {
        if (!slot.joystick || SDL_JoystickGetAttached(slot.joystick)) continue;
        SDL_JoystickClose(slot.joystick);
        slot.joystick = nullptr;
        slot.instance = -1;
        changed = true;
    }
    if (changed) Rescan();
}

void SdlPads::Rescan() {
    deviceCount_ = SDL_NumJoysticks();
    for (int device = 0; device < deviceCount_; ++device) {
        SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
        bool known = std::any_of(std::begin(slots_), std::end(slots_),
                                 [&](const Slot& s) { return s.instance == instance; });
        if (known) continue;
        SDL_Joystick* joystick = SDL_JoystickOpen(device);
        if (!joystick) continue;
        Identity pad;
        pad.serial = TextOrEmpty(SDL_JoystickGetSerial(joystick));
        pad.path = TextOrEmpty(SDL_JoystickPath(joystick));
        SDL_JoystickGUID guid = SDL_JoystickGetGUID(joystick);
        std::memcpy(pad.model.data(), guid.data, pad.model.size());
        int chosen = ChooseSlot(pad);
        if (chosen < 0) {  // all sixteen slots taken: it waits for one to free
            SDL_JoystickClose(joystick);
            continue;
        }
        Slot& slot = slots_[chosen];
        slot.joystick = joystick;
        slot.instance = instance;
        slot.remembered = true;
        slot.identity = std::move(pad);
        slot.buttons = std::max(SDL_JoystickNumButtons(joystick), 0);
        FindMeanings(joystick, slot.identity.path, slot.buttons, slot.meanings);
        ++connections_;
    }
}

int SdlPads::ChooseSlot(const Identity& pad) const {
    auto free = [&](int i) { return slots_[i].joystick == nullptr; };
    auto remembers = [&](int i, auto same) {
        return free(i) && slots_[i].remembered && same(slots_[i].identity);
    };
    for (int i = 0; i < kPadCount; ++i) {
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

const SdlPads::Slot* SdlPads::Connected(int slot) const {
    if (slot < 0 || slot >= kPadCount || !slots_[slot].joystick) return nullptr;
    return &slots_[slot];
}

const std::string& SdlPads::DeviceFile(int slot) const {
    static const std::string none;
    const Slot* pad = Connected(slot);
    return pad ? pad->identity.path : none;
}

std::optional<PadReading> SdlPads::Read(int slot) const {
    const Slot* pad = Connected(slot);
    if (!pad) return std::nullopt;
    SDL_Joystick* j = pad->joystick;
    PadReading out;
    int axes = SDL_JoystickNumAxes(j);
    out.x = axes > 0 ? static_cast<uint32_t>(SDL_JoystickGetAxis(j, 0) + 32768) : kAxisCentre;
    out.y = axes > 1 ? static_cast<uint32_t>(SDL_JoystickGetAxis(j, 1) + 32768) : kAxisCentre;
    // Most pads report their d-pad as a hat: a pressed direction moves the
    // stick position to that end, so the d-pad gives the four directions too.
    if (SDL_JoystickNumHats(j) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(j, 0);
        if (hat & SDL_HAT_LEFT) out.x = kAxisMin;
        if (hat & SDL_HAT_RIGHT) out.x = kAxisMax;
        if (hat & SDL_HAT_UP) out.y = kAxisMin;
        if (hat & SDL_HAT_DOWN) out.y = kAxisMax;
    }
    const int buttons = std::min(pad->buttons, kReadButtons);
    for (int b = 0; b < buttons; ++b) {
        if (!SDL_JoystickGetButton(j, b)) continue;
        const KeyMeaning meaning = pad->meanings[b];
        switch (meaning.kind) {
            case KeyMeaning::Button:
                if (meaning.button < kPadButtonCount) out.buttons |= 1u << meaning.button;
                break;
            case KeyMeaning::Left:
                out.x = kAxisMin;
                break;
            case KeyMeaning::Right:
                out.x = kAxisMax;
                break;
            case KeyMeaning::Up:
                out.y = kAxisMin;
                break;
            case KeyMeaning::Down:
                out.y = kAxisMax;
                break;
            case KeyMeaning::Nothing:
                break;
        }
    }
    return out;
}

}  // namespace kelvaro::linux_backend

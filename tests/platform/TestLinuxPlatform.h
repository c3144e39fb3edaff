#pragma once

// The Linux backend with the window framework's two operations stubbed out.

#include "platform/linux/LinuxPlatform.h"

namespace kelvaro::testing {

class TestLinuxPlatform : public LinuxPlatform {
public:
    using LinuxPlatform::LinuxPlatform;
    WindowId ActiveWindow() override { return WindowId::None; }
    MessageAnswer ShowMessage(WindowId, const std::string&, const std::string&,
                              MessageButtons) override {
        return MessageAnswer::Ok;
    }
};

}  // namespace kelvaro::testing

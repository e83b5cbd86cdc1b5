#pragma once

#include "core/device/clip_board.h"
#include "platform/device.h"
#include "ui/panels/built_in/float_message.h"

namespace Dorvi {

/// The device's clipboard. A toast confirms what is copied.
class AndroidClipBoard final : public IClipBoard {
public:
    void SetText(std::string_view str) override {
        FloatMessage::S()->ShowMsg("已复制");
        Platform::Device::SetClipboard(str);
    }

    std::string GetText() override { return Platform::Device::clipboard(); }
};

}  // namespace Dorvi

/*
 * Passes text to and from the platform's clipboard, writing each copied text to the console first.
 */
#include "core/device/clip_board.h"

#include "platform/console.h"
#include "platform/device.h"

namespace Dorvi {

void EditorClipBoard::SetText(std::string_view str) {
    Platform::Console::Info("Copied: " + std::string(str));
    Platform::Device::SetClipboard(str);
}

std::string EditorClipBoard::GetText() {
    return Platform::Device::clipboard();
}

}  // namespace Dorvi

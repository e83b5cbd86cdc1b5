#pragma once

#include <string>

#include "core/engine_names.h"
#include "engine/ui/controls/button.h"

namespace Dorvi {

/// A button that plays its own click sound, or the one that all buttons share.
class SoundButton : public Button {
public:
    static const std::string& defaultClickSound() { return s_defaultClickSound; }
    static void SetDefaultClickSound(std::string name) { s_defaultClickSound = std::move(name); }
    static bool enableSoundButton() { return s_EnableSoundButton; }
    static void SetEnableSoundButton(bool enable) { s_EnableSoundButton = enable; }

    bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool enable) { m_IsSoundEnable = enable; }

    /// The sound follows the listeners, so a button that switches sound on is heard.
    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    static inline bool s_EnableSoundButton = true;
    static inline std::string s_defaultClickSound;

    bool m_IsSoundEnable = true;
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;
};

}  // namespace Dorvi

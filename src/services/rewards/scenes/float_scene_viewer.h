#pragma once

#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "services/rewards/scenes/scene_handlers.h"

namespace Dorvi {

/// Stands for a floating icon in a screen. Its node's image only marks the place, and is switched off. Without a
/// handler its operations do nothing.
class FloatSceneViewer final : public Component {
public:
    /// The first handler stays.
    void SetFloatSceenHandler(FloatSceneHandler* handler) {
        if (!m_Handler) m_Handler = handler;
    }
    FloatSceneHandler* GetSceneHandler() const { return m_Handler; }

    void SetPositionRelative(Sdk::ScenePosition rel, float x, float y) {
        if (m_Handler) m_Handler->SetPositionRelative(rel, x, y);
    }
    void Load() {
        if (m_Handler) m_Handler->Load();
    }
    void Show() {
        if (m_Handler) m_Handler->Show();
    }
    void Hide() {
        if (m_Handler) m_Handler->Hide();
    }

protected:
    void OnStart() override {
        m_IconImg = node().GetComponent<Image>();
        if (m_IconImg) m_IconImg->SetEnabled(false);
    }

private:
    Ref<Image> m_IconImg;
    Ref<FloatSceneHandler> m_Handler;
};

}  // namespace Dorvi

#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/mediation/ad.h"

namespace Engine {
class Template;
}

namespace Sdk {

class HouseAd;
class HouseAdScreen;

/// Where house ads stand: a canvas with a camera of its own, over everything that the game draws.
class HouseAdStage final : public Engine::Component {
public:
    /// Made on first use.
    static HouseAdStage& S();
    static bool isBannerShowing();

    HouseAdScreen& AddScreen();
    /// A strip or a card, whichever suits the size.
    HouseAd& AddView(AdFormat format, Engine::Vec2 sizeDp);
    /// Scales a view to fit the size and puts it in its place. A banner at the top or bottom edge spans the screen.
    static void Place(HouseAd& view, AdAnchor anchor, Engine::Vec2 offsetDp, Engine::Vec2 sizeDp);

    void Bind(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::Node> m_Views;
    Engine::Ref<Engine::Node> m_Screens;
    std::shared_ptr<Engine::Template> m_Screen;
    std::shared_ptr<Engine::Template> m_Strip;
    std::shared_ptr<Engine::Template> m_Card;
};

}  // namespace Sdk

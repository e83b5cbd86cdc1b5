#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/mediation/mediation.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Sdk {

/// One of the made-up games that the house ads praise.
struct Creative {
    std::string_view title;
    std::string_view pitchKey;
    std::string_view art;
    std::string_view icon;
};

std::span<const Creative> HouseCreatives();

/// As templates and the journal spell them.
constexpr std::array<std::string_view, 13> EnumNames(InteractiveArea) {
    return {"RootLayout", "Store",        "RatingText", "Icon",       "MediaView", "Price",    "SubTitle",
            "Title",      "CallToAction", "AdChoices",  "Advertiser", "Body",      "RatingBar"};
}

/// A house ad on the screen, in whichever shape its template gives it.
class HouseAd : public Engine::Component {
public:
    /// Fills in the pictures and texts.
    virtual void Present(AdFormat format, const Creative& creative, const Mediation::Translator& translate);
    /// Leaves only these parts clickable; all of them when the list is empty or has the root.
    void LimitClicksTo(std::span<const InteractiveArea> areas);

    AdFormat format() const { return m_Format; }

    void Bind(Engine::Fields& fields) override;

    Engine::Event<> onClick;

protected:
    void OnCreate() override;
    std::string Translate(std::string_view key) const { return m_Translate ? m_Translate(key) : std::string(key); }

private:
    /// A part of the template that takes clicks.
    struct Area {
        void Bind(Engine::Fields& fields);

        InteractiveArea area = InteractiveArea::RootLayout;
        Engine::Ref<Engine::Button> button;
    };

    /// A text that is the same for every creative.
    struct Caption {
        void Bind(Engine::Fields& fields);

        std::string key;
        Engine::Ref<Engine::Text> text;
    };

    void OnAreaClick(InteractiveArea area);

    Engine::Ref<Engine::Image> m_Art;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Pitch;
    std::vector<Area> m_Areas;
    std::vector<Caption> m_Captions;

    AdFormat m_Format = AdFormat::Unknown;
    Mediation::Translator m_Translate;
    std::vector<InteractiveArea> m_AllowedAreas;
};

}  // namespace Sdk

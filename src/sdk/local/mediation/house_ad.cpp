#include "sdk/local/mediation/house_ad.h"

#include <algorithm>
#include <array>

#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace Sdk {

using namespace Engine;

std::span<const Creative> HouseCreatives() {
    static constexpr Creative kCreatives[] = {
        {"Star Hopper", "HouseAd_Pitch_1", "house_ad_1", "game_icon_1"},
        {"Turbo Tots", "HouseAd_Pitch_2", "house_ad_2", "game_icon_2"},
        {"Reef Rush", "HouseAd_Pitch_3", "house_ad_3", "game_icon_6"},
    };
    return kCreatives;
}

void HouseAd::Present(AdFormat format, const Creative& creative, const Mediation::Translator& translate) {
    m_Format = format;
    m_Translate = translate;
    if (m_Art) m_Art->SetSprite(Assets::Load<Sprite>(creative.art));
    m_Icon->SetSprite(Assets::Load<Sprite>(creative.icon));
    m_Title->SetText(creative.title);
    m_Pitch->SetText(Translate(creative.pitchKey));
    for (const Caption& caption : m_Captions) caption.text->SetText(Translate(caption.key));
}

void HouseAd::LimitClicksTo(std::span<const InteractiveArea> areas) {
    m_AllowedAreas.assign(areas.begin(), areas.end());
    if (std::ranges::count(areas, InteractiveArea::RootLayout) > 0) m_AllowedAreas.clear();
}

void HouseAd::OnCreate() {
    for (const Area& part : m_Areas) part.button->onClick.Add(this, [this, area = part.area] { OnAreaClick(area); });
}

void HouseAd::OnAreaClick(InteractiveArea area) {
    if (!m_AllowedAreas.empty() && std::ranges::count(m_AllowedAreas, area) == 0) return;
    // There is no store page to go to, and the click must not seem lost.
    m_Pitch->SetText(Translate("HouseAd_Clicked"));
    onClick();
}

void HouseAd::Bind(Fields& fields) {
    fields("m_Art", m_Art)("m_Icon", m_Icon)("m_Title", m_Title)("m_Pitch", m_Pitch);
    fields("m_Areas", m_Areas)("m_Captions", m_Captions);
}

void HouseAd::Area::Bind(Fields& fields) {
    fields("area", area)("button", button);
}

void HouseAd::Caption::Bind(Fields& fields) {
    fields("key", key)("text", text);
}

}  // namespace Sdk

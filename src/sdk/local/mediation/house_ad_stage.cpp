/*
 * Builds the stage that house ads stand on, then sizes and places them there. The stage comes from
 * its template when S is first called, and one shared reference serves later calls. AddScreen and
 * AddView instantiate a template under the node for its kind and hand back its component. A view
 * has to be presented before it goes to Place, which reads its format. Sizes and offsets arrive in
 * dp and become pixels here.
 */
#include "sdk/local/mediation/house_ad_stage.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "platform/device.h"
#include "sdk/local/mediation/house_ad_screen.h"

namespace Sdk {

using namespace Engine;

namespace {

/// A space at least this many times as wide as it is high gets a strip.
constexpr float kLeastStripAspect = 3;

Ref<HouseAdStage> s_Stage;

Vec2 ToPixels(Vec2 dp) {
    return dp * (Platform::Device::dpi() / Platform::Device::kDefaultDpi);
}

/// As fractions of the screen.
Vec2 PointOf(AdAnchor anchor) {
    constexpr Vec2 kPoints[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    // Custom is -1 and would index before the table, so its offset counts from the top left
    // corner. The points follow the enum's order from Top, with y growing upwards.
    return kPoints[static_cast<int>(anchor == AdAnchor::Custom ? AdAnchor::TopLeft : anchor)];
}

}  // namespace

HouseAdStage& HouseAdStage::S() {
    if (!s_Stage) {
        Node& root = Assets::Load<Template>("HouseAdStage")->Instantiate();
        root.SetPersistent(true);
        s_Stage = root.GetComponent<HouseAdStage>();
    }
    return *s_Stage;
}

bool HouseAdStage::isBannerShowing() {
    return s_Stage &&
           std::ranges::any_of(s_Stage->m_Views->GetComponentsInChildren<HouseAd>(), [](const HouseAd* view) {
               // A view already destroyed can still be among the children and must not count.
               return view->format() == AdFormat::Banner && !view->isDestroyed();
           });
}

HouseAdScreen& HouseAdStage::AddScreen() {
    return *m_Screen->Instantiate(m_Screens).GetComponent<HouseAdScreen>();
}

HouseAd& HouseAdStage::AddView(AdFormat format, Vec2 sizeDp) {
    const bool isSized = sizeDp.x > 0 && sizeDp.y > 0;
    // 320 x 50 gives a strip, as 320 >= 150; 300 x 250 gives a card, as 300 < 750. Unless both
    // sides are positive, the format decides.
    const bool isStrip = isSized ? sizeDp.x >= sizeDp.y * kLeastStripAspect : format == AdFormat::Banner;
    return *(isStrip ? m_Strip : m_Card)->Instantiate(m_Views).GetComponent<HouseAd>();
}

void HouseAdStage::Place(HouseAd& view, AdAnchor anchor, Vec2 offsetDp, Vec2 sizeDp) {
    Node& node = view.node();
    const bool spansScreen = view.format() == AdFormat::Banner && node.size().x >= Screen::width() &&
                             (anchor == AdAnchor::Top || anchor == AdAnchor::Bottom);
    const Vec2 room = spansScreen ? Vec2{} : ToPixels(sizeDp);
    // The smaller ratio wins, so the view keeps its proportions; a side of 0 sets no limit.
    float scale = room.x > 0 ? std::min(room.x, Screen::width()) / node.size().x : 1;
    if (room.y > 0) scale = std::min(scale, room.y / node.size().y);

    const Vec2 point = PointOf(anchor);
    node.SetAnchors(point, point);
    node.SetPivot(point);
    node.SetLocalScale(Vec3::All(scale));
    // A banner of other proportions than its room stands in the middle of it.
    const bool isCentred = view.format() == AdFormat::Banner && room.x > 0 && room.y > 0;
    // A 300 x 50 banner in 600 x 200 pixels of room is scaled by 2 to 600 x 100. That leaves 100
    // of height, and at the bottom anchor half of it, 50, lifts the banner to the middle.
    const Vec2 slack = isCentred ? Vec2{std::min(room.x, Screen::width()), room.y} - node.size() * scale : Vec2{};
    node.SetAnchoredPosition(ToPixels(offsetDp) * Vec2{1, -1} + slack * (Vec2{0.5f, 0.5f} - point));
}

void HouseAdStage::Bind(Fields& fields) {
    fields("m_Views", m_Views)("m_Screens", m_Screens)("m_Screen", m_Screen)("m_Strip", m_Strip)("m_Card", m_Card);
}

}  // namespace Sdk

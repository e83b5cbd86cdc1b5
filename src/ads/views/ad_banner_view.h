#pragma once

#include "ads/interfaces/ad_interface.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Lays a banner over its node, and gives the node the banner's size so that the layout leaves room for it.
class AdBannerView final : public Component, public IAdInterfaceEventListener {
public:
    /// Shows that placement from now on, or the view's own for an empty name.
    void ShowAd(std::string_view name = {});
    void HideAd();
    /// Makes a banner with a dynamic position follow the node. It runs every frame.
    void SyncAdPosition();
    void BindAdInterface(std::string_view placementName);

    AdSize adSize() const { return m_AdSize; }
    void SetAdSize(AdSize size) { m_AdSize = size; }

    static float DP2Pixel(float dp);
    static float Pixel2DP(float px);
    /// Between the world and the screen, through the camera of the UI.
    static Vec3 Position2ScreenPosition(Vec3 position);
    static Vec3 ScreenPosition2Position(Vec3 screenPosition);
    /// Puts a node back in its parent's plane.
    static void DeleteZPosition(Node& t);

    std::string adPlacementID() const override { return m_AdPlacementName; }
    void OnAdLoadEvent() override;
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { HideAd(); }
    void OnUpdate() override { SyncAdPosition(); }

    void InnerShowAd();
    /// Of the banner's top left corner.
    AdGridPoint GetBannerDPPosition() const;
    void SyncViewSize();

    std::string m_AdPlacementName;
    bool m_IsDynamicPosition = false;
    AdSize m_AdSize = AdSize::MediumRectangle;
    bool m_AutoShowOnEnable = true;
    /// If set, the banner is centred on this node instead.
    Ref<Node> m_CenterRoot;
    bool m_IsShowingAd = false;
    AdInterface* m_AdInterface = nullptr;
};

}  // namespace Dorvi

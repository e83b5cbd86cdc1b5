#pragma once

#include "services/closable_panel.h"

namespace Dorvi {

class NativeAdView;

/// A native ad on the whole screen. It opens with the handler's name and, optionally, whether to load a new ad.
class NativeAdPanel final : public ClosablePanel {
public:
    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::PROCESS_AND_BLOCK; }
    void Bind(Fields& fields) override;

private:
    void OnPanelOpen(const Args& args) override;

    Ref<NativeAdView> m_AdView;
};

/// The home of native handlers, which must outlive the panels that show their ads.
class NativeAdHandlerPanel final : public AbstractPanel {
public:
    /// The node that holds them, beside the root of the panels. It is made on first use.
    static Node& Open();

private:
    /// Opening the panel by its id makes that node, and there is nothing to see.
    void OnOpen() override;
};

}  // namespace Dorvi

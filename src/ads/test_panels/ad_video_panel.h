#pragma once

#include <vector>

#include "services/closable_panel.h"
#include "ui/lists/list_item_view.h"

namespace Engine {
class Text;
}

namespace Dorvi {

class AdHandler;
class IUListView;

/// One unit in the list of `ADVideoPanel`. It counts its shows in the preferences, under its platform's name.
class VideoItem final : public IUListItemView {
public:
    /// Also asks the unit to load.
    void SetHandler(AdHandler& handler);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClickShow();

    Ref<Text> m_PlatformText;
    Ref<Text> m_StateText;
    Ref<Button> m_RequestBtn;
    Ref<Button> m_ShowBtn;
    AdHandler* m_Handler = nullptr;
};

/// For developers: loads and shows each rewarded-video unit by hand, and sums up the shows of each platform.
class ADVideoPanel final : public ClosablePanel {
public:
    static constexpr std::string_view VIDEO = "Reward0";

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void ShowSummary();

    Ref<IUListView> m_ListView;
    Ref<Text> m_SummaryText;
    Ref<Button> m_SummaryBtn;
    std::vector<AdHandler*> m_Handlers;
};

}  // namespace Dorvi

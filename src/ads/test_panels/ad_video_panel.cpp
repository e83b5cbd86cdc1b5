/*
 * Lists the handlers of the VIDEO interface, one per row, with buttons to load and show each. A
 * row polls its handler every update, so the state text needs no events. Successful shows are
 * counted in the preferences by platform, and the summary reads those counts back.
 */
#include "ads/test_panels/ad_video_panel.h"

#include <set>

#include "ads/ads_mgr.h"
#include "ads/handlers/ad_handler.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "platform/preferences.h"
#include "resources/tables/framework/ad_config_table.h"
#include "ui/lists/list_view.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;

std::string_view StateText(const AdHandler& handler) {
    // Loading and Failed are tested first, so readiness is reported only for the remaining states.
    if (handler.adState() == AdState::Loading) return "AD Loading";
    if (handler.adState() == AdState::Failed) return "AD Load Failed";
    return handler.isAdReady() ? "AD Ready" : "AD Not Ready";
}

}  // namespace

void VideoItem::Bind(Fields& fields) {
    fields("m_PlatformText", m_PlatformText)("m_StateText", m_StateText);
    fields("m_RequestBtn", m_RequestBtn)("m_ShowBtn", m_ShowBtn);
}

void VideoItem::OnCreate() {
    // The handler is looked up at the click, so this one listener stays right when SetHandler
    // gives the row another unit.
    m_RequestBtn->onClick.Add(this, [this] { m_Handler->PreLoadAd(); });
    m_ShowBtn->onClick.Add(this, &VideoItem::OnClickShow);
}

void VideoItem::SetHandler(AdHandler& handler) {
    m_Handler = &handler;
    handler.PreLoadAd();
    m_PlatformText->SetText(handler.adConfig().adPlatform);
    m_StateText->SetText(StateText(handler));
}

void VideoItem::OnUpdate() {
    // A row may be updated before it has been given a handler.
    if (m_Handler) m_StateText->SetText(StateText(*m_Handler));
}

void VideoItem::OnClickShow() {
    // A show that is refused returns here and is not counted.
    if (!m_Handler->isAdReady() || !m_Handler->ShowAd()) return;
    const std::string& platform = m_Handler->adConfig().adPlatform;
    // Units of one platform share this key, and so one count.
    Preferences::SetInt(platform, Preferences::GetInt(platform) + 1);
}

void ADVideoPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_ListView", m_ListView)("m_SummaryText", m_SummaryText);
    fields("m_SummaryBtn", m_SummaryBtn);
}

void ADVideoPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    m_SummaryBtn->onClick.Add(this, &ADVideoPanel::ShowSummary);
    // The row number indexes m_Handlers directly, so the data count must match that vector.
    m_ListView->SetCellRenderer(
        {this, [this](Node& root, int index) { root.GetComponent<VideoItem>()->SetHandler(*m_Handlers[index]); }});
}

void ADVideoPanel::OnOpen() {
    const AdInterface* videos = AdsMgr::S()->GetAdInterface(VIDEO);
    // Filled before the count is set, because rendering a row reads it. Without the interface the
    // list is empty.
    m_Handlers = videos ? videos->GetHandlerList() : std::vector<AdHandler*>();
    m_ListView->SetDataCount(static_cast<int>(m_Handlers.size()));
}

void ADVideoPanel::ShowSummary() {
    // Several units may share a platform, and the set counts it once. With two units of A at 3
    // shows and one of B at 2, the total is 5, not 8; the lines come out in name order.
    std::set<std::string> platforms;
    for (const AdHandler* handler : m_Handlers) platforms.insert(handler->adConfig().adPlatform);
    std::string summary;
    int total = 0;
    for (const std::string& platform : platforms) {
        const int count = Preferences::GetInt(platform);
        summary += fmt::format("{}: {}\n", platform, count);
        total += count;
    }
    m_SummaryText->SetText(fmt::format("{}Total: {}", summary, total));
}

}  // namespace Dorvi

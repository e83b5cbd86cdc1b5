/*
 * Fills the talk bubble from its text arguments and unfolds it sideways. The number of arguments
 * decides the mode, and missing ones fall back to defaults.
 */
#include "ui/tutorial/panels/guide_words_panel.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/text.h"
#include "resources/language/language_table.h"
#include "ui/tutorial/guides/guide_analytics.h"

namespace Dorvi {
namespace {

constexpr float kUnfoldSeconds = 0.2f;

}  // namespace

float GuideWordsPanel::GetPosY(std::string_view pos) const {
    // Any text other than "Top" and "Mid" gives the lowest place. `at` throws if the bound list
    // has fewer heights than the index needs.
    if (pos == "Top") return m_TranPos.at(2);
    return m_TranPos.at(pos == "Mid" ? 1 : 0);
}

void GuideWordsPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_TxtContent", m_TxtContent)("m_TranTalk", m_TranTalk)("m_Mask", m_Mask)("m_TranPos", m_TranPos);
}

void GuideWordsPanel::OnPanelOpen(const Args& args) {
    AbstractPanel::OnPanelOpen(args);
    if (!args.empty()) ShowWords(args);
    m_TranTalk->SetLocalScale({0, 1, 1});
    Tweens::Kill(*m_TranTalk);
    Tweens::ScaleX(*m_TranTalk, 1, kUnfoldSeconds);
}

void GuideWordsPanel::ShowWords(const Args& args) {
    const bool isClosingWord = args.size() == 1;
    m_TxtContent->SetText(TDLanguageTable::Get(args[0].ToString()));
    // A key alone shows the mask, two arguments hide it, and from three on the third decides.
    m_Mask->node().SetActive(args.size() > 2 ? args[2].ToString() == "true" : isClosingWord);
    m_Mask->SetRaycastTarget(args.size() <= 3 || args[3].ToString() == "true");
    // A closing word has no `args[1]`, so it must leave before the position is read. The bubble
    // keeps the height it had.
    if (isClosingWord) return GuideAnalytics::guideEvent(1, "finish");

    Vec3 position = m_TranTalk->localPosition();
    position.y = GetPosY(args[1].ToString());
    m_TranTalk->SetLocalPosition(position);
}

}  // namespace Dorvi

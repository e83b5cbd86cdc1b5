#pragma once

#include <string_view>
#include <vector>

#include "ui/panels/abstract_panel.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Dorvi {

/// A tutorial's talk bubble. Its arguments are texts: [language key, "Top", "Mid" or "Bot", "true" to show the mask,
/// "true" for it to take input]. With the key alone it is a closing word, over the mask.
class GuideWordsPanel final : public AbstractPanel {
public:
    float GetPosY(std::string_view pos) const;

    void Bind(Fields& fields) override;

protected:
    void OnPanelOpen(const Args& args) override;

private:
    void ShowWords(const Args& args);

    Ref<Text> m_TxtContent;
    Ref<Node> m_TranTalk;
    Ref<Graphic> m_Mask;
    /// The bubble's heights, from the bottom up.
    std::vector<float> m_TranPos{-485, 0, 300};
};

}  // namespace Dorvi

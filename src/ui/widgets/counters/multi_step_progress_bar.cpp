/*
 * Spreads one progress value over a row of images, each filling in its turn. The shares are either
 * bound or, with m_AutoBiild, measured from the widths of the images, and UpdateUI turns them into
 * fill amounts.
 */
#include "ui/widgets/counters/multi_step_progress_bar.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"

namespace Dorvi {

void MultiStepProgressBar::SetProgress(float progress) {
    m_Progress = Clamp01(progress);
    UpdateUI();
}

void MultiStepProgressBar::UpdateUI() {
    float before = 0;
    for (size_t i = 0; i < std::min(m_TargetImages.size(), m_Precents.size()); ++i) {
        // With shares of 0.5, 0.3 and 0.2 and a progress of 0.6, the steps are given 1.2, about
        // 0.33 and -1, not clamped here.
        const float share = m_Precents[i];
        // A step of no length is full as soon as the progress reaches it.
        const bool isReached = m_Progress > 0 && m_Progress >= before;
        if (Image* image = m_TargetImages[i])
            image->SetFillAmount(share > 0 ? (m_Progress - before) / share : isReached);
        // Added for a missing image too, so the later steps keep their places.
        before += share;
    }
}

void MultiStepProgressBar::InitPrecentData() {
    if (!m_AutoBiild) return;
    // An image 100 wide in a bar of 400 gets a share of 0.25.
    const float whole = node().size().x;
    m_Precents.clear();
    for (const Image* image : m_TargetImages)
        m_Precents.push_back(image && whole > 0 ? image->node().size().x / whole : 0);
}

void MultiStepProgressBar::OnFieldsChanged() {
    if (m_AutoBiild && m_TargetImages.empty()) {
        for (const auto& child : node().children()) m_TargetImages.emplace_back(child->GetComponent<Image>());
    }
    // The images must be gathered before they are measured, and measured before they are filled.
    InitPrecentData();
    UpdateUI();
}

void MultiStepProgressBar::Bind(Fields& fields) {
    fields("m_AutoBiild", m_AutoBiild)("m_TargetImages", m_TargetImages);
    fields("m_Progress", m_Progress)("m_Precents", m_Precents);
}

}  // namespace Dorvi

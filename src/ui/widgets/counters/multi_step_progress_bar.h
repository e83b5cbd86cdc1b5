#pragma once

#include <utility>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Dorvi {

/// Spreads one progress over several images that fill one after the other.
class MultiStepProgressBar final : public Component {
public:
    const std::vector<Ref<Image>>& targetImages() const { return m_TargetImages; }
    void SetTargetImages(std::vector<Ref<Image>> images) { m_TargetImages = std::move(images); }
    /// Each image's share of the whole.
    const std::vector<float>& precents() const { return m_Precents; }
    void SetPrecents(std::vector<float> shares) { m_Precents = std::move(shares); }
    float progress() const { return m_Progress; }
    /// Clamps it between 0 and 1, and redraws.
    void SetProgress(float progress);

    void UpdateUI();
    /// Works the shares out from the widths, if the bar is set to.
    void InitPrecentData();

    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void OnCreate() override { OnFieldsChanged(); }

private:
    /// Takes the shares from the widths and, where no images are named, the images from the children.
    bool m_AutoBiild = false;
    std::vector<Ref<Image>> m_TargetImages;
    float m_Progress = 0;
    std::vector<float> m_Precents;
};

}  // namespace Dorvi

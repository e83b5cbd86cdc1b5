#pragma once

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class RawImage;
}  // namespace Engine

namespace Dorvi {

/// A check by eye: shows one capture of the UI in a raw image.
class CaptureHelperTester final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<RawImage> m_Image;
};

}  // namespace Dorvi

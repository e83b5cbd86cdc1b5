/*
 * Starts a single capture with the UI camera when it is created, saves no file and puts the
 * texture into a raw image.
 */
#include "ui/world/capture_helper_tester.h"

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"
#include "ui/world/capture_helper.h"

namespace Dorvi {

void CaptureHelperTester::OnCreate() {
    if (!m_Image) m_Image = node().GetComponent<RawImage>();
    const auto show = [this](const std::shared_ptr<Texture>& texture, const std::string&) {
        // Checked again, because the capture arrives at the end of the frame, when the image may
        // be gone.
        if (m_Image) m_Image->SetTexture(texture);
    };
    StartRoutine(CaptureHelper::Capture(UIMgr::S()->uiRoot()->uiCamera(), false, {this, show}));
}

void CaptureHelperTester::Bind(Fields& fields) {
    fields("m_Image", m_Image);
}

}  // namespace Dorvi

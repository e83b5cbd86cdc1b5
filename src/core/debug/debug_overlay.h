#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"
#include "engine/render/renderer.h"

namespace Dorvi {

/// Red lines of text over everything else, drawn through a camera of its own so that it works without any UI.
class DebugOverlay final : public Renderer {
public:
    /// Asked whenever a picture is drawn.
    using LineSource = Callback<std::vector<std::string>()>;

    enum class Corner { TopLeft, BottomLeft };

    /// Makes an overlay that lives as long as `parent`. Each corner has room for one.
    static DebugOverlay& Create(Node& parent, Corner corner, LineSource lines);

    Rect bounds() const override;
    void Draw(DrawList& list) override;

private:
    Corner m_Corner = Corner::TopLeft;
    LineSource m_Lines;
};

}  // namespace Dorvi

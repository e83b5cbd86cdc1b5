#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Before the first frame, merges the active meshes on and under its node into one mesh of that node, and switches
/// the nodes that they came from off. The picture stays as it was.
class CombineMesh final : public Component {
protected:
    void OnStart() override;
};

}  // namespace Dorvi

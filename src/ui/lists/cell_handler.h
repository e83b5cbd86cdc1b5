#pragma once

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Dorvi {

/// One of a list's item nodes, and the row that it shows at the moment.
class CellHandler {
public:
    static constexpr int kFree = -1;

    explicit CellHandler(Node& root) : m_Root(root) {}

    Node& root() const { return *m_Root; }
    int dataIndex() const { return m_DataIndex; }
    void SetDataIndex(int index) { m_DataIndex = index; }

    /// Puts the cell's centre there, measured from the centre of the content.
    void UpdatePosition(Vec2 position) const;
    /// A free cell is inactive.
    void UpdateActivityState() const { ChangeGameObjectState(m_DataIndex != kFree); }
    void ChangeGameObjectState(bool active) const { m_Root->SetActive(active); }

private:
    Ref<Node> m_Root;
    int m_DataIndex = kFree;
};

}  // namespace Dorvi

#pragma once

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Dorvi {

/// On the root of a list's item template: tells the list how large its rows are.
class IUListItemView : public Component {
public:
    /// Asked of the template's original, which has had no hooks. An `index` of -1 means any row.
    virtual Vec2 GetItemSize(int /*index*/) const { return node().size(); }
};

/// For a row that needs no class of its own.
class UListItemView : public IUListItemView {};

}  // namespace Dorvi

/*
 * Gives renderers their default world bounds and binds their sorting order.
 */
#include "engine/render/renderer.h"

#include "engine/scene/fields.h"

namespace Engine {

Rect Renderer::bounds() const {
    return node().worldBounds();
}

void Renderer::Bind(Fields& fields) {
    fields("sortingOrder", m_SortingOrder);
}

}  // namespace Engine

/*
 * Loads a sprite by name through a loader of its own and hands it to a sprite renderer when the
 * loader reports back. The loader is created at the first usable request, reused for later ones
 * and recycled when the component is destroyed.
 */
#include "resources/sprites/async_sprite_renderer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace Dorvi {

void AsyncSpriteRenderer::Bind(Fields& fields) {
    fields("m_SpriteRenderer", m_SpriteRenderer)("m_SpriteName", m_SpriteName)("m_IsAsync", m_IsAsync);
}

void AsyncSpriteRenderer::OnCreate() {
    if (!m_SpriteRenderer) m_SpriteRenderer = node().GetComponent<SpriteRenderer>();
    Load(m_SpriteName);
}

void AsyncSpriteRenderer::OnDestroy() {
    if (m_Loader) m_Loader->Recycle2Cache();
}

void AsyncSpriteRenderer::Load(std::string sprite) {
    // Returning here leaves the loader, the shown sprite and the remembered name as they were.
    if (!m_SpriteRenderer || sprite.empty()) return;
    if (!m_Loader) m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    m_Loader->ReleaseAllRes();
    m_SpriteName = std::move(sprite);
    // The callback is registered before loading starts, so a synchronous load can already report
    // to it.
    m_Loader->Add2Load(m_SpriteName, {this, &AsyncSpriteRenderer::OnResLoadFinish});
    m_IsAsync ? m_Loader->LoadAsync() : m_Loader->LoadSync();
}

void AsyncSpriteRenderer::OnResLoadFinish(bool result, IRes& res) {
    if (result && m_SpriteRenderer) m_SpriteRenderer->SetSprite(res.assetAs<Sprite>());
}

}  // namespace Dorvi

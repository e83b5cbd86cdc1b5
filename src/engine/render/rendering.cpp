#include "engine/render/rendering.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/video.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace Engine::Rendering {
namespace {

constexpr Pixel kBarColor{24, 20, 38, 255};

/// Keeps the renderers in drawing order from one picture to the next.
class DrawOrder {
public:
    struct Entry {
        Renderer* renderer;
        size_t placeInTree;
    };

    const std::vector<Entry>& Update() {
        if (m_Version != Scene::structureVersion()) {
            m_Version = Scene::structureVersion();
            m_Entries.clear();
            for (const auto& root : Scene::roots()) Collect(*root);
        }
        const auto key = [](const Entry& entry) {
            return std::pair(entry.renderer->sortingOrder(), entry.placeInTree);
        };
        if (!std::ranges::is_sorted(m_Entries, {}, key)) std::ranges::sort(m_Entries, {}, key);
        return m_Entries;
    }

private:
    void Collect(const Node& node) {
        if (!node.activeInHierarchy()) return;
        for (const auto& component : node.components()) {
            if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                m_Entries.push_back({renderer, m_Entries.size()});
            }
        }
        for (const auto& child : node.children()) Collect(*child);
    }

    std::optional<uint64_t> m_Version;
    std::vector<Entry> m_Entries;
};

DrawList s_List;
DrawOrder s_Order;
std::vector<const Camera*> s_Cameras;
int s_DrawCallsBefore = 0;
int s_WindowPictures = 0;

void Draw(Renderer& renderer) {
    s_List.SetTransform(renderer.node().localToWorld());
    s_List.SetBlend(Blend::Normal);
    if (renderer.clip()) s_List.PushClip(*renderer.clip());
    Guarded([&] { renderer.Draw(s_List); });
    if (renderer.clip()) s_List.PopClip();
}

/// Without `paintsBackground` the target has been cleared to the camera's background already.
void Draw(const Camera& camera, const PixelRect& viewport, bool paintsBackground = true) {
    const float width = viewport.width, height = viewport.height, pixelScale = width / camera.pixelSize().x;
    const Affine viewportToPixel{{width, 0}, {0, -height}, {static_cast<float>(viewport.x), viewport.y + height}};
    s_List.Begin(viewportToPixel, viewport, pixelScale);
    s_List.SetBlend(Blend::Normal);
    if (paintsBackground) s_List.DrawRect(DrawList::kWhole, camera.background());

    s_List.Begin(viewportToPixel * camera.worldToViewport(), viewport, pixelScale);
    for (const auto& [renderer, place] : s_Order.Update()) {
        if (s_List.dropsCalls()) break;
        if (renderer->isActiveAndEnabled() && camera.Sees(renderer->node().layer())) Draw(*renderer);
    }
    s_List.Flush();
}

/// Brings the render textures up to date and lines up the cameras of the screen.
void BeginPicture() {
    s_DrawCallsBefore = s_List.drawCalls();
    s_Cameras.clear();
    for (const Camera* camera : Camera::all()) {
        if (camera->targetTexture()) {
            Render(*camera);
        } else {
            s_Cameras.insert(std::ranges::upper_bound(s_Cameras, camera->depth(), {}, &Camera::depth), camera);
        }
    }
}

Pixel Opaque(Color color) {
    const auto channel = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

/// `targetSize` is that of the whole target, which `viewport` may not fill.
void DrawCameras(VideoTexture* target, PixelSize targetSize, const PixelRect& viewport) {
    Video::SetTarget(target);
    // When the lowest camera fills the target with an opaque colour, clearing to that colour paints its background
    // for nothing, where a rectangle would blend every pixel once more.
    const bool hasBars = viewport != PixelRect{0, 0, targetSize.width, targetSize.height};
    const bool clearsBackground = !hasBars && !s_Cameras.empty() && s_Cameras.front()->background().a >= 1;
    Video::Clear(clearsBackground ? Opaque(s_Cameras.front()->background()) : kBarColor);
    const auto drawAll = [&] {
        for (const Camera* camera : s_Cameras) {
            Draw(*camera, viewport, !clearsBackground || camera != s_Cameras.front());
        }
    };
    // Should the atlas fill up halfway, the picture is drawn again on its fresh page.
    s_List.BeginRedrawable();
    drawAll();
    if (s_List.EndRedrawable()) drawAll();
    s_List.Submit();
}

Bitmap CaptureCameras() {
    const PixelRect area{0, 0, Screen::viewport().width, Screen::viewport().height};
    VideoTexture target(area.width, area.height, VideoTexture::Use::Target);
    DrawCameras(&target, {area.width, area.height}, area);
    return Video::Read(area);
}

}  // namespace

void Register() {
    DataAsset::Register<Shader>();
    DataAsset::Register<Material>();
    DataAsset::Register<Mesh>();
    ComponentRegistry::Add<Camera, SpriteRenderer, MeshFilter, MeshRenderer>();
    Assets::RegisterKind(".sprite", [](const AssetFile& file) -> std::shared_ptr<Asset> {
        return std::make_shared<Sprite>(file.bytes);
    });
    for (const char* suffix : {".png", ".jpg"}) {
        Assets::RegisterKind(
            suffix, [](const AssetFile& file) -> std::shared_ptr<Asset> { return Texture::Decode(file.bytes); });
    }
}

void DrawFrame() {
    // The first picture makes do with a small page of the atlas, which is quick to make. The second makes the full
    // page before it draws anything, in the start-up, where the pause goes unseen; later, it would fall on whatever
    // first fills the small page, such as a popup that springs open.
    if (++s_WindowPictures == 2) s_List.GrowAtlas();
    BeginPicture();
    DrawCameras(nullptr, Video::windowPixels(), Screen::viewport());
}

Bitmap Capture() {
    BeginPicture();
    return CaptureCameras();
}

Bitmap Capture(const Camera& camera) {
    BeginPicture();
    s_Cameras.assign(1, &camera);
    return CaptureCameras();
}

void Render(const Camera& camera) {
    const RenderTexture* target = camera.targetTexture().get();
    if (!target) return;
    Video::SetTarget(&target->uploaded());
    Video::Clear({});
    Draw(camera, {0, 0, target->width(), target->height()});
    s_List.Submit();
}

int drawCalls() {
    return s_List.drawCalls() - s_DrawCallsBefore;
}

int picturesPaintedWithFrames() {
    return s_List.atlas().paintedWithFrames();
}

}  // namespace Engine::Rendering

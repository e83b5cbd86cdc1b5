#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Shows a list of sprites one after another. The first step leads from the sprite that is there to the second one.
class FrameAnim : public Component {
public:
    /// Goes on from where it stands.
    void Play(bool reverse);
    void ResetAndStop();

    void Bind(Fields& fields) override;

    /// When an animation that does not loop has run out, with whether it ran backwards.
    Callback<void(bool)> cbOnSinglePlayFinished;

protected:
    void OnStart() override;
    virtual void Show(const std::shared_ptr<Sprite>& sprite) = 0;

private:
    void OnUpdate() override;

    std::vector<std::shared_ptr<Sprite>> mSprites;
    float mFrameRate = 30;
    bool mAutoPlay = true;
    bool mLoop = false;
    bool mReverse = false;

    bool _mStartPlay = false;
    /// One beyond either end after running out.
    int _mFrameIndex = 0;
    float _mTimer = 0;
};

/// A frame animation on the node's `Target`.
template <class Target>
class FrameAnimOn : public FrameAnim {
protected:
    void OnCreate() override { _mImg = node().template GetComponent<Target>(); }
    void Show(const std::shared_ptr<Sprite>& sprite) override { _mImg->SetSprite(sprite); }

private:
    Ref<Target> _mImg;
};

class ImageFrameAnim final : public FrameAnimOn<Image> {};
class SpriteRenderFrameAnim final : public FrameAnimOn<SpriteRenderer> {};

}  // namespace Tallowin::Game

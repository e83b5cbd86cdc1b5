#pragma once

#include <string>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "game/prelude.h"

/// Playing skeletons. The same kind serves in the arena and under a canvas.
namespace Tallowin::Game::SpineExtensions {

/// `callback` runs at the end of every pass, until another animation takes over.
void PlayAnim(Skeleton& skeleton, std::string_view name, bool loop, Action callback = nullptr);
/// `keyEvt` runs at each of the animation's events that is named `evtName`.
void PlayAnimWithKeyEvt(Skeleton& skeleton, std::string_view name, bool loop, std::string evtName, Action keyEvt,
                        Action callback = nullptr);
/// The skeleton starts over in the new skin.
void ChangeSkin(Skeleton& skeleton, std::string_view skinName);

inline constexpr auto& ChangeUISkin = ChangeSkin;
inline void PlayUIAnim(Skeleton& skeleton, std::string_view name, bool loop, Action callback = nullptr) {
    PlayAnim(skeleton, name, loop, std::move(callback));
}

}  // namespace Tallowin::Game::SpineExtensions

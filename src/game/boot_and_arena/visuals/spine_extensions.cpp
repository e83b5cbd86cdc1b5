/*
 * Thin helpers that start animations and swap skins on a skeleton, passing callbacks on to it.
 */
#include "game/boot_and_arena/visuals/spine_extensions.h"

namespace Tallowin::Game::SpineExtensions {

void PlayAnim(Skeleton& skeleton, std::string_view name, bool loop, Action callback) {
    skeleton.SetAnimation(name, loop, std::move(callback));
}

void PlayAnimWithKeyEvt(Skeleton& skeleton, std::string_view name, bool loop, std::string evtName, Action keyEvt,
                        Action callback) {
    // The lambda keeps its own copies of name and callback, since events arrive after this call
    // has returned.
    skeleton.SetAnimation(name, loop, std::move(callback), [evtName, keyEvt](std::string_view event) {
        if (event == evtName) keyEvt();
    });
}

void ChangeSkin(Skeleton& skeleton, std::string_view skinName) {
    skeleton.SetSkin(skinName);
    skeleton.Reset();
}

}  // namespace Tallowin::Game::SpineExtensions

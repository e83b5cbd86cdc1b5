/*
 * Plays a list of sprites, one step each time the timer passes the length of a frame, while
 * `_mStartPlay` is set. `Play` does not rewind, so `ResetAndStop` has to come first to start again
 * from the first sprite.
 */
#include "game/boot_and_arena/visuals/frame_anim.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {

void FrameAnim::Play(bool reverse) {
    mReverse = reverse;
    _mStartPlay = true;
}

void FrameAnim::ResetAndStop() {
    _mFrameIndex = 0;
    _mStartPlay = false;
    if (!mSprites.empty()) Show(mSprites.front());
}

void FrameAnim::Bind(Fields& fields) {
    fields("mSprites", mSprites)("mFrameRate", mFrameRate)("mAutoPlay", mAutoPlay);
    fields("mLoop", mLoop)("mReverse", mReverse);
}

void FrameAnim::OnStart() {
    if (mAutoPlay) _mStartPlay = true;
}

void FrameAnim::OnUpdate() {
    if (!_mStartPlay || mSprites.empty()) return;
    if (_mTimer <= 1 / mFrameRate) {
        _mTimer += Time::deltaTime();
        return;
    }

    _mTimer = 0;
    const int count = static_cast<int>(mSprites.size());
    const int next = _mFrameIndex + (mReverse ? -1 : 1);
    // Adding `count` keeps a reversed loop from going negative: with 4 sprites, 0 steps to 3.
    // Without a loop the index may rest one place outside the list, which marks the end and lets a
    // reversed `Play` begin with the last sprite.
    _mFrameIndex = mLoop ? (next + count) % count : std::clamp(next, -1, count);
    if (_mFrameIndex >= 0 && _mFrameIndex < count) return Show(mSprites[_mFrameIndex]);
    _mStartPlay = false;
    cbOnSinglePlayFinished(mReverse);
}

}  // namespace Tallowin::Game

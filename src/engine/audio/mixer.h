#pragma once

#include <memory>

namespace Engine {

class AudioClip;
class AudioSource;

/// Puts the sounds of audio sources on the device's channels. It only makes them heard: nothing is ever read back,
/// so the game runs the same without a device. A source must `Stop` before it goes.
namespace Mixer {

/// Starts the source's own clip at `time` seconds, in place of that clip's earlier sound.
void Play(const AudioSource& source, float time);
void PlayOneShot(const AudioSource& source, std::shared_ptr<AudioClip> clip);
/// Follows a change of the source's volume or pause.
void Refresh(const AudioSource& source);
/// Stops the source's own clip, and its one-shots too when asked.
void Stop(const AudioSource& source, bool includeOneShots);

}  // namespace Mixer
}  // namespace Engine

/*
 * Maps audio sources to SDL_mixer channels and holds the device, master volume and application
 * pause. `Start` takes a free channel, stores what it plays in the matching `s_Channels` entry,
 * prepares the samples and starts the sound. Later changes find a source's entries by its address
 * and go through `RefreshChannel`. An entry keeps its source after the sound has run out, until
 * `Stop` or a new sound replaces it, which is why a source must stop before it is destroyed.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/scene/component_registry.h"
#include "platform/console.h"

namespace Engine {
namespace {

constexpr int kChannelCount = 32;
constexpr int kBufferSamples = 1024;

/// What one channel plays. The audio thread reads the samples until the channel ends or is halted.
struct Channel {
    const AudioSource* source = nullptr;
    bool isOneShot = false;
    std::shared_ptr<AudioClip> clip;
    /// Played in place of the clip's samples when the pitch or the starting point asks for others.
    std::vector<int16_t> altered;
    // Points into the clip's samples or into `altered`, so both must stay unchanged while the
    // channel sounds.
    Mix_Chunk chunk{};
};

/// Empty while no device is open.
std::vector<Channel> s_Channels;
float s_MasterVolume = 1;
bool s_IsPaused = false;

int MixerVolume(const AudioSource& source) {
    // With volume and master volume both at 0.5, the product is a quarter of `MIX_MAX_VOLUME`: 32
    // of 128.
    return static_cast<int>(std::lround(source.volume() * s_MasterVolume * MIX_MAX_VOLUME));
}

template <class Visit>
void ForEachBusyChannel(Visit visit) {
    for (size_t i = 0; i < s_Channels.size(); ++i) {
        if (s_Channels[i].source) visit(static_cast<int>(i), s_Channels[i]);
    }
}

void RefreshChannel(int index, const Channel& channel) {
    Mix_Volume(index, MixerVolume(*channel.source));
    // The two pauses are independent, and a channel resumes only when neither holds it.
    if (s_IsPaused || channel.source->isPaused()) {
        Mix_Pause(index);
    } else {
        Mix_Resume(index);
    }
}

std::span<const int16_t> SamplesToPlay(Channel& channel, bool loop, float time) {
    const float pitch = channel.source->pitch();
    // The usual case plays the clip's own samples without a copy; `channel.clip` keeps them alive.
    if (pitch == 1 && time == 0) return channel.clip->samples();

    // A channel cannot seek, so what lies before the starting point goes to the end of a loop, or away.
    std::vector<int16_t>& samples = channel.altered = channel.clip->Pitched(pitch);
    // `time` counts in clip seconds, while the samples are already resampled: 1 second in at pitch
    // 2 is 22050 samples. The limit covers a point past the resampled end.
    const auto skipped = std::min(static_cast<ptrdiff_t>(time / pitch * AudioClip::kSampleRate), std::ssize(samples));
    // `passed` marks where the skipped part now begins. A loop keeps it, so that it repeats the
    // whole clip from the starting point; a single run drops it.
    const auto passed = std::rotate(samples.begin(), samples.begin() + skipped, samples.end());
    if (!loop) samples.erase(passed, samples.end());
    return samples;
}

void Start(const AudioSource& source, std::shared_ptr<AudioClip> clip, bool isOneShot, float time) {
    // Without a device or a free channel the sound is dropped; the source's own progress does not
    // depend on it.
    const int index = s_Channels.empty() ? -1 : Mix_GroupAvailable(-1);
    if (index < 0) return;

    // SDL_mixer no longer plays this channel, so the old entry's samples can be released. The new
    // samples are looked up only after this assignment, since the chunk must point at what the
    // entry itself owns.
    Channel& channel = s_Channels[index] = {&source, isOneShot, std::move(clip)};
    const bool loop = !isOneShot && source.loop();
    const std::span<const int16_t> samples = SamplesToPlay(channel, loop, time);
    if (samples.empty()) return;
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    channel.chunk.alen = static_cast<Uint32>(samples.size_bytes());
    channel.chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(index, MixerVolume(source));
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    // Pausing only works on a playing channel, so a sound started during a pause is held here,
    // after it has begun.
    RefreshChannel(index, channel);
}

}  // namespace

void Mixer::Play(const AudioSource& source, float time) {
    Stop(source, false);
    Start(source, source.clip(), false, time);
}

void Mixer::PlayOneShot(const AudioSource& source, std::shared_ptr<AudioClip> clip) {
    Start(source, std::move(clip), true, 0);
}

void Mixer::Refresh(const AudioSource& source) {
    ForEachBusyChannel([&](int index, const Channel& channel) {
        if (channel.source == &source) RefreshChannel(index, channel);
    });
}

void Mixer::Stop(const AudioSource& source, bool includeOneShots) {
    ForEachBusyChannel([&](int index, Channel& channel) {
        if (channel.source != &source || (channel.isOneShot && !includeOneShots)) return;
        // Halt before clearing: the entry may own the samples that the audio thread is reading.
        Mix_HaltChannel(index);
        channel = {};
    });
}

void Audio::Register() {
    ComponentRegistry::Add<AudioSource>();
    Assets::RegisterKind(
        ".wav", [](const AssetFile& file) -> std::shared_ptr<Asset> { return AudioClip::FromWav(file.bytes); });
}

void Audio::OpenDevice() {
    // A filled `s_Channels` doubles as the sign that the device is open, so a second call does
    // nothing.
    if (!s_Channels.empty()) return;
    const auto open = [] {
        // The sound libraries print a line for every device that they fail to find.
        const Platform::Console::Hush hush;
        return Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    };
    if (!open()) {
        Platform::Console::Warning(std::string("No audio device, so the game is silent: ") + Mix_GetError());
        return;
    }
    s_Channels.resize(Mix_AllocateChannels(kChannelCount));
}

void Audio::CloseDevice() {
    if (s_Channels.empty()) return;
    // Closing ends playback before the entries, and the samples they own, are released.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_Channels.clear();
}

float Audio::masterVolume() {
    return s_MasterVolume;
}

void Audio::SetMasterVolume(float volume) {
    s_MasterVolume = Clamp01(volume);
    ForEachBusyChannel(RefreshChannel);
}

void Audio::SetPaused(bool paused) {
    s_IsPaused = paused;
    ForEachBusyChannel(RefreshChannel);
}

}  // namespace Engine

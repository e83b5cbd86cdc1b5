/*
 * Turns WAV bytes into the mixer's mono 16-bit samples and makes resampled copies for other
 * pitches. Both paths go through `Convert`, which leaves mixing down, sample type and rate to SDL.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>

namespace Engine {
namespace {

[[noreturn]] void ThrowUnreadable() {
    throw std::runtime_error(std::string("Unreadable sound: ") + SDL_GetError());
}

std::vector<int16_t> Convert(const void* data, size_t size, SDL_AudioFormat format, Uint8 channels, int rate) {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format, channels, rate, AUDIO_S16SYS, 1, AudioClip::kSampleRate) < 0) {
        ThrowUnreadable();
    }
    if (size == 0) return {};
    // SDL converts in place, so the buffer must hold the largest intermediate size, `len_mult`
    // times the input. The extra byte rounds an odd size up to a whole sample: 3 bytes need 2
    // samples.
    std::vector<int16_t> samples((size * conversion.len_mult + 1) / sizeof(int16_t));
    SDL_memcpy(samples.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) ThrowUnreadable();
    samples.resize(conversion.len_cvt / sizeof(int16_t));
    samples.shrink_to_fit();
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file || !SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size)) ThrowUnreadable();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    return std::make_shared<AudioClip>(Convert(data, size, format.format, format.channels, format.freq));
}

std::vector<int16_t> AudioClip::Pitched(float pitch) const {
    // Claiming a higher source rate shortens the result: pitch 2 claims 88200, so 44100 samples
    // become about 22050.
    const int rate = static_cast<int>(std::lround(kSampleRate * pitch));
    return Convert(m_Samples.data(), samples().size_bytes(), AUDIO_S16SYS, 1, rate);
}

}  // namespace Engine

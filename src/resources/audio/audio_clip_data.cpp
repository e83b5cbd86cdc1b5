/*
 * Looks clips up by index or at random, and orders them by the number that ends their names.
 */
#include "resources/audio/audio_clip_data.h"

#include <algorithm>

#include "core/util/random_helper.h"
#include "engine/scene/fields.h"
#include "platform/text/numbers.h"

namespace Dorvi {

void AudioClipData::Bind(Fields& fields) {
    fields("m_AudioClips", m_AudioClips.Edit());
}

std::shared_ptr<AudioClip> AudioClipData::GetAudioClip(int index) const {
    return index >= 0 && index < std::ssize(audioClipList()) ? audioClipList()[index] : nullptr;
}

std::shared_ptr<AudioClip> AudioClipData::GetRandomClip() const {
    // The empty check comes first, so the range always has at least one index.
    return isEmpty() ? nullptr : GetAudioClip(RandomHelper::Range(0, static_cast<int>(audioClipList().size())));
}

// Compares numbers, not text, so "step_2" comes before "step_10". A null entry, a missing "_" or
// an unreadable number gets the largest key and goes to the end.
void AudioClipData::SortAsFileName() {
    std::ranges::stable_sort(m_AudioClips.Edit(), {}, [](const std::shared_ptr<AudioClip>& clip) {
        const size_t separator = clip ? clip->name().rfind('_') : std::string::npos;
        if (separator == std::string::npos) return INT64_MAX;
        return Platform::ParseInt64(clip->name().substr(separator + 1)).value_or(INT64_MAX);
    });
}

}  // namespace Dorvi

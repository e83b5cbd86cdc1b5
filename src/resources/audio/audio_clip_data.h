#pragma once

#include "core/engine_names.h"
#include "engine/assets/data_asset.h"
#include "engine/audio/audio_clip.h"
#include "resources/loading/asset_set.h"

namespace Dorvi {

/// A set of clips with different names. Its lookups give null for what it lacks.
class AudioClipData final : public DataAsset {
public:
    void Bind(Fields& fields) override;

    const std::vector<std::shared_ptr<AudioClip>>& audioClipList() const { return m_AudioClips.list(); }
    bool isEmpty() const { return audioClipList().empty(); }

    std::shared_ptr<AudioClip> GetAudioClip(int index) const;
    std::shared_ptr<AudioClip> GetRandomClip() const;
    std::shared_ptr<AudioClip> Find(std::string_view clipName) const { return m_AudioClips.Find(clipName); }

    void AddAudioClip(std::shared_ptr<AudioClip> clip) { m_AudioClips.Add(std::move(clip)); }
    void ClearAllData() { m_AudioClips.Edit().clear(); }
    /// By the number after the last "_" of each name. Names without one come last, in the order they had.
    void SortAsFileName();

private:
    AssetSet<AudioClip> m_AudioClips;
};

}  // namespace Dorvi

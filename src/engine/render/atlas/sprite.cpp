#include "engine/render/atlas/sprite.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/guard.h"
#include "engine/render/atlas/atlas.h"
#include "engine/render/atlas/packed_picture.h"
#include "engine/render/atlas/sprite_header.h"
#include "engine/render/texture.h"
#include "engine/render/video.h"

namespace Engine {
namespace {

/// Filtering skips pixels once a picture shrinks by more than half, so each is also kept at a half and a quarter.
constexpr size_t kLevels = 3;
constexpr float kMostTexelsPerPixel = 1.9f * 1.9f;

decltype(SpriteHeader::language) s_Language{};
Sprite::WorkThread s_WorkThread;

PixelSize HalvedSize(PixelSize size) {
    return {(size.width + 1) / 2, (size.height + 1) / 2};
}

Bitmap Halved(const Bitmap& picture) {
    const auto [width, height] = HalvedSize({picture.width(), picture.height()});
    return picture.Resized(width, height);
}

/// The levels of one picture in the atlas, and how many texels its largest has.
struct Placed {
    float texels = 0;
    std::array<AtlasSlot, kLevels> slots;
};

/// What the present generation of the atlas's page holds, by the bytes it was decoded from. A panel's sprites go when
/// it closes, and opening it again makes them anew from the same bytes: finding their pictures still in the atlas
/// spares decoding and uploading them once more, which took a drawn frame several times over. Each entry shares its
/// bytes, which are all it keeps; a page that starts over empties it, and a band that starts over leaves its slots
/// stale.
class PlacedPictures {
public:
    const Placed* Find(const Atlas& atlas, const std::string& bytes) {
        Forget(atlas);
        const auto entry = m_Entries.find(bytes);
        return entry == m_Entries.end() ? nullptr : &entry->second.placed;
    }

    void Remember(const Atlas& atlas, const std::shared_ptr<const std::string>& bytes, const Placed& placed) {
        Forget(atlas);
        // A key views the bytes of the entry that made it, so an entry that is already there keeps its own.
        const auto [entry, isNew] = m_Entries.try_emplace(*bytes, Entry{bytes, placed});
        if (!isNew) entry->second.placed = placed;
    }

private:
    struct Entry {
        std::shared_ptr<const std::string> bytes;
        Placed placed;
    };

    void Forget(const Atlas& atlas) {
        if (m_Generation == atlas.generation()) return;
        m_Entries.clear();
        m_Generation = atlas.generation();
    }

    unsigned m_Generation = 0;
    /// The keys view the bytes that their entries share.
    std::unordered_map<std::string_view, Entry> m_Entries;
};

/// Pictures too large for the atlas, each in a texture of its own, by their bytes, for the same reason. A texture
/// stays as long as a sprite shows it, and then among the latest to have gone while those hold no more than
/// `kKeptTextureBytes`, since a renderer without a graphics card keeps them in main memory.
class OwnTextures {
public:
    /// About four pictures of the whole screen.
    static constexpr size_t kKeptTextureBytes = size_t{16} << 20;

    bool Knows(const std::string& bytes) const { return m_Entries.contains(bytes); }

    std::shared_ptr<VideoTexture> Find(const std::string& bytes) {
        const auto entry = m_Entries.find(bytes);
        if (entry == m_Entries.end()) return nullptr;
        entry->second.lastUse = ++m_Uses;
        return entry->second.texture;
    }

    /// For a picture that `Find` did not know.
    void Remember(const std::shared_ptr<const std::string>& picture, std::shared_ptr<VideoTexture> texture,
                  size_t textureBytes) {
        m_Entries.try_emplace(*picture, Entry{picture, std::move(texture), textureBytes, ++m_Uses});
    }

    /// Lets the textures that no sprite shows go, the longest unused first, until they fit the budget.
    void Trim() {
        const auto isIdle = [](const auto& entry) { return entry.second.texture.use_count() == 1; };
        size_t idleBytes = 0;
        for (const auto& entry : m_Entries) idleBytes += isIdle(entry) ? entry.second.textureBytes : 0;
        while (idleBytes > kKeptTextureBytes) {
            auto oldest = m_Entries.end();
            for (auto entry = m_Entries.begin(); entry != m_Entries.end(); ++entry) {
                if (isIdle(*entry) && (oldest == m_Entries.end() || entry->second.lastUse < oldest->second.lastUse)) {
                    oldest = entry;
                }
            }
            idleBytes -= oldest->second.textureBytes;
            m_Entries.erase(oldest);
        }
    }

private:
    struct Entry {
        std::shared_ptr<const std::string> picture;
        std::shared_ptr<VideoTexture> texture;
        size_t textureBytes = 0;
        uint64_t lastUse = 0;
    };

    uint64_t m_Uses = 0;
    /// The keys view the bytes that their entries share.
    std::unordered_map<std::string_view, Entry> m_Entries;
};

/// A packed picture read ahead of its first drawing. Whichever thread comes first reads it: a draw that needs it before
/// the work thread has begun reads it there and then, and one that comes while it is being read waits for the end, so
/// nothing is drawn half read. It holds its own bytes, so its sprite may go at any time.
class PictureRead {
public:
    explicit PictureRead(std::shared_ptr<const std::string> bytes) : m_Bytes(std::move(bytes)) {}

    /// On any thread. Does nothing once a thread has begun.
    void Run() {
        {
            const std::lock_guard lock(m_Lock);
            if (m_State != State::Waiting) return;
            m_State = State::Reading;
        }
        Bitmap picture;
        std::exception_ptr failure;
        try {
            picture = PackedPicture::Unpack(*m_Bytes);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(m_Lock);
            m_Picture = std::move(picture);
            m_Failure = std::move(failure);
            m_State = State::Read;
        }
        m_Read.notify_all();
    }

    /// On the main thread, once. Throws what reading threw.
    Bitmap Take() {
        Run();
        std::unique_lock lock(m_Lock);
        m_Read.wait(lock, [this] { return m_State == State::Read; });
        if (m_Failure) std::rethrow_exception(m_Failure);
        return std::move(m_Picture);
    }

private:
    enum class State { Waiting, Reading, Read };

    const std::shared_ptr<const std::string> m_Bytes;
    std::mutex m_Lock;
    std::condition_variable m_Read;
    State m_State = State::Waiting;
    Bitmap m_Picture;
    std::exception_ptr m_Failure;
};

PlacedPictures s_Placed;
OwnTextures s_OwnTextures;

}  // namespace

/// The sprite in one language.
struct Sprite::Version {
    SpriteHeader header;
    /// The picture as the file holds it, shared with the atlas's record of what it holds. Empty once it has turned out
    /// to be damaged.
    std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();
    /// Known once the picture has been decoded, or found in the atlas.
    float texels = 0;
    std::array<AtlasSlot, kLevels> slots;
    /// In place of the slots, for a picture too large for the atlas.
    std::shared_ptr<VideoTexture> ownTexture;
    /// For a picture too large for the atlas, from the making of the sprite until its first drawing: its reading, and
    /// its texture, made empty at once, while video was started, so that the drawing only fills it.
    std::shared_ptr<PictureRead> reading;
    std::shared_ptr<VideoTexture> emptyTexture;
    PixelSize emptySize;
    /// Set by a painting that found the picture damaged; the next upload then forgets the bytes.
    std::shared_ptr<std::atomic<bool>> damaged = std::make_shared<std::atomic<bool>>(false);

    /// While the sprite is made. A picture too large for the atlas takes milliseconds to read, and as long again to
    /// make a texture for, so it is read on the work thread from now on.
    void ReadAhead() {
        const std::optional<PixelSize> size = PackedPicture::SizeOf(*bytes);
        if (!s_WorkThread || !size || Atlas::Accepts(*size)) return;
        if (s_OwnTextures.Knows(*bytes)) return;
        reading = std::make_shared<PictureRead>(bytes);
        s_WorkThread([reading = reading] { reading->Run(); });
        if (Video::isStarted()) {
            emptyTexture = std::make_shared<VideoTexture>(size->width, size->height);
            emptySize = *size;
        }
    }

    size_t LevelFor(float coveredPixels) const {
        size_t level = 0;
        for (float left = texels; level + 1 < kLevels && left > coveredPixels * kMostTexelsPerPixel; left /= 4) ++level;
        return level;
    }

    /// Premultiplied. A damaged picture is reported once, and then drawn as nothing.
    Bitmap Decode() {
        Bitmap picture(1, 1);
        const bool isPacked = PackedPicture::Is(*bytes);
        const auto decode = [&] {
            if (reading) {
                picture = std::exchange(reading, nullptr)->Take();
            } else {
                picture = isPacked ? PackedPicture::Unpack(*bytes) : Bitmap::Decode(*bytes);
            }
        };
        if (!bytes->empty() && !Guarded(decode)) bytes = std::make_shared<const std::string>();
        if (!isPacked) picture.Premultiply();
        texels = static_cast<float>(picture.width()) * picture.height();
        return picture;
    }

    /// True when the wanted level is in video memory already, from another sprite of the same picture or one that has
    /// gone.
    bool TakePlaced(const Atlas& atlas, float coveredPixels) {
        if (bytes->empty()) return false;
        if ((ownTexture = s_OwnTextures.Find(*bytes))) return true;
        const Placed* placed = s_Placed.Find(atlas, *bytes);
        if (!placed) return false;
        texels = placed->texels;
        for (size_t i = 0; i < kLevels; ++i) {
            if (!atlas.Holds(slots[i])) slots[i] = placed->slots[i];
        }
        return atlas.Holds(slots[LevelFor(coveredPixels)]);
    }

    /// For a packed picture that the atlas takes: sets aside room for the wanted level alone, which is read with the
    /// frame's other new pictures, on several threads. Another level moves in when it is wanted, which spreads the
    /// work of a popup that springs open over its frames, and keeps what the atlas does not show out of it. False for
    /// any other picture.
    bool Reserve(Atlas& atlas, float coveredPixels) {
        const std::optional<PixelSize> size = PackedPicture::SizeOf(*bytes);
        if (!size || size->width == 0 || size->height == 0 || !Atlas::Accepts(*size)) return false;
        texels = static_cast<float>(size->width) * size->height;
        const size_t wanted = LevelFor(coveredPixels);
        PixelSize wantedSize = *size;
        for (size_t i = 0; i < wanted; ++i) wantedSize = HalvedSize(wantedSize);

        const auto paint = [bytes = bytes, damaged = damaged, wanted](int) {
            Bitmap picture;
            try {
                picture = PackedPicture::Unpack(*bytes);
            } catch (...) {
                *damaged = true;
                throw;
            }
            for (size_t i = 0; i < wanted; ++i) picture = Halved(picture);
            return picture;
        };
        slots[wanted] = atlas.Reserve(wantedSize, paint);
        s_Placed.Remember(atlas, bytes, {texels, slots});
        return true;
    }

    void Upload(Atlas& atlas, float coveredPixels) {
        if (*damaged) bytes = std::make_shared<const std::string>();
        if (TakePlaced(atlas, coveredPixels)) {
            // Another sprite of the same picture was drawn first.
            reading = nullptr;
            emptyTexture = nullptr;
            return;
        }
        if (Reserve(atlas, coveredPixels)) return;
        std::array<Bitmap, kLevels> levels{Decode()};
        std::shared_ptr<VideoTexture> empty = std::exchange(emptyTexture, nullptr);
        if (!Atlas::Accepts(levels[0])) {
            const bool fits = emptySize.width == levels[0].width() && emptySize.height == levels[0].height();
            ownTexture = empty && fits ? std::move(empty)
                                       : std::make_shared<VideoTexture>(levels[0].width(), levels[0].height());
            ownTexture->Upload(0, 0, levels[0]);
            const size_t textureBytes = size_t{4} * levels[0].width() * levels[0].height();
            if (!bytes->empty()) s_OwnTextures.Remember(bytes, ownTexture, textureBytes);
            return;
        }
        for (size_t i = 1; i < kLevels; ++i) levels[i] = Halved(levels[i - 1]);
        // The wanted level goes last, since making room for one may push out those before it.
        const size_t wanted = LevelFor(coveredPixels);
        for (size_t step = 1; step <= kLevels; ++step) {
            const size_t i = (wanted + step) % kLevels;
            if (!atlas.Holds(slots[i])) slots[i] = atlas.Add(levels[i]);
        }
        if (!bytes->empty()) s_Placed.Remember(atlas, bytes, {texels, slots});
    }
};

Sprite::Sprite(std::string_view bytes) {
    do {
        Version& version = m_Versions.emplace_back();
        if (bytes.size() < sizeof version.header) throw std::runtime_error("The sprite is cut short");
        std::memcpy(&version.header, bytes.data(), sizeof version.header);
        bytes.remove_prefix(sizeof version.header);
        if (bytes.size() < version.header.pictureBytes) throw std::runtime_error("The sprite is cut short");
        version.bytes = std::make_shared<const std::string>(bytes.substr(0, version.header.pictureBytes));
        bytes.remove_prefix(version.bytes->size());
    } while (!bytes.empty());
    // Only the language shown now: another is read when it is first drawn.
    current().ReadAhead();
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, Border border) : m_Texture(std::move(texture)) {
    const Vec2 size{static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height())};
    m_Versions.emplace_back().header = {{},           size.x,        size.y,  border.left, border.top,
                                        border.right, border.bottom, pivot.x, pivot.y};
}

Sprite::~Sprite() {
    const bool showedOwnTexture =
        std::ranges::any_of(m_Versions, [](const Version& version) { return version.ownTexture != nullptr; });
    m_Versions.clear();
    if (showedOwnTexture) s_OwnTextures.Trim();
}

void Sprite::SetWorkThread(WorkThread workThread) {
    s_WorkThread = std::move(workThread);
}

void Sprite::SetLanguage(std::string_view code) {
    s_Language = {};
    code.copy(s_Language.data(), s_Language.size());
}

Sprite::Version& Sprite::current() const {
    for (size_t i = 1; i < m_Versions.size(); ++i) {
        if (m_Versions[i].header.language == s_Language) return m_Versions[i];
    }
    return m_Versions[0];
}

Vec2 Sprite::size() const {
    const SpriteHeader& header = current().header;
    return {header.width, header.height};
}

Vec2 Sprite::pivot() const {
    const SpriteHeader& header = current().header;
    return {header.pivotX, header.pivotY};
}

Border Sprite::border() const {
    const SpriteHeader& header = current().header;
    return {header.borderLeft, header.borderTop, header.borderRight, header.borderBottom};
}

TextureRegion Sprite::Resolve(Atlas& atlas, float coveredPixels) const {
    if (m_Texture) return {&m_Texture->uploaded()};
    Version& version = current();
    if (!version.ownTexture && !atlas.Holds(version.slots[version.LevelFor(coveredPixels)])) {
        version.Upload(atlas, coveredPixels);
    }
    if (version.ownTexture) return {version.ownTexture.get()};
    return version.slots[version.LevelFor(coveredPixels)].region;
}

}  // namespace Engine

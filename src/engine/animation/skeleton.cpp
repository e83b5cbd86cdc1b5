/*
 * Dresses and animates a figure from its clip set. A skin is a list of slots whose stored field
 * values are copied onto the components of the nodes below, while animations go to the base
 * player's `Start`. Creation applies the skin before it begins the first clip.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/animation/clip_set.h"

namespace Engine {

void Skeleton::Bind(Fields& fields) {
    ClipPlayer::Bind(fields);
    fields("skeleton", m_Clips)("skin", m_Skin)("loop", m_LoopsFirstClip);
}

bool Skeleton::SetAnimation(std::string_view name, bool loop, Action onComplete, EventCallback onKeyEvent) {
    return Start(name, {.loop = loop, .onComplete = std::move(onComplete), .onEvent = std::move(onKeyEvent)});
}

void Skeleton::SetSkin(std::string_view name) {
    if (!m_Clips) return LogMissing("skin", name);
    const auto skin = std::ranges::find(m_Clips->skins, name, &Skin::name);
    if (skin == m_Clips->skins.end()) return LogMissing("skin", name);

    // `OnCreate` passes a view of `m_Skin` itself, so `name` must not be read after this
    // assignment.
    m_Skin = skin->name;
    for (const Skin::Slot& slot : skin->slots) {
        Component& values = *slot.values;
        Component* component = FindAnimatedComponent(node(), slot.node, typeid(values));
        if (!component) {
            // A slot without its component is skipped, and the other slots are still applied.
            LogMissing("component for its skin on", slot.node);
            continue;
        }
        const Fields from = Fields::Of(values);
        const Fields to = Fields::Of(*component);
        for (const std::string& field : slot.fields) to.Find(field).CopyFrom(from.Find(field), Remap());
        component->OnFieldsChanged();
    }
}

void Skeleton::Reset() {
    Rebind();
    PlayFirstClip();
}

void Skeleton::OnCreate() {
    if (!m_Skin.empty()) SetSkin(m_Skin);
    // An animation that is already playing by now is kept.
    if (!isPlaying()) PlayFirstClip();
}

void Skeleton::PlayFirstClip() {
    if (!m_FirstClip.empty()) SetAnimation(m_FirstClip, m_LoopsFirstClip);
}

}  // namespace Engine

/*
 * Decorates nodes from fields set in their template. The work is done in `OnStart`, after `Bind`
 * has filled the fields: a tween is started, a sprite chosen or a clip area set. Nothing here runs
 * on each frame, so later changes to the fields or the node's bounds have no effect.
 */
#include "game/boot_and_arena/visuals/decorations.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr float kBreathSeconds = 1;

}  // namespace

void ItemAnim::Bind(Fields& fields) {
    fields("allowBreath", m_AllowBreath)("breathAnimScale", m_BreathAnimScale);
}

void ItemAnim::OnStart() {
    if (!m_AllowBreath) return;
    Tweens::Scale(node(), m_BreathAnimScale, kBreathSeconds).SetLoops(Tween::kForever, LoopType::Yoyo).SetOwner(*this);
}

void ItemAnim::OnDestroy() {
    // The tween can stop at any point of its swing, so the scale is put back to 1, whatever it was
    // at the start.
    node().SetLocalScale(Vec3::All(1));
}

void AutoSwitchCash::Bind(Fields& fields) {
    fields("m_IconName", m_IconName)("m_IsNOSetSize", m_IsNOSetSize);
}

void AutoSwitchCash::OnStart() {
    auto* image = node().GetComponent<Image>();
    if (!image) return;
    // The language table supplies the ending: "cash" with an entry of "en" asks for the sprite
    // "cash_en".
    const std::string name = m_IconName + "_" + TDLanguageTable::Get("Title_Img");
    image->SetSprite(SpriteHandler::S()->GetSprite(SpriteHandler::kCashAtlas, name));
    if (!m_IsNOSetSize) image->SetNativeSize();
}

void MyMask::OnStart() {
    for (auto* system : node().GetComponentsInChildren<ParticleSystem>(true)) system->SetClip(node().worldBounds());
}

}  // namespace Tallowin::Game

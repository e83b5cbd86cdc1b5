/*
 * Drifts the node sideways at a steady speed while the sine of its x sets its height. OnUpdate
 * moves it each frame, and once it has passed an edge of the area RandomPath draws the side, speed
 * and wave of the next crossing.
 */
#include "ui/widgets/animation/cloud_anim.h"

#include <cmath>

#include "core/util/random_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Dorvi {
namespace {

constexpr float kBaseSpeed = 30;
constexpr int kLeastRise = 10, kMostRise = 100;
constexpr float kLeastWave = 15;
constexpr float kRadiansPerUnit = 0.03f;
/// Out of ten.
constexpr int kRightwardChances = 6;

}  // namespace

void CloudAnim::OnCreate() {
    m_OriPosition = node().localPosition();
    RandomPath(true);
}

void CloudAnim::RandomPath(bool ori) {
    const bool goesRight = RandomHelper::Range(0, 10) < kRightwardChances;
    const float speed = std::trunc(RandomHelper::Range(kBaseSpeed, m_SpeedX));
    // Measured from the first position and not from the last path, so the rises do not add up over
    // many crossings.
    m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(kLeastRise, kMostRise));
    if (!ori) node().SetLocalPosition({goesRight ? m_Rect.min().x : m_Rect.max().x, m_BaseY});
    m_CurrentSpeed = goesRight ? speed : -speed;
    m_R = RandomHelper::Range(kLeastWave, m_Rect.height);
}

void CloudAnim::OnUpdate() {
    const Vec3 position = node().localPosition();
    const float x = position.x + m_CurrentSpeed * Time::deltaTime();
    // The wave hangs on x and not on time: one full swing takes 2π / 0.03, about 209 units, at
    // whatever speed.
    node().SetLocalPosition({x, m_BaseY + std::sin(x * kRadiansPerUnit) * m_R, position.z});
    if (x > m_Rect.max().x || x < m_Rect.min().x) RandomPath(false);
}

void CloudAnim::Bind(Fields& fields) {
    fields("m_Rect", m_Rect)("m_SpeedX", m_SpeedX);
}

}  // namespace Dorvi

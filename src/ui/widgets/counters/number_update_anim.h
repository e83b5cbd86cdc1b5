#pragma once

#include <string>

#include "core/engine_names.h"
#include "core/math/big_int_helper.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Dorvi {

/// Rolls a number of any size to a new value.
class NumberUpdateAnim final : public Component {
public:
    /// `unit` stands before the number.
    void InitLabel(const BigInteger& number, std::string unit);
    /// A target equal to the number shown does nothing, even during a roll. During a roll only the target changes:
    /// the roll keeps its pace, and jumps to the new target at its end.
    void SetTargetValue(const BigInteger& num, float dur);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Show(const BigInteger& number);

    Ref<Text> m_ShowNumberLabel;
    BigInteger m_Number;
    BigInteger m_TargetNumber;
    /// The whole distance of the present roll.
    BigInteger m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0;
    float m_Passtime = 0;
    std::string m_Unit;
};

}  // namespace Dorvi

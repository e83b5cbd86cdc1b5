#pragma once

#include <string>

#include "core/engine_names.h"
#include "core/toolkit/vector_engine.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// A named point in space.
class VectorDataTester final : public VectorData {
public:
    VectorDataTester(std::string pointName, float a, float b, float c);

    std::string name;
};

/// A bench for trying the vector engine: when its fields are changed with `m_Debug` set, it logs which three of
/// fifteen fixed points lie nearest to `m_TargetValue`.
class VectorEngineTester final : public Component {
public:
    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnCreate() override;

    bool m_Debug = false;
    Vec3 m_TargetValue;
    VectorEngine m_Engine{3};
};

}  // namespace Dorvi

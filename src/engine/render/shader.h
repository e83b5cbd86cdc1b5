#pragma once

#include <string>

#include "engine/assets/data_asset.h"

namespace Engine {

/// A named way of drawing, from a ".data.json" file. The renderer runs no programs, so all that a shader chooses is
/// how a picture is blended with what lies below: "Alpha" or "Additive".
class Shader final : public DataAsset {
public:
    void Bind(Fields& fields) override;

    bool isAdditive() const { return m_Blend == "Additive"; }
    /// One that is not draws as "Alpha".
    bool isSupported() const { return isAdditive() || m_Blend == "Alpha"; }

private:
    std::string m_Blend = "Alpha";
};

}  // namespace Engine

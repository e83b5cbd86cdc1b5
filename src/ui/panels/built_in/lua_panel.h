#pragma once

#include "engine/scene/fields.h"
#include "ui/panels/abstract_panel.h"

namespace Dorvi {

/// Stands in for a scripted panel, so that a template that names a script still opens. No script is run.
class LuaPanel final : public AbstractPanel {
public:
    void Bind(Fields& fields) override {
        AbstractPanel::Bind(fields);
        fields("m_LuaSciptName", m_LuaSciptName);
    }

private:
    std::string m_LuaSciptName;
};

}  // namespace Dorvi

#pragma once

#include <memory>
#include <utility>

#include "core/actors/com.h"
#include "core/actors/execute_node_container.h"

namespace Dorvi {

/// The module that runs an application's start-up steps, one tick a frame, and then removes itself from its actor.
class AbstractStartProcess : public AbstractMonoModule {
public:
    void Append(std::unique_ptr<ExecuteNode> step);

    /// Called once, after the last step has ended. It replaces an earlier listener.
    void SetFinishListener(Action listener) { m_OnProcessFinish = std::move(listener); }

    /// Null before the first step is appended and after the last has ended.
    ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0; }

    void OnComStart() override;

protected:
    /// The place to append the steps.
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() override { InitExechuteContainer(); }

private:
    void OnUpdate() override;

    std::unique_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    Action m_OnProcessFinish;
};

}  // namespace Dorvi

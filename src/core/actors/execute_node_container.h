#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/event.h"

namespace Dorvi {

/// One step of a start-up, which may take several frames. It gets at least one `OnExecute`, however early it finishes.
class ExecuteNode : public Object {
public:
    /// From 0 to 1.
    virtual float progress() const { return m_Progress; }
    virtual void SetProgress(float progress) { m_Progress = progress; }
    virtual std::string tips() const { return m_Tips; }
    virtual void SetTips(std::string tips) { m_Tips = std::move(tips); }

    bool isFinish() const { return m_IsFinish; }
    void SetIsFinish(bool finish) { m_IsFinish = finish; }

    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}

private:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

/// Runs steps one after another and reports how far they have come.
class ExecuteNodeContainer {
public:
    Event<float> On_ExecuteScheduleEvent;
    Event<const std::string&> On_ExecuteTipsEvent;
    Event<> On_ExecuteContainerBeginEvent;
    /// Fires once and is then empty.
    Event<> On_ExecuteContainerEndEvent;

    void Append(std::unique_ptr<ExecuteNode> item) { m_NodeList.push_back(std::move(item)); }

    /// Begins the first step.
    void Start();

    /// Executes the current step and, if that has finished, begins the next.
    void Update();

    /// From 0 to 1, each step counting the same.
    float totalSchedule() const { return m_TotalSchedule; }
    ExecuteNode* currentNode() const { return m_CurrentNode; }

private:
    void MoveToNextUpdateFunc();

    std::vector<std::unique_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;
    ExecuteNode* m_CurrentNode = nullptr;
    float m_TotalSchedule = 0;
};

}  // namespace Dorvi

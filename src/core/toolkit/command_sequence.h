#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Dorvi {

/// A step that is started and later, or at once, reports that it has finished.
class CommandNode {
public:
    using CommandNodeEvent = std::function<void(CommandNode& finished)>;

    CommandNode() = default;
    CommandNode(const CommandNode&) = delete;
    CommandNode& operator=(const CommandNode&) = delete;
    virtual ~CommandNode() = default;

    virtual void Start() {}
    virtual void FinishCommand();

    /// Replaces the completion callback. The group or sequence that holds the node sets its own.
    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }

    /// The node that follows in a sequence.
    CommandNode* nextCommand() const { return m_NextCommand; }
    void SetNextCommand(CommandNode* next) { m_NextCommand = next; }

private:
    CommandNodeEvent m_OnCommandComplate;
    CommandNode* m_NextCommand = nullptr;
};

/// Runs its nodes side by side and finishes when all of them have.
class CommandGroup : public CommandNode {
public:
    void Add(std::unique_ptr<CommandNode> command);
    void Start() override;

private:
    void OnSubCommondComplate();

    std::vector<std::unique_ptr<CommandNode>> m_GuideCommandList;
    int m_ComplateCommandCount = 0;  ///< The nodes still running.
};

/// Runs its nodes one after another. It is built first and then started once.
class CommandSequence : public CommandNode {
public:
    CommandSequence& Append(std::unique_ptr<CommandNode> command);

    /// Adds a node that runs beside the one added last.
    CommandSequence& Join(std::unique_ptr<CommandNode> command);

    void Start() override;

private:
    void OnSubCommondComplate(CommandNode& finished);
    void Continue(CommandNode* next);

    std::vector<std::unique_ptr<CommandNode>> m_Commands;
};

}  // namespace Dorvi

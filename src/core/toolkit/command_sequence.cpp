#include "core/toolkit/command_sequence.h"

#include <typeinfo>

namespace Dorvi {
namespace {

/// A derived group is a step of its own, which takes no further nodes.
bool IsPlainGroup(const CommandNode& command) {
    return typeid(command) == typeid(CommandGroup);
}

}  // namespace

void CommandNode::FinishCommand() {
    // A copy, because the listener may replace itself.
    if (const CommandNodeEvent listener = m_OnCommandComplate) listener(*this);
}

void CommandGroup::Add(std::unique_ptr<CommandNode> command) {
    m_GuideCommandList.push_back(std::move(command));
}

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) return FinishCommand();
    const size_t count = m_GuideCommandList.size();
    m_ComplateCommandCount = static_cast<int>(count);
    // The last node may finish the group, whose listener may free it: nothing is read after that node has started.
    for (size_t i = 0; i < count; ++i) {
        m_GuideCommandList[i]->SetCommandNodeEventListener([this](CommandNode&) { OnSubCommondComplate(); });
        m_GuideCommandList[i]->Start();
    }
}

void CommandGroup::OnSubCommondComplate() {
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence& CommandSequence::Append(std::unique_ptr<CommandNode> command) {
    if (!m_Commands.empty()) m_Commands.back()->SetNextCommand(command.get());
    command->SetCommandNodeEventListener([this](CommandNode& finished) { OnSubCommondComplate(finished); });
    m_Commands.push_back(std::move(command));
    return *this;
}

CommandSequence& CommandSequence::Join(std::unique_ptr<CommandNode> command) {
    if (m_Commands.empty() || !IsPlainGroup(*m_Commands.back())) {
        auto group = std::make_unique<CommandGroup>();
        if (!m_Commands.empty()) {
            group->Add(std::move(m_Commands.back()));
            m_Commands.pop_back();
        }
        Append(std::move(group));
    }
    static_cast<CommandGroup&>(*m_Commands.back()).Add(std::move(command));
    return *this;
}

void CommandSequence::Start() {
    Continue(m_Commands.empty() ? nullptr : m_Commands.front().get());
}

void CommandSequence::OnSubCommondComplate(CommandNode& finished) {
    Continue(finished.nextCommand());
}

void CommandSequence::Continue(CommandNode* next) {
    if (next) {
        next->Start();
    } else {
        FinishCommand();
    }
}

}  // namespace Dorvi

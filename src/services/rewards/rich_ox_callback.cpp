#include "services/rewards/rich_ox_callback.h"

#include <deque>
#include <mutex>

#include "core/base/log.h"
#include "core/threads/thread_mgr.h"
#include "platform/console.h"
#include "platform/type_name.h"

namespace Dorvi {
namespace {

/// The task loop runs a frame's actions newest first, but answers must arrive in order. So each action that is posted
/// runs the oldest delivery rather than its own.
void PostInOrder(Action delivery) {
    static std::mutex lock;
    static std::deque<Action> waiting;
    const std::lock_guard adding(lock);
    waiting.push_back(std::move(delivery));
    ThreadMgr::S()->mainThread()->PostAction([] {
        std::unique_lock taking(lock);
        const Action oldest = std::move(waiting.front());
        waiting.pop_front();
        taking.unlock();
        oldest();
    });
}

bool Deliver(const Action& deliver, const std::string& operation) {
    try {
        deliver();
        return true;
    } catch (const std::exception& exception) {
        Platform::Console::Error(fmt::format("ox_callback_error:{}/{}", operation, exception.what()));
        return false;
    }
}

}  // namespace

RichOXCallbackBase::RichOXCallbackBase(std::string label) : operation(std::move(label)) {
    ThreadMgr::S()->Init();  // Its first use must not be the answer's, on the SDK's thread.
}

void RichOXCallbackBase::PostSuccess(Action deliver, const std::type_info& respondType) const {
    PostInOrder([deliver = std::move(deliver), label = operation, type = &respondType] {
        if (Deliver(deliver, label)) Log::i("ox success {0}", Platform::DottedTypeName(*type));
    });
}

void RichOXCallbackBase::PostFailure(Action deliver, int code, const std::string& msg) const {
    PostInOrder([deliver = std::move(deliver), label = operation] { Deliver(deliver, label); });
    const std::string line = fmt::format("ox_respond_failed:{}/code:{}/msg:{}", operation, code, msg);
    if (code != 0 && code == recoveredCode) {
        Platform::Console::Warning(line);
    } else {
        Platform::Console::Error(line);
    }
}

}  // namespace Dorvi

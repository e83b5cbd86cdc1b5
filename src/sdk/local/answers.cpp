#include "sdk/local/answers.h"

#include <vector>

#include "engine/base/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Sdk {
namespace {

using Engine::Time;

class AnswerQueue final : public Engine::Component {
public:
    static AnswerQueue& S() {
        static Engine::Ref<AnswerQueue> instance;
        if (!instance) {
            Engine::Node& carrier = Engine::Node::Create("LocalServices");
            carrier.SetPersistent(true);
            instance = carrier.AddComponent<AnswerQueue>();
        }
        return *instance;
    }

    void Add(Action answer, float delaySeconds) {
        m_Waiting.push_back({std::move(answer), Time::frameCount(), Time::unscaledTime() + delaySeconds});
    }

private:
    struct Entry {
        bool isDue() const {
            return Time::frameCount() > postedFrame && Time::unscaledTime() + Time::kTolerance >= dueTime;
        }

        Action answer;
        int64_t postedFrame;
        double dueTime;
    };

    void OnUpdate() override {
        // By index, because an answer may post others.
        for (size_t i = 0; i < m_Waiting.size(); ++i) {
            if (m_Waiting[i].isDue()) Engine::Guarded(std::exchange(m_Waiting[i].answer, nullptr));
        }
        std::erase_if(m_Waiting, [](const Entry& entry) { return !entry.answer; });
    }

    std::vector<Entry> m_Waiting;
};

}  // namespace

void Answers::Post(Action answer, float delaySeconds) {
    AnswerQueue::S().Add(std::move(answer), delaySeconds);
}

}  // namespace Sdk

#pragma once

#include "services/rewards/rich_ox_mgr.h"
#include "support/services/services_test.h"

namespace Testing {

/// The rewards facade over the local service.
class RewardsTest : public ServicesTest {
protected:
    /// Enough for the longest chain of answers, from a login to the assets.
    static constexpr int kChainFrames = 10;

    static Dorvi::RichOXMgr& ox() { return *Dorvi::RichOXMgr::S(); }

    /// Starts the services and logs a visitor in, as the game does.
    void LogIn() {
        StartServices();
        ox().RegisterVisitor("test", {});
        RunFrames(kChainFrames);
        ASSERT_TRUE(ox().ready());
    }

    /// Has `send(callback)` make a request, and gives its one answer.
    template <class T, class Send>
    Dorvi::OXRespond<T> Ask(Send send) {
        auto answers = std::make_shared<std::vector<Dorvi::OXRespond<T>>>();
        send(Dorvi::OXHandler<T>([answers](const auto& respond) { answers->push_back(respond); }));
        EXPECT_TRUE(answers->empty()) << "answered inside the call";
        RunFrames(kChainFrames);
        EXPECT_EQ(answers->size(), 1u);
        return answers->at(0);
    }

    /// From now on each of the facade's events adds its name to `m_Trace`.
    void TraceEvents() {
        for (int key = 60000; key <= 60011; ++key) {
            Dorvi::EventSystem::S()->Register(key, [this](int sent, const Engine::Args& args) {
                m_Trace.push_back(Dorvi::KeyText(Dorvi::OXEventID(sent)));
                if (!args.empty()) m_Trace.back() += ":" + args[0].ToString();
            });
        }
    }

    std::vector<std::string> m_Trace;
};

}  // namespace Testing

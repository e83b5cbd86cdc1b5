#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace Dorvi {

/// Replaces placeholders such as "<coin>" by what their producers give at that moment. Keys include the brackets.
class RegexHelper {
public:
    using KeyProcess = Engine::Callback<std::string()>;

    /// The first producer of a key stays; a second is a warning.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key) { m_KeyProcess.erase(key); }
    void RemoveAllKeyProcess() { m_KeyProcess.clear(); }

    /// Takes the placeholders of `rawValue` from left to right and replaces each wherever it then occurs, which
    /// includes what earlier producers have put in.
    std::string ProcessString(std::string_view rawValue) const;

    /// The key itself when it has no producer, or the producer's owner is gone.
    std::string Key2Value(std::string_view key) const;

private:
    std::map<std::string, KeyProcess, std::less<>> m_KeyProcess;
};

}  // namespace Dorvi

/*
 * Swaps bracketed keys in a text for what their registered callbacks return. The scan reads the
 * raw input while replacements go into a copy, so a producer's output is not searched for new
 * keys.
 */
#include "core/util/regex_helper.h"

#include "core/base/log.h"
#include "platform/text/strings.h"

namespace Dorvi {

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcess.try_emplace(key, std::move(process)).second) Log::w("Already Register Key Process:" + key);
}

std::string RegexHelper::ProcessString(std::string_view rawValue) const {
    std::string text(rawValue);
    // A placeholder is what "<([^<]*)>" matches: from a "<" to the last ">" before the next "<".
    for (std::size_t open = rawValue.find('<'); open != std::string_view::npos;) {
        const std::size_t next = rawValue.find('<', open + 1);
        const std::string_view stretch = rawValue.substr(open, next - open);
        // Without a ">", `rfind` gives `npos`, which plus 1 wraps to 0 and leaves the key empty.
        // "<a> b" gives "<a>".
        const std::string_view key = stretch.substr(0, stretch.rfind('>') + 1);
        // A key that occurs twice has its producer called twice.
        if (!key.empty()) text = Platform::ReplaceAll(text, key, Key2Value(key));
        open = next;
    }
    return text;
}

std::string RegexHelper::Key2Value(std::string_view key) const {
    const auto found = m_KeyProcess.find(key);
    return found != m_KeyProcess.end() && found->second ? found->second() : std::string(key);
}

}  // namespace Dorvi

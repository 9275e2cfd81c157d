#include "platform/UserText.h"

#include <utility>
#include <vector>

namespace korvex {

namespace {
UserTextLookup& lookup() {
    static UserTextLookup installed;
    return installed;
}
}  // namespace

void setUserTextLookup(UserTextLookup l) {
    lookup() = std::move(l);
}

std::string userText(const char* context, const char* text) {
    const UserTextLookup& l = lookup();
    return l ? l(context, text) : std::string(text);
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace korvex

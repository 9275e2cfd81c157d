#include "platform/focus/FocusEvent.h"

namespace korvex {

std::string FocusEvent::executableName() const {
    const auto slash = executable.rfind('/');
    return slash == std::string::npos ? executable : executable.substr(slash + 1);
}

std::string FocusEvent::applicationKey() const {
    // The pid separates two runs of one program only where nothing else
    // names the application; a title never does.
    if (empty()) return {};
    return appId + '\x1f' + wmInstance + '\x1f' + wmClass + '\x1f' + executableName();
}

std::string FocusEvent::describe(bool withTitle) const {
    std::string app = !appId.empty()              ? appId
                      : !wmClass.empty()          ? wmClass
                      : !wmInstance.empty()       ? wmInstance
                      : !executableName().empty() ? executableName()
                                                  : std::string();
    if (app.empty()) app = pid ? "pid " + std::to_string(pid) : "nothing";
    if (withTitle && !title.empty()) app += " \u2014 " + title;
    return app;
}

}  // namespace korvex

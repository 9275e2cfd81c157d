#pragma once
// Starting programs and opening documents, folders and web pages for the user,
// without waiting and without a shell: the file is always one argument.

#include "platform/Launch.h"
#include "platform/Shell.h"

namespace korvex {

class QtShell final : public Shell {
public:
    // `environment`: where programs and the terminal are looked up.
    explicit QtShell(LaunchEnvironment environment = LaunchEnvironment::current());
    ShellResult open(const std::filesystem::path& folder, const std::filesystem::path& file) override;
    // Opens a web address in the default browser.
    bool openUrl(const std::string& url);

private:
    LaunchEnvironment m_environment;
};

}  // namespace korvex

#pragma once
// Program start: the command line, one running copy per user, the keyboard
// (or the virtual one) and the main window, whose end ends the program.

namespace korvex {

class CZerkalApp {
public:
    // Returns the process exit code.
    int InitInstance(int argc, char** argv);
};

// The single-instance lock's name: a fixed GUID, so every copy of the program
// finds the same lock.
inline constexpr const char* kInstanceGuid = "{5B8E2C71-94D3-4F0A-A6E2-3C17D9B04F68}";

}  // namespace korvex

#pragma once
// The framework's logging facade. Silent in the device build: nothing handed to
// it reaches any log on the phone (errors that must be seen on a device go to the
// engine's error log directly). In the authoring build every call becomes one
// information line, colour-tagged as "<color=#RRGGBB>text</color>" when the
// level has a colour.
#include <string>

namespace AddOns {

class Debugger {
public:
    static void LogWarning(const std::string& warning);           // "WARNING: " + text, E9A755
    static void LogInfo(const std::string& info);                 // 669CFF
    static void LogStatus(const std::string& status);             // 669CFF
    static void LogProminently(const std::string& prominentMsg);  // FF62DA
    static void LogError(const std::string& error);               // CC423B
    static void LogEvent(const std::string& eventString);         // 63C89E
    static void Log(const std::string& msg);                      // no colour
    // The single output point of the coloured levels.
    static void PrintInEditor(const std::string& msg, const std::string& colorCode);
};

}  // namespace AddOns

/*
 * Turns log calls into lines on the platform's information log, in the authoring build only. The
 * named levels differ just in colour and prefix and share PrintInEditor, while Log writes plain
 * text and checks the build itself.
 */
#include "framework/AddOns/Debugger.h"

#include "platform/core/build_flavour.h"
#include "platform/core/log.h"

namespace AddOns {

void Debugger::LogWarning(const std::string& warning) { PrintInEditor("WARNING: " + warning, "E9A755"); }
void Debugger::LogInfo(const std::string& info) { PrintInEditor(info, "669CFF"); }
void Debugger::LogStatus(const std::string& status) { PrintInEditor(status, "669CFF"); }
void Debugger::LogProminently(const std::string& prominentMsg) { PrintInEditor(prominentMsg, "FF62DA"); }
void Debugger::LogError(const std::string& error) { PrintInEditor(error, "CC423B"); }
void Debugger::LogEvent(const std::string& eventString) { PrintInEditor(eventString, "63C89E"); }

void Debugger::Log(const std::string& msg) {
    if (!plat::is_authoring_build()) return;
    plat::log().info(msg);
}

// The colour comes without its "#", which is added here: LogInfo("hi") gives
// "<color=#669CFF>hi</color>".
void Debugger::PrintInEditor(const std::string& msg, const std::string& colorCode) {
    if (!plat::is_authoring_build()) return;
    if (colorCode.empty())
        plat::log().info(msg);
    else
        plat::log().info("<color=#" + colorCode + ">" + msg + "</color>");
}

}  // namespace AddOns

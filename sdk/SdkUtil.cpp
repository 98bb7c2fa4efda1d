/*
 * Forwards a method name and its text arguments to the current host activity and writes the course
 * of the call to the log. Both call methods fetch the activity, then call it or log its absence
 * through LogNoHost, and finish with a log line.
 */
#include "sdk/SdkUtil.h"

#include "engine/Debug.h"
#include "engine/HostBridge.h"

namespace tavosdk::android {
namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string Joined(const std::vector<std::string>& args) {
    std::string s;
    for (size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i];
    return s;
}

void LogNoHost(const std::string& method) {
    engine::Debug::Log("SdkUtil: no host activity, " + method + " not called");
}
}  // namespace

std::string SdkUtil::CallMethodHasReturn(const std::string& method, const std::vector<std::string>& args) {
    auto activity = engine::HostBridge::currentActivity();
    // True here stands for a missing activity, and in the first getFromJavaSdk line for an empty
    // answer.
    engine::Debug::Log(std::string("javaobj=") + TrueFalse(!activity));
    // Stays empty without an activity, so a caller can't tell that case from a host that answered
    // with empty text.
    std::string answer;
    if (activity) answer = activity->CallWithResult(method, args);
    else LogNoHost(method);
    engine::Debug::Log(std::string("getFromJavaSdk=") + TrueFalse(answer.empty()));
    engine::Debug::Log("getFromJavaSdk=" + answer);
    return answer;
}

void SdkUtil::CallMethodNoReturn(const std::string& method, const std::vector<std::string>& args) {
    auto activity = engine::HostBridge::currentActivity();
    if (!args.empty()) engine::Debug::Log("CallMethodNoReturn,args=" + Joined(args));
    if (activity) activity->Call(method, args);
    else LogNoHost(method);
    engine::Debug::Log(args.empty() ? "CallMethodNoReturn" : "CallMethodNoReturn end");
}

}  // namespace tavosdk::android

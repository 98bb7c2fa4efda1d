/*
 * Plays the host activity: it records the calls it gets, answers availability at once and puts the
 * answer to a shown video in a queue. Call stamps that answer with a due time in game time; the
 * frame hook set by InstallDesktopAdHost runs SendDue, which sends what has come due.
 */
#include "sdk/desktop/DesktopAdHost.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "sdk/MetaVelt.h"

namespace {
std::string FirstArg(const std::vector<std::string>& args) { return args.empty() ? std::string() : args.front(); }
}  // namespace

std::optional<DesktopAdHost::Mode> DesktopAdHost::ParseMode(std::string_view text) {
    if (text == "complete") return Mode::Complete;
    if (text == "early") return Mode::Early;
    if (text == "none") return Mode::None;
    return std::nullopt;
}

bool DesktopAdHost::IsAvailable(const std::string& placement) const {
    // find rather than operator[], so that asking leaves no entry behind and the placement keeps
    // following availableByDefault.
    auto it = available_.find(placement);
    return it == available_.end() ? availableByDefault : it->second;
}

void DesktopAdHost::Send(Channel to, const std::string& text) {
    if (to == Channel::MetaVelt) engine::HostBridge::SendMessage("MetaVelt", "invokeMetaCallback", text);
    else engine::HostBridge::SendMessage("TavoSdkGameObj", "ShowRewarded", text);
}

std::string DesktopAdHost::CallWithResult(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back(method + "(" + FirstArg(args) + ")");
    if (method == "SdkHasVideo") return IsAvailable(FirstArg(args)) ? "true" : "false";
    engine::Debug::Log("desktop host: no method " + method);
    return "";
}

void DesktopAdHost::Call(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back(method + "(" + FirstArg(args) + ")");
    if (method != "SdkShowVideo") {
        engine::Debug::Log("desktop host: no method " + method);
        return;
    }
    // Taken out as it is read, so it serves one show; it outranks the mode, even None.
    std::optional<std::string> answer = std::exchange(nextAnswer_, std::nullopt);
    const std::string code = std::to_string(MetaVelt::TAVO_SHOW_VIDEO);
    if (!answer && mode == Mode::Complete) answer = code + ",true";
    if (!answer && mode == Mode::Early) answer = code + ",false";
    if (!answer) {
        engine::Debug::Log("desktop host: video " + FirstArg(args) + " shown, no answer will come");
        return;
    }
    engine::Debug::Log("desktop host: video " + FirstArg(args) + " shown, answer \"" + *answer + "\" follows");
    // The channel is fixed here, so changing it later does not redirect answers already waiting. A
    // show at 12.0 s with a delay of 1 s is due at 13.0 s.
    pending_.push_back({engine::Time::timeAsDouble() + answerDelaySeconds, channel, *answer});
}

void DesktopAdHost::SendDue() {
    if (pending_.empty()) return;
    // The 1e-9 below lets an answer through whose due time lies a rounding error past now.
    const double now = engine::Time::timeAsDouble();
    // In the order they were asked for; those not yet due wait.
    auto due = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now + 1e-9; });
    // Moved out before the first send, so pending_ could take new shows meanwhile without
    // upsetting the loop.
    std::vector<Pending> sending(std::make_move_iterator(pending_.begin()), std::make_move_iterator(due));
    pending_.erase(pending_.begin(), due);
    for (const Pending& p : sending) Send(p.channel, p.text);
}

std::shared_ptr<DesktopAdHost> InstallDesktopAdHost(DesktopAdHost::Mode mode) {
    auto host = std::make_shared<DesktopAdHost>(mode);
    engine::HostBridge::SetCurrentActivity(host);
    // The hook holds the host weakly, so it does not keep a replaced one alive.
    std::weak_ptr<DesktopAdHost> weak = host;
    engine::Engine::Current().AddPhaseHook(engine::FramePhase::HostMessages, [weak] {
        // Only while it is the installed host.
        if (auto h = weak.lock(); h && engine::HostBridge::currentActivity() == h) h->SendDue();
    });
    return host;
}

#pragma once
// The Android side on the desktop: a host activity that answers the bridge's two calls as the
// phone's SDK would. "SdkHasVideo" answers "true" or "false" by placement (every placement has a
// video unless told otherwise); after "SdkShowVideo" it sends one answer `answerDelaySeconds` of
// game time later, as a host message: completed, closed early, or none at all, by its mode.
// Tests can also make it send any text, malformed answers included.
//
// Installed by the driver (`warden --ads complete|early|none`) or a test, once the engine runs:
//     auto host = InstallDesktopAdHost(DesktopAdHost::Mode::Complete);
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HostBridge.h"

class DesktopAdHost : public engine::HostActivity {
public:
    enum class Mode { Complete, Early, None };
    // The object and method that answers go to.
    enum class Channel { MetaVelt, TavoSdkGameObj };

    // "complete", "early" or "none".
    static std::optional<Mode> ParseMode(std::string_view text);

    explicit DesktopAdHost(Mode mode) : mode(mode) {}

    Mode mode;
    Channel channel = Channel::MetaVelt;
    float answerDelaySeconds = 1.0f;
    bool availableByDefault = true;

    void SetAvailable(const std::string& placement, bool available) { available_[placement] = available; }
    bool IsAvailable(const std::string& placement) const;
    // The next show is answered with this text instead of its mode's (on the same channel, after
    // the same delay).
    void SetNextAnswer(std::string text) { nextAnswer_ = std::move(text); }
    // Sends `text` on `to` now: it arrives at the start of the next frame.
    static void Send(Channel to, const std::string& text);

    // Every call received, as "SdkHasVideo(placement)" / "SdkShowVideo(placement)".
    const std::vector<std::string>& calls() const { return calls_; }

    std::string CallWithResult(const std::string& method, const std::vector<std::string>& args) override;
    void Call(const std::string& method, const std::vector<std::string>& args) override;
    // Sends the answers that are due; the installed host runs it at the start of every frame.
    void SendDue();

private:
    struct Pending {
        double due;
        Channel channel;
        std::string text;
    };
    std::map<std::string, bool> available_;
    std::optional<std::string> nextAnswer_;
    std::vector<Pending> pending_;
    std::vector<std::string> calls_;
};

// Makes a desktop host in `mode`, installs it as the current host activity and hooks it into the
// running engine's frames. The engine keeps it until it shuts down or another host is installed.
std::shared_ptr<DesktopAdHost> InstallDesktopAdHost(DesktopAdHost::Mode mode);

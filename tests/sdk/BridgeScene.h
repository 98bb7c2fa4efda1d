#pragma once
// A small world for the advertising bridge: the bridge object as the start scene makes it, the
// second answer channel's object, the desktop host, and panels that ask for videos.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "sdk/MyMetaVelt.h"
#include "sdk/TavoAndroidSdkParam.h"
#include "sdk/TavoSdkGameObj.h"
#include "sdk/desktop/DesktopAdHost.h"
#include "tests/support/Harness.h"

namespace sdktest {

// A panel that asks for a video and notes each answer with the frame it came in.
class Panel : public engine::Component {
public:
    std::vector<bool> answers;
    std::vector<int64_t> answeredInFrame;
    void OnVideo(bool completed) {
        answers.push_back(completed);
        answeredInFrame.push_back(engine::Time::frameCount());
    }
};

using Channel = DesktopAdHost::Channel;

struct BridgeScene {
    explicit BridgeScene(DesktopAdHost::Mode mode = DesktopAdHost::Mode::None, bool withHost = true) {
        engine::GameObject::Create("SdkBridge")->AddComponent<MyMetaVelt>();
        engine::GameObject::Create("TavoSdkGameObj")->AddComponent<TavoSdkGameObj>();
        if (withHost) host = InstallDesktopAdHost(mode);
        h.Step();
    }
    Panel* NewPanel() { return engine::GameObject::Create("Panel")->AddComponent<Panel>(); }
    void Request(Panel* panel, VTYPE type = VTYPE::VIDEO, const std::string& placement = TavoAndroidSdkParam::AD_SALESMAN) {
        MyMetaVelt::Instance->ShowVideo(type, VideoWatchedCallBack(panel, &Panel::OnVideo), placement);
    }
    // Sends an answer as the Android side would and runs the frame that delivers it.
    void Answer(Channel channel, const std::string& text) {
        DesktopAdHost::Send(channel, text);
        h.Step();
    }

    Harness h;
    std::shared_ptr<DesktopAdHost> host;
};

}  // namespace sdktest

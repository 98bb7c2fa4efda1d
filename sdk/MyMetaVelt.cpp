/*
 * Runs advert requests from ShowVideo to their answer, with a single slot for the waiting
 * callback. ShowVideo fills the slot, asks whether an advert is ready and sends the show command;
 * the SDK's answer later empties the slot in Deal2MetaCallback. Requests that cannot be shown are
 * answered through a posted message instead. Awake and OnDestroy maintain the shared Instance.
 */
#include "sdk/MyMetaVelt.h"

#include "engine/Analytics.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
// The analytics token of a video asked to be shown.
constexpr const char* kVideoShownToken = "wrmqnd";

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// What a request of one kind asks: the has-code, the show-code, the log's kind name.
struct Kind {
    int hasCode;
    int showCode;
    const char* name;
    // Whether ShowVideo sends the analytics event. It goes out before availability is checked, so
    // requests that end up showing nothing count too.
    bool reported;
    // Whether the caller's placement is passed on; otherwise the commands carry an empty text.
    bool keepsPlacement;
};

bool KindOf(VTYPE type, Kind& out) {
    switch (type) {
        case VTYPE::VIDEO: out = {MetaVelt::TAVO_HAS_VIDEO, MetaVelt::TAVO_SHOW_VIDEO, "Video", true, true}; return true;
        case VTYPE::INTERSTITIAL:
            out = {MetaVelt::TAVO_HAS_INTERSTITIAL, MetaVelt::TAVO_SHOW_INTERSTITIAL, "Interstitial", true, false};
            return true;
        case VTYPE::BANNER: out = {MetaVelt::TAVO_HAS_BANNER, MetaVelt::TAVO_SHOW_BANNER, "Banner", false, false}; return true;
    }
    // A value outside the enumerators leaves `out` unset, so callers must test the result before
    // reading it.
    return false;
}
}  // namespace

void MyMetaVelt::Awake() {
    MetaVelt::Awake();
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    gameObject()->name = "MetaVelt";
}

void MyMetaVelt::OnDestroy() {
    // The duplicate that Awake destroys also comes through here, and must not clear the reference
    // to the surviving object.
    if (Instance.get() == this) Instance.reset();
}

bool MyMetaVelt::CheckHasVideo(VTYPE type) {
    Kind kind;
    if (!KindOf(type, kind)) return false;
    // The comparison is exact: an empty answer, as for a command that is not served, counts as no.
    const bool has = invokeMeta(kind.hasCode, "") == "true";
    engine::Debug::Log(std::string("Velt检查视频 Type = ") + kind.name + ", has = " + TrueFalse(has));
    return has;
}

void MyMetaVelt::ShowVideo(VTYPE type, VideoWatchedCallBack callback, const std::string& param) {
    if (videoWatchedCallback) AnswerNotCompletedLater(std::move(videoWatchedCallback), "replaced by a newer request");
    // Stored before any command is sent, so the callback is already in place when the answer
    // comes.
    videoWatchedCallback = std::move(callback);

    Kind kind;
    if (!KindOf(type, kind)) {
        AnswerNotCompletedLater(std::move(videoWatchedCallback), "no such advert kind");
        // A moved-from callback is not certain to test as empty, and one left behind would look
        // like a waiting request to the next ShowVideo.
        videoWatchedCallback = {};
        return;
    }
    if (kind.reported) engine::Analytics::TrackEvent(kVideoShownToken);
    const std::string placement = kind.keepsPlacement ? param : std::string();
    const bool has = invokeMeta(kind.hasCode, placement) == "true";
    engine::Debug::Log(std::string("Velt展示视频 Type = ") + kind.name + ", has = " + TrueFalse(has) +
                       ", callback=" + (videoWatchedCallback ? "VideoWatchedCallBack" : ""));
    if (has) {
        // The callback stays in its slot from here until Deal2MetaCallback takes it out.
        invokeMeta(kind.showCode, placement);
        return;
    }
    // Nothing is shown, so no answer will come.
    AnswerNotCompletedLater(std::move(videoWatchedCallback), "no video");
    videoWatchedCallback = {};
}

void MyMetaVelt::AnswerNotCompletedLater(VideoWatchedCallBack callback, const char* why) {
    if (!callback) return;
    engine::Debug::Log(std::string("Velt: request answered not completed (") + why + ")");
    // Posting lets ShowVideo return before the callback runs; the message owns the callback, so a
    // newer request can use the slot meanwhile.
    engine::Engine::Current().PostHostMessage([callback = std::move(callback)] { callback(false); });
}

void MyMetaVelt::Deal2MetaCallback(int code, const std::string& flag) {
    engine::Debug::Log("from sdk velt输出 ： type = " + std::to_string(code) + ", msg = " + flag);
    if (code != TAVO_SHOW_INTERSTITIAL && code != TAVO_SHOW_VIDEO) return;
    // Any other flag text is ignored and leaves the waiting callback in its slot.
    if (flag != "true" && flag != "false") return;
    const bool completed = flag == "true";
    const bool video = code == TAVO_SHOW_VIDEO;
    engine::Debug::Log(video ? (completed ? "激励视频播放完毕" : "激励视频没有播放完毕")
                             : (completed ? "插屏视频播放完毕" : "插屏视频没有播放完毕"));
    // Taken out before the call: a request made from inside the callback is the next one waiting.
    VideoWatchedCallBack callback = std::move(videoWatchedCallback);
    videoWatchedCallback = {};
    callback(completed);
}

void MyMetaVelt::Deal2MetaCallbackAndroid(int code, const std::string& flag) {
    // Both answer channels end in the same handler and share the one waiting callback.
    Deal2MetaCallback(code, flag);
    engine::Debug::Log("from sdk,Deal2MetaCallbackAndroid");
}

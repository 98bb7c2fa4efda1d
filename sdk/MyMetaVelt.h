#pragma once
// The advertising bridge the boost panels talk to: asks the Android side whether a video is
// ready and to show one under a placement, and hands the answer, once, to the one callback
// waiting for it.
//
// It lives on one object of the start scene that survives scene loads and is renamed "MetaVelt",
// the name the Android side answers to; a second one (the start scene loaded again) destroys
// itself. Every request is answered exactly once, and never inside the call that made it: a
// request that finds no video, and one that a newer request replaces before its answer came, are
// answered "not completed" at the start of the next frame. A callback whose panel is gone by then
// is skipped.
#include "engine/Object.h"
#include "sdk/MetaVelt.h"
#include "sdk/VTYPE.h"
#include "sdk/VideoWatchedCallBack.h"

class MyMetaVelt : public MetaVelt {
public:
    static inline engine::Ref<MyMetaVelt> Instance;

    // The one request waiting for its answer (empty: none).
    VideoWatchedCallBack videoWatchedCallback;

    // Whether an advert of `type` can be shown now (only videos ever can).
    bool CheckHasVideo(VTYPE type);
    // Shows an advert of `type` under placement `param` (TavoAndroidSdkParam) and answers
    // `callback` when it ends.
    void ShowVideo(VTYPE type, VideoWatchedCallBack callback, const std::string& param);

    // The "TavoSdkGameObj" channel's answers come here.
    void Deal2MetaCallbackAndroid(int code, const std::string& flag);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Deal2MetaCallback(int code, const std::string& flag) override;

private:
    // Answers `callback` "not completed" at the start of the next frame; `why` goes to the log.
    static void AnswerNotCompletedLater(VideoWatchedCallBack callback, const char* why);
};

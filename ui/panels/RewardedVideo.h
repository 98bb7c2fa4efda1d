#pragma once
// The rewarded-video offer every boost panel makes: ask whether a video is ready and, when one
// is, show it under the panel's placement and hand the answer to the panel. A video watched to
// the end is broadcast as AdsWatched, once, before the panel hears of it, so that the "watch
// ads" tasks count completed videos and nothing else; an unfinished or missing video never is.
#include <string>

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "engine/Object.h"
#include "sdk/MyMetaVelt.h"
#include "sdk/VideoWatchedCallBack.h"

class RewardedVideo {
public:
    // Whether a video can be shown now; false without the bridge.
    static bool HasVideo();
    // Shows a video under `placement` (TavoAndroidSdkParam). `answer` runs once with whether it
    // was watched to the end, unless `panel` is gone by then.
    template <class T>
    static void Show(T* panel, void (T::*answer)(bool), const std::string& placement) {
        MyMetaVelt* bridge = MyMetaVelt::Instance.get();
        if (!bridge) return;
        engine::Ref<T> asker(panel);
        // Held by the bridge, which outlives every panel: a completed video counts even when
        // the panel that asked has closed meanwhile.
        bridge->ShowVideo(VTYPE::VIDEO, VideoWatchedCallBack(bridge, [asker, answer](bool completed) {
                              if (completed) CountWatched();
                              if (T* p = asker.get()) (p->*answer)(completed);
                          }),
                          placement);
    }
    // "Tavo初始化结果：" and the bridge's answer to TAVO_GET_IS_INITIALIZED, to the debug log.
    static void LogInitialized();

private:
    static void CountWatched();
};

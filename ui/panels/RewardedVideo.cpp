/*
 * Asks the ad bridge about readiness and initialization, and sends the AdsWatched broadcast that
 * Show triggers for a completed video.
 */
#include "ui/panels/RewardedVideo.h"

#include "engine/Debug.h"

bool RewardedVideo::HasVideo() {
    MyMetaVelt* bridge = MyMetaVelt::Instance.get();
    return bridge && bridge->CheckHasVideo(VTYPE::VIDEO);
}

void RewardedVideo::LogInitialized() {
    engine::Debug::Log("Tavo初始化结果：" + MetaVelt::invokeMeta(MetaVelt::TAVO_GET_IS_INITIALIZED, ""));
}

void RewardedVideo::CountWatched() { EventCenter::Broadcast(EventDefine::AdsWatched); }

/*
 * Registers two handlers under their message names and passes a rewarded answer, once parsed, to
 * MyMetaVelt.
 */
#include "sdk/TavoSdkGameObj.h"

#include "engine/Debug.h"
#include "engine/HostBridge.h"
#include "sdk/MyMetaVelt.h"
#include "sdk/SdkAnswer.h"

void TavoSdkGameObj::Awake() {
    engine::HostBridge::RegisterHandler<TavoSdkGameObj, &TavoSdkGameObj::ShowRewarded>("ShowRewarded");
    engine::HostBridge::RegisterHandler<TavoSdkGameObj, &TavoSdkGameObj::ShowQuitAdve>("ShowQuitAdve");
}

void TavoSdkGameObj::ShowRewarded(const std::string& msg) {
    engine::Debug::Log("from sdk,str=" + msg);
    // Parsed before the bridge is touched, so a text that throws here changes nothing there.
    SdkAnswer answer = ParseRewardedAnswer(msg);
    MyMetaVelt::Instance->Deal2MetaCallbackAndroid(answer.code, answer.flag);
}

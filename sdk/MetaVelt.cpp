/*
 * Passes advert commands to the Android side and turns its text answers into a code and flag for
 * Deal2MetaCallback. Awake must run first, as it registers the handler that receives them.
 */
#include "sdk/MetaVelt.h"

#include "engine/Debug.h"
#include "engine/HostBridge.h"
#include "sdk/SdkAnswer.h"
#include "sdk/SdkUtil.h"

static_assert(MetaVelt::TAVO_SHOW_VIDEO == 2 * 0x100000 + 2 && MetaVelt::TAVO_SHOW_INTERSTITIAL == 0x100000 + 9);

std::string MetaVelt::invokeMeta(int type, const std::string& msg) {
    auto* sdk = tavosdk::android::SdkUtil::getInstance();
    switch (type) {
        case TAVO_SHOW_VIDEO:
            sdk->CallMethodNoReturn("SdkShowVideo", {msg});
            engine::Debug::Log("TAVO_SHOW_VIDEO = " + msg);
            return "";
        case TAVO_HAS_VIDEO: {
            std::string ret = sdk->CallMethodHasReturn("SdkHasVideo", {msg});
            engine::Debug::Log("invokeNative done! ret : " + ret + "+" + msg);
            return ret;
        }
        default:
            // An unserved has-code thus yields the empty text, which MyMetaVelt reads as "not
            // available".
            engine::Debug::LogError("invokeMeta type = " + std::to_string(type));
            return "";
    }
}

void MetaVelt::Awake() {
    engine::HostBridge::RegisterHandler<MetaVelt, &MetaVelt::invokeMetaCallback>("invokeMetaCallback");
}

void MetaVelt::invokeMetaCallback(const std::string& msg) {
    engine::Debug::Log("velt输出 ： mmmmmmmsg = " + msg);
    // Parsing comes first, so a malformed answer throws before Deal2MetaCallback is reached.
    SdkAnswer answer = ParseMetaAnswer(msg);
    Deal2MetaCallback(answer.code, answer.flag);
}

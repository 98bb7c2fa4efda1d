#pragma once
// Base of the advertising bridge's scene component: the command codes of the SDK, the one door
// to the Android side (`invokeMeta`) and the first answer channel. Each code is its group's
// number times 0x100000 plus its index in the group. Only TAVO_HAS_VIDEO and TAVO_SHOW_VIDEO
// reach the Android side; TAVO_SHOW_VIDEO and TAVO_SHOW_INTERSTITIAL are also the codes of the
// answers.
#include <string>

#include "engine/Component.h"

class MetaVelt : public engine::Component {
public:
    // Initialisation.
    static constexpr int TAVO_INIT_PLUGIN = 1118481;
    static constexpr int TAVO_SET_PRIVACY = 1118482;
    static constexpr int TAVO_INIT_WITHOUTGDPR = 1118484;
    static constexpr int TAVO_GET_IS_INITIALIZED = 1118485;
    static constexpr int TAVO_LOAD_ADS = 1118486;
    // Banner.
    static constexpr int TAVO_SHOW_BANNER = 1;
    static constexpr int TAVO_HIDE_BANNER = 2;
    static constexpr int TAVO_SET_BANNER_POSITION = 3;
    static constexpr int TAVO_GET_IS_BANNER_SHOW = 4;
    static constexpr int TAVO_HAS_BANNER = 5;
    static constexpr int TAVO_RESET_FACEBOOK_BANNER = 6;
    // Interstitial.
    static constexpr int TAVO_GET_IS_INTERSTITIAL_SHOW = 1048577;
    static constexpr int TAVO_HAS_INTERSTITIAL = 1048584;
    static constexpr int TAVO_SHOW_INTERSTITIAL = 1048585;
    // Video.
    static constexpr int TAVO_HAS_VIDEO = 2097153;
    static constexpr int TAVO_SHOW_VIDEO = 2097154;
    static constexpr int TAVO_GET_IS_VIDEO_SHOW = 2097156;
    // Native adverts.
    static constexpr int TAVO_HAS_NATIVE = 3145729;
    static constexpr int TAVO_SHOW_NATIVE = 3145730;
    static constexpr int TAVO_HIDE_NATIVE = 3145731;
    static constexpr int TAVO_SET_NATIVE_BG_ENABLE = 3145734;
    static constexpr int TAVO_NATIVE_CLICK = 3145736;
    static constexpr int TAVO_SET_SCALE_ENABLE = 3145737;
    // Icons.
    static constexpr int TAVO_SET_ICON = 4194305;
    static constexpr int TAVO_HAS_ICON = 4194306;
    static constexpr int TAVO_SHOW_ICON = 4194307;
    static constexpr int TAVO_HIDE_ICON = 4194308;
    static constexpr int TAVO_ICON_CLICK = 4194309;
    static constexpr int TAVO_SET_ICON_SCALE_ENABLE = 4194310;
    // Statistics.
    static constexpr int TAVO_SET_UMENG = 8388609;
    static constexpr int TAVO_VN_UMENG_COUNTEVENT = 8388611;
    static constexpr int TAVO_VN_UMENG_LEVELSTART = 8388612;
    static constexpr int TAVO_VN_UMENG_LEVELEND = 8388613;
    static constexpr int TAVO_VN_UMENG_LEVELFAIL = 8388614;
    static constexpr int TAVO_SET_FACEBOOK_TRACK_APPID = 9437185;
    // Attribution.
    static constexpr int TAVO_SET_ATTRIBUTION_APPTOKEN = 10485761;
    static constexpr int TAVO_INIT_APPSFLYER = 10485762;
    static constexpr int TAVO_ENABLE_ACTIVE_TIME = 10485763;
    // Control.
    static constexpr int TAVO_GET_CHECK_CTRL = 11534337;
    static constexpr int TAVO_SET_LEVEL = 11534338;
    static constexpr int TAVO_GET_ONLINE_PARAM = 11534339;
    static constexpr int TAVO_SET_AUTO_ROTATE_ENABLE = 11534340;
    static constexpr int TAVO_SET_POSITION_OF_L_P = 11534341;
    static constexpr int TAVO_GET_AREA_CODE = 11534343;
    static constexpr int TAVO_SET_GA_ENABLE = 11534345;
    static constexpr int TAVO_INIT_SILENCE_PUSH = 11534346;
    static constexpr int TAVO_SEND_EMAIL = 11534347;
    static constexpr int TAVO_CLEAR_DEBUG_HELPER = 12582917;
    // Other.
    static constexpr int TAVO_RATE = 13631491;
    static constexpr int TAVO_CAN_SHARE_TO = 13631492;
    static constexpr int TAVO_SHARE_TO = 13631493;
    static constexpr int TAVO_TRACK_WITH_TOKEN = 13631495;
    static constexpr int TAVO_GET_GDPR_INFO = 13631497;
    static constexpr int TAVO_IS_CHILD_FACEBOOK = 13631499;
    static constexpr int TAVO_IS_GET_APP_INSTALL_TIME = 13631500;
    static constexpr int TAVO_IS_GET_APP_USE_TIME = 13631501;
    static constexpr int TAVO_SHOW_GDPR = 13631503;
    static constexpr int TAVO_GET_IDFA = 14680065;
    static constexpr int TAVO_GET_NETWORK_TYPE = 14680066;
    static constexpr int TAVO_FORCE_TO_CLOSE_AD = 14680067;
    static constexpr int TAVO_SET_SESSION_IDLE_LIMIT = 15728641;
    static constexpr int TAVO_GET_TIME = 15728642;

    // Sends `msg` with command `type` to the Android side; its answer, or the empty text for a
    // command without one (and for every command it does not serve, logged as an error).
    static std::string invokeMeta(int type, const std::string& msg);

    // Answers on the "MetaVelt" channel (method "invokeMetaCallback"): "code,flag", the flag
    // being everything after the first comma. A malformed answer escapes as SdkAnswerError.
    void invokeMetaCallback(const std::string& msg);

    void Awake() override;

protected:
    // An answer's code and flag, from either channel.
    virtual void Deal2MetaCallback(int code, const std::string& flag) = 0;
};

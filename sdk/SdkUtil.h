#pragma once
// The calls on the Android side: methods of the host activity, which is read anew for every call.
// Without a host activity nothing is called: the call is logged and answers the empty text.
#include <string>
#include <vector>

#include "core/BaseMgr.h"

namespace tavosdk::android {

class SdkUtil : public BaseMgr<SdkUtil> {
public:
    SdkUtil() = default;

    std::string CallMethodHasReturn(const std::string& method, const std::vector<std::string>& args = {});
    void CallMethodNoReturn(const std::string& method, const std::vector<std::string>& args = {});
    void Dispose() {}
};

}  // namespace tavosdk::android

#pragma once
// The Android side's answers: one text, the answer's code in decimal, a comma and a flag.
// Pure functions over the text (no engine, no state), so they can be fed anything.
#include <stdexcept>
#include <string>
#include <string_view>

// A malformed answer; the handler that met it ends with it and the engine logs it.
class SdkAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SdkAnswer {
    int code = 0;
    std::string flag;
};

// A 32-bit decimal integer, with an optional sign and white space around it.
int ParseAnswerCode(std::string_view text);
// "MetaVelt" channel: the code before the first comma, the flag everything after it.
SdkAnswer ParseMetaAnswer(std::string_view msg);
// "TavoSdkGameObj" channel: fields split at every comma, the code the first, the flag the second.
SdkAnswer ParseRewardedAnswer(std::string_view msg);

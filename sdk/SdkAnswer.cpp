/*
 * Turns an answer text into a code and a flag, throwing SdkAnswerError where the text does not
 * fit. Both answer parsers cut at the first comma and leave the left part to ParseAnswerCode,
 * which checks sign, digits and range; they differ in how much of the rest becomes the flag.
 */
#include "sdk/SdkAnswer.h"

#include <cstdint>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
}  // namespace

int ParseAnswerCode(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) throw SdkAnswerError("answer code is not a decimal integer: " + Quoted(text));
    // Gathered as a negative number: the 32-bit range reaches one further below zero.
    int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw SdkAnswerError("answer code is not a decimal integer: " + Quoted(text));
        value = value * 10 - (c - '0');
        // Tested after every digit, so value stays far inside 64 bits however long the text is.
        // "-12" goes 0, -1, -12.
        if (value < INT32_MIN) throw SdkAnswerError("answer code out of range: " + Quoted(text));
    }
    if (!negative) {
        // 2147483648 does not fit a positive int, while the same digits after a minus are
        // accepted.
        if (value == INT32_MIN) throw SdkAnswerError("answer code out of range: " + Quoted(text));
        value = -value;
    }
    return static_cast<int>(value);
}

SdkAnswer ParseMetaAnswer(std::string_view msg) {
    const size_t comma = msg.find(',');
    if (comma == std::string_view::npos) throw SdkAnswerError("answer without a comma: " + Quoted(msg));
    return {ParseAnswerCode(msg.substr(0, comma)), std::string(msg.substr(comma + 1))};
}

SdkAnswer ParseRewardedAnswer(std::string_view msg) {
    const size_t first = msg.find(',');
    // Without a comma, first is npos and substr takes the whole text, so "abc" is reported as a
    // bad code and "5" as lacking a field.
    const std::string_view codeField = msg.substr(0, first);
    const int code = ParseAnswerCode(codeField);
    if (first == std::string_view::npos) throw SdkAnswerError("answer without a second field: " + Quoted(msg));
    std::string_view rest = msg.substr(first + 1);
    return {code, std::string(rest.substr(0, rest.find(',')))};
}

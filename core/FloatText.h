#pragma once
// The default text of a number as the game prints times and rates: the shortest decimal form
// that reads back as the same value (11.4f prints "11.4", 3.0f prints "3"), with an exponent
// written "E+07" / "E-05" for very large or small values.
#include <charconv>
#include <string>

namespace float_text_detail {
template <class T>
std::string Shortest(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    std::string text(buf, end);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    // "1e+07" -> "1E+07", "1.5e-05" -> "1.5E-05": sign always, at least two exponent digits.
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.erase(0, 1);
    }
    if (exponent.size() < 2) exponent.insert(0, 2 - exponent.size(), '0');
    return mantissa + "E" + sign + exponent;
}
}  // namespace float_text_detail

inline std::string FloatText(float value) {
    if (value != value) return "NaN";
    if (value == 1.0f / 0.0f) return "Infinity";
    if (value == -1.0f / 0.0f) return "-Infinity";
    // Large whole values print in full up to the float's seven significant digits, as the
    // game's text does, and switch to the exponent beyond.
    if (value >= 1e7f || value <= -1e7f || (value != 0.0f && value < 1e-5f && value > -1e-5f))
        return float_text_detail::Shortest(value);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
    return std::string(buf, end);
}

inline std::string DoubleText(double value) {
    if (value != value) return "NaN";
    if (value >= 1e15 || value <= -1e15 || (value != 0.0 && value < 1e-5 && value > -1e-5))
        return float_text_detail::Shortest(value);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
    return std::string(buf, end);
}

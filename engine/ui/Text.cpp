/*
 * Strips rich-text tags from a label and estimates its size from what is left. Both estimates
 * start from PlainText(), so stripped markup adds nothing to them, and lines are split at newlines
 * alone, without regard to wrapping.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace engine {
namespace {
bool IsTagName(std::string_view base) {
    static const char* tags[] = {"b", "i", "color", "size", "material", "quad"};
    // "/color" and "color=#fffffd" both come down to "color"; the match is case-sensitive.
    if (!base.empty() && base[0] == '/') base.remove_prefix(1);
    base = base.substr(0, base.find('='));
    for (const char* t : tags)
        if (base == t) return true;
    return false;
}

// Characters of a UTF-8 string (continuation bytes do not count).
size_t CodePoints(const std::string& s, size_t from, size_t to) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx add nothing, so a two-byte character counts as one.
    for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

std::string Text::StripRichText(const std::string& s) {
    std::string out;
    StripRichText(s, out);
    return out;
}

void Text::StripRichText(const std::string& s, std::string& out) {
    // `out` must not be `s` itself, since this would empty the input.
    out.clear();
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            // In "<3 <b>" the span "3 <b" is no tag, so the first "<" is kept as text and "<b>" is
            // still found later.
            if (close != std::string::npos && IsTagName(std::string_view(s).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += s[i++];
    }
}

std::string Text::PlainText() const { return supportRichText ? StripRichText(text) : text; }

float Text::preferredWidth() {
    std::string plain = PlainText();
    size_t widest = 0, start = 0;
    while (start <= plain.size()) {
        size_t nl = plain.find('\n', start);
        size_t end = nl == std::string::npos ? plain.size() : nl;
        widest = std::max(widest, CodePoints(plain, start, end));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // With lines "ab" and "cde" at font size 14, the widest is 3, giving 3 x 14 x 0.5 = 21.
    return static_cast<float>(widest) * static_cast<float>(fontSize) * 0.5f;
}

float Text::preferredHeight() {
    std::string plain = PlainText();
    size_t lines = 1 + static_cast<size_t>(std::count(plain.begin(), plain.end(), '\n'));
    return static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace engine

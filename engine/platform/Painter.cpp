#include "engine/platform/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine::platform {
namespace {
constexpr float kPi = 3.14159265f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(glm::vec4 c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// SDL_ttf counts its users: the first painter starts it, the last one stops it.
int ttfUsers = 0;
}  // namespace

std::string Painter::FindFont() {
    if (const char* f = std::getenv("WARDEN_FONT"); f && *f) return f;
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",  // Latin only: Chinese shows as boxes
    };
    std::error_code ec;
    for (const char* c : kCandidates)
        if (std::filesystem::exists(c, ec)) return c;
    return {};
}

Painter::Painter(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot draw on a picture: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (ttfUsers++ == 0 && TTF_Init() != 0) SDL_Log("text: %s", TTF_GetError());
    fontPath_ = FindFont();
}

Painter::~Painter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (--ttfUsers == 0) TTF_Quit();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

const unsigned char* Painter::pixels() const {
    SDL_RenderFlush(renderer_);
    return static_cast<const unsigned char*>(surface_->pixels);
}

int Painter::pitch() const { return surface_->pitch; }

glm::vec4 Painter::PixelAt(int x, int y) const {
    const int row = height_ - 1 - y;
    if (x < 0 || x >= width_ || row < 0 || row >= height_) return glm::vec4(0.0f);
    const unsigned char* p = pixels() + row * pitch() + x * 4;
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Painter::Clear(glm::vec4 background) {
    SetClip(nullptr);
    const SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::SetClip(const glm::vec4* r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(r->x)), x1 = static_cast<int>(std::ceil(r->x + r->z));
    const int top = static_cast<int>(std::floor(FlipY(r->y + r->w))), bottom = static_cast<int>(std::ceil(FlipY(r->y)));
    const SDL_Rect clip{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Painter::FillTriangles(const std::vector<glm::vec2>& points, const std::vector<glm::vec4>& colours,
                            const std::vector<int>& indices) {
    if (points.empty() || indices.size() < 3) return;
    std::vector<SDL_Vertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        v[i].position = {points[i].x, FlipY(points[i].y)};
        v[i].color = ToSdl(colours[std::min(i, colours.size() - 1)]);
        v[i].tex_coord = {0.0f, 0.0f};
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
}

void Painter::FillPolygon(const std::vector<glm::vec2>& corners, glm::vec4 colour) {
    if (corners.size() < 3) return;
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    FillTriangles(corners, {colour}, idx);
}

void Painter::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
    FillPolygon({min, {min.x, max.y}, max, {max.x, min.y}}, colour);
}

void Painter::OutlinePolygon(const std::vector<glm::vec2>& corners, glm::vec4 colour) {
    if (corners.size() < 2) return;
    const SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    std::vector<SDL_FPoint> p;
    for (glm::vec2 q : corners) p.push_back({q.x, FlipY(q.y)});
    p.push_back(p.front());
    SDL_RenderDrawLinesF(renderer_, p.data(), static_cast<int>(p.size()));
}

void Painter::FillDisc(glm::vec2 centre, float radius, glm::vec4 colour) { FillPie(centre, radius, 1.0f, colour); }

void Painter::FillPie(glm::vec2 centre, float radius, float fraction, glm::vec4 colour) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0.0f || radius <= 0.0f) return;
    const int steps = std::max(3, static_cast<int>(std::ceil(32.0f * fraction)));
    std::vector<glm::vec2> p{centre};
    std::vector<int> idx;
    for (int i = 0; i <= steps; ++i) {
        const float a = 2.0f * kPi * fraction * static_cast<float>(i) / static_cast<float>(steps);
        p.push_back(centre + radius * glm::vec2(std::sin(a), std::cos(a)));
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    FillTriangles(p, {colour}, idx);
}

TTF_Font* Painter::FontOfSize(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f && !fontPath_.empty()) {
        SDL_Log("text: cannot open %s: %s", fontPath_.c_str(), TTF_GetError());
        fontPath_.clear();
    }
    fonts_[pixelSize] = f;
    return f;
}

Painter::CachedText* Painter::TextTexture(const std::string& utf8, int size, int wrap, glm::vec4 colour, int align) {
    const SDL_Color c = ToSdl(colour);
    const TextKey key{utf8, size, wrap, (Uint32(c.r) << 24) | (Uint32(c.g) << 16) | (Uint32(c.b) << 8) | c.a, align};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* font = FontOfSize(size);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), c, static_cast<Uint32>(std::max(wrap, 0)));
    if (!s) return nullptr;
    CachedText t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.w = s->w;
    t.h = s->h;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(key, t).first->second;
}

glm::vec2 Painter::MeasureText(const std::string& utf8, float pixelSize, float wrapWidth) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    CachedText* t = utf8.empty() ? nullptr : TextTexture(utf8, size, static_cast<int>(wrapWidth), glm::vec4(1.0f), -1);
    return t ? glm::vec2(t->w, t->h) : glm::vec2(0.0f);
}

void Painter::DrawText(const std::string& utf8, glm::vec2 min, glm::vec2 max, float pixelSize, glm::vec4 colour,
                       TextPlacement placement) {
    if (utf8.empty() || colour.a <= 0.0f) return;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    const int wrap = placement.wrap ? std::max(1, static_cast<int>(max.x - min.x)) : 0;
    CachedText* t = TextTexture(utf8, size, wrap, colour, placement.horizontal);
    if (!t) return;
    const float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    const float x = placement.horizontal < 0 ? min.x : placement.horizontal > 0 ? max.x - w : (min.x + max.x - w) * 0.5f;
    const float top = placement.vertical > 0 ? max.y : placement.vertical < 0 ? min.y + h : (min.y + max.y + h) * 0.5f;
    const SDL_FRect dst{x, FlipY(top), w, h};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

void Painter::EndFrame() {
    SDL_RenderFlush(renderer_);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        }
    }
}

}  // namespace engine::platform

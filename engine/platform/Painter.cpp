/*
 * Draws each frame into one in-memory RGBA surface by two routes. Flat shapes end in FillConvex
 * and BlendRow, which write the bytes themselves, while text, outlines and shaded triangles wait
 * in SDL's queue. The queued_ flag joins the routes: queueing sets it, and direct writes and pixel
 * reads call Flush first, so shapes land in the order they were asked for. A frame runs from Clear
 * through the drawing calls to EndFrame, which also prunes the text cache. Points come in with y
 * upward and are turned over by FlipY on their way to the rows.
 */
#include "engine/platform/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// A path from the variable is returned unchecked, so a bad one only shows when FontOfSize tries to
// open it. An empty variable counts as unset.
std::string Painter::FindFont() {
    if (const char* f = std::getenv("WARDEN_FONT"); f && *f) return f;
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",  // Latin only: Chinese shows as boxes
    };
    // With an error code, exists() reports a path it cannot look at as absent instead of throwing.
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
        // The destructor does not run when a constructor throws, so the surface has to be freed
        // here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot draw on a picture: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clip_ = {0, 0, width_, height_};
    // The count goes up even when starting fails, to match the decrement in the destructor. The
    // failure is only logged, since shapes need no font.
    if (ttfUsers++ == 0 && TTF_Init() != 0) SDL_Log("text: %s", TTF_GetError());
    fontPath_ = FindFont();
}

// The order matters: textures go before their renderer, fonts before TTF_Quit, and the renderer
// before the surface it draws on. A null in fonts_ marks a size that could not be opened.
Painter::~Painter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (--ttfUsers == 0) TTF_Quit();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// The pointer is to the live surface, not a copy: later drawing changes what it shows, and it dies
// with the painter.
const unsigned char* Painter::pixels() const {
    Flush();
    return static_cast<const unsigned char*>(surface_->pixels);
}

int Painter::pitch() const { return surface_->pitch; }

glm::vec4 Painter::PixelAt(int x, int y) const {
    // The lowest screen row is stored last: in a picture 100 high, y = 0 reads row 99.
    const int row = height_ - 1 - y;
    if (x < 0 || x >= width_ || row < 0 || row >= height_) return glm::vec4(0.0f);
    const unsigned char* p = pixels() + row * pitch() + x * 4;
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Painter::Flush() const {
    if (!queued_) return;
    SDL_RenderFlush(renderer_);
    queued_ = false;
}

void Painter::Clear(glm::vec4 background) {
    SetClip(nullptr);
    // Drawing still queued would otherwise come out later, on top of the new background.
    Flush();
    const SDL_Color c = ToSdl(background);
    // This overwrites instead of blending, so a translucent background keeps its own alpha in the
    // picture.
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
}

void Painter::SetClip(const glm::vec4* r) {
    // Rows counted from the top, as the picture is stored.
    if (!r) {
        clip_ = {0, 0, width_, height_};
    } else {
        // Edges round outwards, so a partly covered pixel stays drawable: x = 10.4 with width 20
        // gives columns 10 to 30, as x1 = 31 is excluded.
        const int x0 = static_cast<int>(std::floor(r->x)), x1 = static_cast<int>(std::ceil(r->x + r->z));
        const int top = static_cast<int>(std::floor(FlipY(r->y + r->w))), bottom = static_cast<int>(std::ceil(FlipY(r->y)));
        clip_ = {std::max(x0, 0), std::max(top, 0), std::min(x1, width_), std::min(bottom, height_)};
    }
    // A box wholly off the picture leaves x1 below x0, so the size is held at 0. Both routes need
    // the clip: BlendRow reads clip_, and SDL keeps its own.
    const SDL_Rect sdl{clip_.x0, clip_.top, std::max(clip_.x1 - clip_.x0, 0), std::max(clip_.bottom - clip_.top, 0)};
    SDL_RenderSetClipRect(renderer_, r ? &sdl : nullptr);
}

// One row of pixels, columns [x0, x1), blended as alpha over what is there.
void Painter::BlendRow(int row, int x0, int x1, SDL_Color c) {
    // Nothing is flushed here; the caller must have done so, as FillConvex does.
    if (row < clip_.top || row >= clip_.bottom) return;
    x0 = std::max(x0, clip_.x0);
    x1 = std::min(x1, clip_.x1);
    if (x0 >= x1) return;
    Uint8* p = static_cast<Uint8*>(surface_->pixels) + row * surface_->pitch + x0 * 4;
    Uint8* const end = p + (x1 - x0) * 4;
    if (c.a == 255) {
        // Copying the bytes in memory order keeps R, G, B, A right on a machine of either
        // endianness.
        const Uint8 bytes[4] = {c.r, c.g, c.b, 255};
        Uint32 pixel;
        std::memcpy(&pixel, bytes, 4);
        std::fill_n(reinterpret_cast<Uint32*>(p), x1 - x0, pixel);
        return;
    }
    // The weights a and keep add up to 255. Red 255 at alpha 128 over 100 gives 32640 + 12700 =
    // 45340, which mix turns into 178. Alpha over an opaque pixel comes back as 255, so an opaque
    // picture stays opaque.
    const unsigned a = c.a, keep = 255u - c.a;
    const unsigned r = c.r * a, g = c.g * a, b = c.b * a, al = a * 255u;
    auto mix = [](unsigned v) { return static_cast<Uint8>((v + 128u + ((v + 128u) >> 8)) >> 8); };  // v / 255, rounded
    for (; p < end; p += 4) {
        p[0] = mix(r + p[0] * keep);
        p[1] = mix(g + p[1] * keep);
        p[2] = mix(b + p[2] * keep);
        p[3] = mix(al + p[3] * keep);
    }
}

// A pixel is covered when its centre is inside the shape; the lower and left edges count, the
// upper and right ones do not, so shapes that share an edge never cover a pixel twice.
void Painter::FillConvex(std::span<const glm::vec2> corners, SDL_Color c) {
    // Corners may run either way round, but the shape must be convex: each row is filled from its
    // leftmost to its rightmost crossing, which would bridge any notch.
    if (corners.size() < 3 || c.a == 0) return;
    Flush();
    float top = 1e30f, bottom = -1e30f;
    for (glm::vec2 q : corners) {
        top = std::min(top, FlipY(q.y));
        bottom = std::max(bottom, FlipY(q.y));
    }
    // Taking ceil(edge - 0.5) finds the first row whose centre is at or past the edge: a shape
    // from 2.0 to 5.0 covers rows 2, 3 and 4.
    const int first = std::max(clip_.top, static_cast<int>(std::ceil(top - 0.5f)));
    const int last = std::min(clip_.bottom, static_cast<int>(std::ceil(bottom - 0.5f)));
    for (int row = first; row < last; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const float ya = FlipY(a.y), yb = FlipY(b.y);
            // This also skips level edges, so the division below never meets yb equal to ya.
            if ((y < ya) == (y < yb)) continue;  // the edge does not cross this row
            const float x = a.x + (y - ya) * (b.x - a.x) / (yb - ya);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left < right)
            BlendRow(row, static_cast<int>(std::ceil(left - 0.5f)), static_cast<int>(std::ceil(right - 0.5f)), c);
    }
}

void Painter::FillTriangles(std::span<const glm::vec2> points, std::span<const glm::vec4> colours,
                            std::span<const int> indices) {
    if (points.empty() || colours.empty() || indices.size() < 3) return;
    // Flat meshes take the direct route, where neighbouring triangles do not blend twice along a
    // shared edge.
    const bool oneColour = std::all_of(colours.begin(), colours.end(), [&](glm::vec4 c) { return c == colours[0]; });
    if (oneColour) {
        const SDL_Color c = ToSdl(colours[0]);
        // One or two indices left over at the end are ignored, as they are in the shaded branch: 7
        // indices draw two triangles.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array<glm::vec2, 3> t{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]};
            FillConvex(t, c);
        }
        return;
    }
    // Shaded corners: SDL's rasteriser blends the colours across the triangle.
    vertices_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        vertices_[i].position = {points[i].x, FlipY(points[i].y)};
        // When there are fewer colours than points, the last colour serves for the rest.
        vertices_[i].color = ToSdl(colours[std::min(i, colours.size() - 1)]);
        vertices_[i].tex_coord = {0.0f, 0.0f};
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
    queued_ = true;
}

void Painter::FillPolygon(std::span<const glm::vec2> corners, glm::vec4 colour) { FillConvex(corners, ToSdl(colour)); }

void Painter::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
    // The corners go round the rectangle, not across it. Swapped min and max still fill the same
    // area.
    const std::array<glm::vec2, 4> corners{min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
    FillConvex(corners, ToSdl(colour));
}

void Painter::OutlinePolygon(std::span<const glm::vec2> corners, glm::vec4 colour) {
    if (corners.size() < 2) return;
    const SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    linePoints_.clear();
    for (glm::vec2 q : corners) linePoints_.push_back({q.x, FlipY(q.y)});
    // Repeating the first point closes the outline.
    linePoints_.push_back(linePoints_.front());
    SDL_RenderDrawLinesF(renderer_, linePoints_.data(), static_cast<int>(linePoints_.size()));
    queued_ = true;
}

void Painter::FillDisc(glm::vec2 centre, float radius, glm::vec4 colour) { FillPie(centre, radius, 1.0f, colour); }

void Painter::FillPie(glm::vec2 centre, float radius, float fraction, glm::vec4 colour) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0.0f || radius <= 0.0f) return;
    constexpr int kRound = 32;  // steps of a whole disc
    // A quarter slice gets 8 steps; a sliver of 0.01 would get one and is raised to 3.
    const int steps = std::max(3, static_cast<int>(std::ceil(static_cast<float>(kRound) * fraction)));
    auto rim = [&](int i) {
        const float a = 2.0f * kPi * fraction * static_cast<float>(i) / static_cast<float>(steps);
        // Sine for x and cosine for y start the angle at straight up and turn it clockwise: a
        // quarter turn lies to the right.
        return centre + radius * glm::vec2(std::sin(a), std::cos(a));
    };
    const SDL_Color c = ToSdl(colour);
    if (fraction >= 1.0f) {
        std::array<glm::vec2, kRound> corners;
        // Here steps equals kRound, so rim(32) would only repeat rim(0) and is left out.
        for (int i = 0; i < kRound; ++i) corners[i] = rim(i);
        return FillConvex(corners, c);
    }
    // A slice of more than half a turn is not convex, so it is drawn as a fan of triangles around
    // the centre.
    for (int i = 0; i < steps; ++i) {
        const std::array<glm::vec2, 3> slice{centre, rim(i), rim(i + 1)};
        FillConvex(slice, c);
    }
}

TTF_Font* Painter::FontOfSize(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f && !fontPath_.empty()) {
        SDL_Log("text: cannot open %s: %s", fontPath_.c_str(), TTF_GetError());
        // Clearing the path makes fontMissing() true and stops further attempts and log lines for
        // other sizes. Sizes already opened go on working.
        fontPath_.clear();
    }
    // Failures are stored too, as null.
    fonts_[pixelSize] = f;
    return f;
}

// The pointer leads into texts_ and holds until EndFrame drops the entry. Null means the text
// could not be made; that is not remembered, so the next call tries again.
Painter::CachedText* Painter::TextTexture(std::string_view utf8, int size, int wrap, glm::vec4 colour, int align) {
    const SDL_Color c = ToSdl(colour);
    // Colour is part of the key because it is baked into the texture. Opaque red packs to
    // 0xFF0000FF.
    const uint32_t rgba = (Uint32(c.r) << 24) | (Uint32(c.g) << 16) | (Uint32(c.b) << 8) | c.a;
    if (auto it = texts_.find(TextLookup{utf8, size, wrap, rgba, align}); it != texts_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TextKey key{std::string(utf8), size, wrap, rgba, align};
    TTF_Font* font = FontOfSize(size);
    if (!font) return nullptr;
    // Alignment is a setting of the font, which texts of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), c, static_cast<Uint32>(std::max(wrap, 0)));
    if (!s) return nullptr;
    // A dark shadow under every text, made once with it: placeholder colours are not chosen for
    // the texts on them, and light text stays readable on a light picture.
    const int drop = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) / 18.0f)));
    SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, s->w + drop, s->h + drop, 32, SDL_PIXELFORMAT_RGBA32);
    CachedText t;
    if (both) {
        // The same rendering serves twice: a colour factor of 0 makes it black and 170 of 255
        // makes it about two-thirds as strong. Then both factors are put back and the text goes on
        // top.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(s, 0, 0, 0);
        SDL_SetSurfaceAlphaMod(s, 170);
        SDL_Rect at{drop, drop, s->w, s->h};
        SDL_BlitSurface(s, nullptr, both, &at);
        SDL_SetSurfaceColorMod(s, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(s, 255);
        // The rectangle is set afresh because SDL_BlitSurface writes the clipped area back into
        // it.
        at = {0, 0, s->w, s->h};
        SDL_BlitSurface(s, nullptr, both, &at);
        t.texture = SDL_CreateTextureFromSurface(renderer_, both);
        t.drop = drop;
        SDL_FreeSurface(both);
    }
    // The size leaves the shadow out, so measuring and aligning go by the letters alone.
    t.w = s->w;
    t.h = s->h;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), t).first->second;
}

glm::vec2 Painter::MeasureText(std::string_view utf8, float pixelSize, float wrapWidth) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // Measuring renders the text, in white and aligned left, so it fills a cache entry that a
    // drawing in another colour does not share.
    CachedText* t = utf8.empty() ? nullptr : TextTexture(utf8, size, static_cast<int>(wrapWidth), glm::vec4(1.0f), -1);
    return t ? glm::vec2(t->w, t->h) : glm::vec2(0.0f);
}

void Painter::DrawText(std::string_view utf8, glm::vec2 min, glm::vec2 max, float pixelSize, glm::vec4 colour,
                       TextPlacement placement) {
    if (utf8.empty() || colour.a <= 0.0f) return;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // At least 1, because 0 would turn wrapping off in a very narrow box.
    const int wrap = placement.wrap ? std::max(1, static_cast<int>(max.x - min.x)) : 0;
    CachedText* t = TextTexture(utf8, size, wrap, colour, placement.horizontal);
    if (!t) return;
    const float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    const float x = placement.horizontal < 0 ? min.x : placement.horizontal > 0 ? max.x - w : (min.x + max.x - w) * 0.5f;
    // This is the text's upper edge, with y upward: a text 20 high centred between 0 and 100 has
    // its top at 60 and reaches down to 40.
    const float top = placement.vertical > 0 ? max.y : placement.vertical < 0 ? min.y + h : (min.y + max.y + h) * 0.5f;
    const float drop = static_cast<float>(t->drop);
    // Adding the drop matches the texture's full size, so the copy is not stretched.
    const SDL_FRect dst{x, FlipY(top), w + drop, h + drop};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    queued_ = true;
}

void Painter::EndFrame() {
    // Queued copies still refer to their textures, so they must be drawn before any is destroyed.
    Flush();
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            // Clearing the mark makes the text prove itself again: unless it is drawn or measured
            // before the next call, it goes then.
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        }
    }
}

}  // namespace engine::platform

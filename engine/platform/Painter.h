#pragma once
// A picture the size of the screen, drawn in flat colours: triangles, rectangles, discs and text.
// Everything lives in memory (an SDL surface under SDL's software renderer), so frames are drawn
// the same way with or without a display, and tests read the pixels back.
//
// Coordinates are screen points as the engine gives them: pixels from the lower-left corner,
// y upward. Colours are straight RGBA from 0 to 1; alpha blends over what is there.
#include <glm/glm.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Surface;
struct SDL_Color;
struct SDL_Vertex;
struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::platform {

// Where a text sits in its box: -1 left (or bottom), 0 centre, 1 right (or top).
struct TextPlacement {
    int horizontal = 0;
    int vertical = 0;
    bool wrap = true;
};

class Painter {
public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, rows from the top, four bytes each in R, G, B, A order.
    const unsigned char* pixels() const;
    int pitch() const;
    // The colour at a screen point (lower-left origin); transparent black outside the picture.
    glm::vec4 PixelAt(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }

    // Starts a frame: the whole picture in `background`, no clip.
    void Clear(glm::vec4 background);
    // Later drawing only lands inside `r` (x, y, width, height in screen points); none: all of it.
    void SetClip(const glm::vec4* r);

    // Triangles of a mesh, three indices each, with a colour per corner.
    void FillTriangles(std::span<const glm::vec2> points, std::span<const glm::vec4> colours,
                       std::span<const int> indices);
    // A convex polygon, corners in order.
    void FillPolygon(std::span<const glm::vec2> corners, glm::vec4 colour);
    void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour);
    void OutlinePolygon(std::span<const glm::vec2> corners, glm::vec4 colour);
    void FillDisc(glm::vec2 centre, float radius, glm::vec4 colour);
    // A slice of a disc from straight up, clockwise, `fraction` of the way round.
    void FillPie(glm::vec2 centre, float radius, float fraction, glm::vec4 colour);

    // Text in the font, `pixelSize` pixels high, placed in the box from `min` to `max`. Without a
    // font (none found) nothing is drawn and fontMissing() tells.
    void DrawText(std::string_view utf8, glm::vec2 min, glm::vec2 max, float pixelSize, glm::vec4 colour,
                  TextPlacement placement);
    // Width and height in pixels the text takes (one line unless wrapped at `wrapWidth` > 0).
    glm::vec2 MeasureText(std::string_view utf8, float pixelSize, float wrapWidth = 0);
    bool fontMissing() const { return fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }

    // Drops the texts not drawn since the last call (kept ones are reused from frame to frame).
    void EndFrame();

    // The font used: $WARDEN_FONT, else the first of a few system fonts that cover Chinese.
    static std::string FindFont();

private:
    // Texts are found by what they are without making a key: a frame of cached texts makes no
    // new strings.
    struct TextKey {
        std::string text;
        int size;
        int wrap;
        uint32_t rgba;
        int align;
    };
    struct TextLookup {
        std::string_view text;
        int size;
        int wrap;
        uint32_t rgba;
        int align;
    };
    struct TextOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.size, a.wrap, a.rgba, a.align) < std::tie(b.size, b.wrap, b.rgba, b.align) ||
                   (std::tie(a.size, a.wrap, a.rgba, a.align) == std::tie(b.size, b.wrap, b.rgba, b.align) &&
                    std::string_view(a.text) < std::string_view(b.text));
        }
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // the text's own size; its shadow reaches `drop` pixels further
        int drop = 0;
        bool used = true;
    };
    // The part of the picture drawing may touch: columns [x0, x1), rows [top, bottom) from the top.
    struct Clip {
        int x0, top, x1, bottom;
    };
    // Flat shapes are blended straight into the pixels, far quicker than SDL's software
    // rasteriser; texts, lines and shaded triangles go through SDL's queue, which is flushed
    // before the pixels are touched again.
    void Flush() const;
    void BlendRow(int row, int x0, int x1, SDL_Color c);
    void FillConvex(std::span<const glm::vec2> corners, SDL_Color c);
    TTF_Font* FontOfSize(int pixelSize);
    CachedText* TextTexture(std::string_view utf8, int size, int wrap, glm::vec4 colour, int align);
    float FlipY(float y) const { return static_cast<float>(height_) - y; }

    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Clip clip_;
    mutable bool queued_ = false;  // SDL has drawing not yet in the pixels
    std::vector<SDL_Vertex> vertices_;  // reused from shape to shape
    std::vector<SDL_FPoint> linePoints_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::map<TextKey, CachedText, TextOrder> texts_;
};

}  // namespace engine::platform

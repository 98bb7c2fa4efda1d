// The painter's flat shapes, pixel by pixel: a shape covers the pixels whose centres are inside
// it, shapes sharing an edge neither leave a seam nor cover it twice, alpha blends, clips hold.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Painter.h"

using engine::platform::Painter;

namespace {

constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

int CountOf(const Painter& p, glm::vec4 colour) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (glm::length(p.PixelAt(x, y) - colour) < 0.01f) ++n;
    return n;
}

TEST(Painter, ARectangleCoversThePixelsWhoseCentresAreInsideIt) {
    struct Case {
        glm::vec2 min, max;
        int pixels;
    };
    const Case cases[] = {
        {{2.0f, 3.0f}, {12.0f, 8.0f}, 10 * 5},  // on pixel edges
        {{2.4f, 3.4f}, {12.4f, 8.4f}, 10 * 5},  // moved less than half a pixel: as many
        {{2.6f, 3.0f}, {3.4f, 8.0f}, 0},        // narrower than a pixel, no centre inside
        {{2.6f, 3.0f}, {3.6f, 8.0f}, 5},        // one column of centres inside
        {{-5.0f, -5.0f}, {3.0f, 2.0f}, 3 * 2},  // off the picture: the part on it
    };
    for (const Case& c : cases) {
        Painter p(32, 16);
        p.Clear(kBlack);
        p.FillRect(c.min, c.max, kWhite);
        EXPECT_EQ(CountOf(p, kWhite), c.pixels) << c.min.x << "," << c.min.y << " to " << c.max.x << "," << c.max.y;
    }
    // Screen points run from the lower left.
    Painter p(8, 8);
    p.Clear(kBlack);
    p.FillRect({0.0f, 0.0f}, {1.0f, 1.0f}, kWhite);
    EXPECT_EQ(p.PixelAt(0, 0), kWhite);
    EXPECT_EQ(p.pixels()[(8 - 1) * p.pitch()], 255) << "the lowest row is the picture's last";
}

TEST(Painter, TrianglesSharingAnEdgeCoverItOnce) {
    // A half-transparent square cut along a slanted diagonal: a pixel covered twice would be
    // brighter, one covered by neither would stay black.
    Painter p(40, 40);
    p.Clear(kBlack);
    const glm::vec2 corners[] = {{3.3f, 2.7f}, {31.6f, 5.2f}, {29.1f, 33.8f}, {4.2f, 30.1f}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    const glm::vec4 grey(1.0f, 1.0f, 1.0f, 0.5f);
    const glm::vec4 colours[] = {grey, grey, grey, grey};
    p.FillTriangles(corners, colours, indices);
    const glm::vec4 once = p.PixelAt(16, 16);
    EXPECT_NEAR(once.r, 0.5f, 0.01f);
    int uneven = 0;
    for (int y = 7; y <= 28; ++y)
        for (int x = 6; x <= 27; ++x) uneven += p.PixelAt(x, y) != once;
    EXPECT_EQ(uneven, 0);
}

TEST(Painter, ShapesBlendByTheirAlphaAndStayInTheClip) {
    Painter p(20, 20);
    p.Clear(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    const glm::vec4 clip(5.0f, 5.0f, 5.0f, 5.0f);
    p.SetClip(&clip);
    p.FillRect({0.0f, 0.0f}, {20.0f, 20.0f}, glm::vec4(1.0f, 0.0f, 0.0f, 0.25f));
    p.FillDisc({7.5f, 7.5f}, 30.0f, glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));  // see-through: nothing
    const glm::vec4 inside = p.PixelAt(7, 7);
    EXPECT_NEAR(inside.r, 0.25f, 0.01f);
    EXPECT_NEAR(inside.g, 0.0f, 0.01f);
    EXPECT_NEAR(inside.b, 0.75f, 0.01f);
    EXPECT_NEAR(inside.a, 1.0f, 0.01f);
    EXPECT_EQ(p.PixelAt(4, 7), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(p.PixelAt(7, 10), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    p.SetClip(nullptr);
    p.FillPie({10.0f, 10.0f}, 8.0f, 0.25f, kWhite);  // a quarter from straight up, clockwise
    EXPECT_EQ(p.PixelAt(13, 13), kWhite);
    EXPECT_NE(p.PixelAt(6, 13), kWhite);
    EXPECT_NE(p.PixelAt(13, 6), kWhite);
}

}  // namespace

namespace {

TEST(Painter, TextShowsOnAPictureOfItsOwnColour) {
    ASSERT_FALSE(Painter::FindFont().empty()) << "scripts/install-deps installs the font";
    Painter p(200, 60);
    p.Clear(kWhite);
    p.DrawText("Income", {0.0f, 0.0f}, {200.0f, 60.0f}, 30.0f, kWhite, {});
    int seen = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) seen += p.PixelAt(x, y).r < 0.6f;
    EXPECT_GT(seen, 100) << "white text on a white picture is lost";
}

}  // namespace

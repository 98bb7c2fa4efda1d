// Frames drawn off-screen from the real scenes: what the player would see is where the game
// placed it, and a tap where something is drawn reaches it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "content/Content.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Painter.h"
#include "engine/platform/PngFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UiDriver.h"
#include "ui/MainPanel.h"

using engine::platform::Painter;

namespace {

// Compares red, green and blue only, so two colours that differ just in alpha count as near. The
// limit is inclusive and holds per channel: with the default 0.06, a red of 0.50 matches 0.56 but
// not 0.57.
bool Near(glm::vec4 a, glm::vec4 b, float within = 0.06f) {
    return std::abs(a.r - b.r) <= within && std::abs(a.g - b.g) <= within && std::abs(a.b - b.b) <= within;
}

// Pixels of the frame that pass `keep`, within `area` (the whole frame when none).
struct PixelSet {
    // Number of pixels kept; zero is a valid result, and callers compare counts rather than expect
    // a hit.
    int count = 0;
    glm::vec2 sum{0.0f};
    // The mean position of the kept pixels. An empty set gives (-1, -1), a place outside the
    // picture, instead of a division by zero.
    glm::vec2 centre() const { return count ? sum / static_cast<float>(count) : glm::vec2(-1.0f); }
};

// Scans `area` row by row and collects the pixels that `keep` accepts. The rectangle is clamped to
// the picture, so `keep` never gets a coordinate outside it and an area hanging over the edge is
// simply cut. The far edges are excluded: x from 10 to 20 visits 10 to 19.
PixelSet Pixels(const Painter& p, const std::function<bool(int, int)>& keep, std::optional<engine::Rect> area = {}) {
    const engine::Rect r = area.value_or(engine::Rect(0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())));
    PixelSet s;
    for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(p.height(), static_cast<int>(r.yMax())); ++y)
        for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(p.width(), static_cast<int>(r.xMax())); ++x)
            if (keep(x, y)) {
                ++s.count;
                s.sum += glm::vec2(x, y);
            }
    return s;
}

// Counts whatever has the colour, background included. A test that wants the pixels of one widget
// must therefore also count a frame without it and subtract.
PixelSet OfColour(const Painter& p, glm::vec4 colour, std::optional<engine::Rect> area = {}) {
    return Pixels(p, [&](int x, int y) { return Near(p.PixelAt(x, y), colour); }, area);
}

class FrameDrawing : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a machine without a font
    // reports the missing font and not a row of wrong pixel counts.
    void SetUp() override { ASSERT_FALSE(Painter::FindFont().empty()) << "scripts/install-deps installs the font"; }

    // The frame as it stands now, in a picture of its own.
    std::unique_ptr<Painter> Draw() {
        // The picture has the size of the screen, so a pixel's position is also a screen position:
        // rectangles from UiDriver and points from the camera can be used on it directly. Drawing
        // does not step the game, so two calls in a row show the same moment.
        auto p = std::make_unique<Painter>(engine::Screen::width, engine::Screen::height);
        engine::platform::DrawFrame(*p);
        return p;
    }

    // Brings the game scene to where the player has free use of the display. UIManager must exist
    // before the tutorial is skipped, hence the first step and the check; the two steps after it
    // let the skip take effect before anything is drawn.
    void OpenGameSkippingTutorial() {
        h.LoadScene("Game");
        h.Step();
        ASSERT_NE(UIManager::Instance, nullptr);
        SkipTutorialAtOnce();
        h.Step(2);
    }

    Harness h;
};

TEST_F(FrameDrawing, TheLoadingBarGrowsFromFrameToFrame) {
    h.LoadScene(kStartSceneName);
    h.Step(10);
    engine::GameObject* fill = UiDriver::Find("LoadingCanvas/Slider/Fill Area/Fill");
    ASSERT_NE(fill, nullptr);
    // The colour is read from the fill itself, so the test still holds if the scene's bar is
    // recoloured.
    const glm::vec4 colour = fill->GetComponent<engine::Image>()->color;
    // The whole slider is searched, not the fill's own rectangle, so both counts are taken over
    // the same fixed area while the fill grows.
    const engine::Rect bar = UiDriver::ScreenRect(UiDriver::Find("LoadingCanvas/Slider"));
    const int before = OfColour(*Draw(), colour, bar).count;
    h.Step(30);
    const int after = OfColour(*Draw(), colour, bar).count;
    EXPECT_GT(before, 0);
    // Height times 20 is the size of 20 full columns: a bar 30 pixels high must gain more than 600
    // pixels.
    EXPECT_GT(after, before + static_cast<int>(bar.height) * 20) << "the bar should be visibly longer";
}

TEST_F(FrameDrawing, TheWalletTextsAreDrawnOnTheirWidgets) {
    OpenGameSkippingTutorial();
    ASSERT_NE(MainPanel::Instance, nullptr);
    for (engine::Text* t : {MainPanel::Instance->txt_dollars.get(), MainPanel::Instance->txt_dollarPerMin.get(),
                            MainPanel::Instance->txt_diamonds.get()}) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->gameObject()->name + " \"" + t->text + "\"");
        ASSERT_FALSE(t->text.empty());
        const engine::Rect r = UiDriver::ScreenRect(t->gameObject());
        // This count may include background pixels of the text's colour; the blank drawing below
        // takes them out.
        const int shown = OfColour(*Draw(), t->color, r).count;
        // Without its text the widget's rectangle loses those pixels: they are the text's.
        const std::string text = t->text;
        // The text is changed directly and put back without a step in between, so the game has no
        // chance to rewrite it and the two frames differ by this text alone.
        t->text.clear();
        const int blank = OfColour(*Draw(), t->color, r).count;
        t->text = text;
        EXPECT_GT(shown, blank + 40);
        // And nothing of it lands outside the rectangle.
        const engine::Rect around(r.x - 200.0f, r.y - 100.0f, r.width + 400.0f, r.height + 200.0f);
        // The same difference over a wider area, 200 pixels more at each side and 100 above and
        // below.
        const int inAround = OfColour(*Draw(), t->color, around).count;
        t->text.clear();
        const int blankAround = OfColour(*Draw(), t->color, around).count;
        t->text = text;
        // With 300 shown and 50 blank the text has 250 pixels inside. If 10 more fell outside the
        // rectangle, the wider difference would be 260 and the check would fail.
        EXPECT_EQ(inAround - blankAround, shown - blank);
    }
}

TEST_F(FrameDrawing, ATapWhereAButtonIsDrawnOpensItsPanel) {
    OpenGameSkippingTutorial();
    engine::GameObject* icon = MainPanel::Instance->PLBuildIcon.get();
    ASSERT_NE(icon, nullptr);
    auto* face = icon->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    // Where the icon is drawn: what changes in the frame when it is not shown.
    const std::unique_ptr<Painter> with = Draw();
    // Hides only the icon's own image; the object stays active, so nothing else in the frame
    // changes with it.
    face->rendererAlpha = 0.0f;
    const std::unique_ptr<Painter> without = Draw();
    // Shown again before the tap, so that the icon is in its normal state when it is pressed.
    face->rendererAlpha = 1.0f;
    const PixelSet drawn = Pixels(*with, [&](int x, int y) { return !Near(with->PixelAt(x, y), without->PixelAt(x, y), 0.01f); });
    // A handful of changed pixels would give a meaningless centre to tap.
    ASSERT_GT(drawn.count, 1000);

    // The tap goes to the place found in the picture, not to the widget's rectangle: this is what
    // ties drawing and hit testing together.
    UiDriver(h).TapAt(drawn.centre());
    // Opening the panel may wait for a resource, so the load's own number of frames is allowed,
    // and two more.
    h.Step(engine::Resources::LoadFrames() + 2);
    engine::GameObject* centre = UiDriver::Find("UIRoot/Mid/JailCenter");
    ASSERT_NE(centre, nullptr) << "no prison centre after a tap at " << drawn.centre().x << "," << drawn.centre().y;
    EXPECT_TRUE(centre->activeInHierarchy());
    // The panel is drawn over the display: the icon's place now shows something else.
    const std::unique_ptr<Painter> after = Draw();
    const glm::vec2 c = drawn.centre();
    EXPECT_FALSE(Near(after->PixelAt(static_cast<int>(c.x), static_cast<int>(c.y)),
                      with->PixelAt(static_cast<int>(c.x), static_cast<int>(c.y)), 0.01f));
}

// A walker on his way, shown in the middle of the screen (clear of the display's buttons), and
// the colour his kind is drawn in; none when no walker walks in view.
struct Walking {
    // Not owned: it points at an object held by the engine and is good only while that object
    // lives.
    engine::GameObject* walker = nullptr;
    glm::vec4 colour{0.0f};
};
// Returns the first object that passes every filter, or an empty Walking when there is no camera
// or no match.
Walking WalkingInView() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    for (const auto& o : engine::Engine::Current().objects()) {
        if (!o || !o->activeInHierarchy()) continue;
        const auto* agent = o->GetComponent<engine::NavMeshAgent>();
        // A walker with less than 3 units to go could arrive before the second picture is taken.
        if (!agent || !agent->hasPath() || agent->remainingDistance() < 3.0f) continue;
        const glm::vec3 at = camera->WorldToScreenPoint(o->transform()->position());
        // Keeps him 150 pixels from the sides and 400 from top and bottom: on a screen 1000 wide,
        // x must lie between 150 and 850.
        if (at.x < 150.0f || at.x > engine::Screen::width - 150.0f || at.y < 400.0f || at.y > engine::Screen::height - 400.0f)
            continue;
        return {o.get(), engine::platform::ColourOfName(engine::platform::KindOf(o.get()))};
    }
    return {};
}

TEST_F(FrameDrawing, WalkersAreSeenMovingThroughThePrison) {
    OpenGameSkippingTutorial();
    Walking seen;
    // Up to 240 steps of a quarter second, which is the minute named in the failure message; the
    // loop ends at the first walker found.
    for (int i = 0; i < 240 && !seen.walker; ++i) {
        h.StepSeconds(0.25);
        seen = WalkingInView();
    }
    ASSERT_NE(seen.walker, nullptr) << "no walker walked in view in a minute";
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec2 from(camera->WorldToScreenPoint(seen.walker->transform()->position()));
    const std::unique_ptr<Painter> first = Draw();
    h.StepSeconds(0.5);
    const glm::vec2 to(camera->WorldToScreenPoint(seen.walker->transform()->position()));
    const std::unique_ptr<Painter> second = Draw();
    // Makes sure that he really moved in the scene, so a still picture can only be blamed on the
    // drawing.
    ASSERT_GT(glm::distance(from, to), 4.0f);
    // His kind's pixels around both places: their centre follows him.
    const glm::vec2 low = glm::min(from, to) - 80.0f, high = glm::max(from, to) + 80.0f;
    // One box, with a margin of 80 pixels around both places, serves both pictures, so a shift of
    // the centre comes from the pixels and not from a moved area.
    const engine::Rect around(low.x, low.y, high.x - low.x, high.y - low.y);
    const PixelSet a = OfColour(*first, seen.colour, around), b = OfColour(*second, seen.colour, around);
    ASSERT_GT(a.count, 20);
    ASSERT_GT(b.count, 20);
    EXPECT_GT(glm::distance(a.centre(), b.centre()), 2.0f) << "the walker did not move on screen";
}

TEST_F(FrameDrawing, AFrameIsWrittenAsAPngFile) {
    OpenGameSkippingTutorial();
    const std::unique_ptr<Painter> p = Draw();
    const std::string file = h.dataDir() + "/frame.png";
    // An empty string means success; otherwise it is shown as the reason. The pitch is passed
    // because a row in memory need not be exactly as long as its pixels.
    ASSERT_EQ(engine::platform::WritePng(file, p->pixels(), p->width(), p->height(), p->pitch()), "");
    std::ifstream in(file, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the header chunk's length and type (4 bytes
    // each), then width and height: 24 bytes reach to the end of the height.
    std::string head(24, '\0');
    in.read(head.data(), 24);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // The header's width and height, big-endian.
    auto u32 = [&](size_t at) {
        // The step through unsigned char matters where char is signed: a byte of 0x80 or more
        // would otherwise be sign-extended and spoil the upper bits. Bytes 0, 0, 4, 56 give 4 *
        // 256 + 56 = 1080.
        return (static_cast<uint32_t>(static_cast<unsigned char>(head[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(head[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(head[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(head[at + 3]));
    };
    EXPECT_EQ(u32(16), static_cast<uint32_t>(p->width()));
    EXPECT_EQ(u32(20), static_cast<uint32_t>(p->height()));
}

TEST_F(FrameDrawing, ASeeThroughTapAreaOverTheScreenDrawsNothingNotEvenItsName) {
    h.LoadScene("Game");
    h.Step(3);  // the tutorial's first step: a tap anywhere goes on
    engine::GameObject* area = nullptr;
    for (const auto& o : engine::Engine::Current().objects())
        if (o && o->activeInHierarchy() && o->name == "touchArea") area = o.get();
    ASSERT_NE(area, nullptr);
    // The test only means something while the area is fully transparent, so that is checked first.
    ASSERT_EQ(area->GetComponent<engine::Image>()->color.a, 0.0f);
    const std::unique_ptr<Painter> with = Draw();
    area->SetActive(false);
    const std::unique_ptr<Painter> without = Draw();
    // Compared exactly, without the tolerance of Near: even the faintest trace of the area or its
    // name counts.
    const PixelSet differ = Pixels(*with, [&](int x, int y) { return with->PixelAt(x, y) != without->PixelAt(x, y); });
    EXPECT_EQ(differ.count, 0) << "around " << differ.centre().x << "," << differ.centre().y;
}

}  // namespace

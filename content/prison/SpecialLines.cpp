// The prison's four special lines: their managers with the rest countdown, the cover, the
// next-place marker, the line's sound and tap area, and every look of their places and rooms.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/lines/SpecProLine1Mgr.h"
#include "simulation/lines/SpecProLine2Mgr.h"
#include "simulation/lines/SpecProLine3Mgr.h"
#include "simulation/lines/SpecProLine4Mgr.h"
#include "simulation/walkers/Point.h"

namespace content::prison {
namespace {
using engine::GameObject;

// Builds the special lines in two ways. RegisterSpecialLineTemplates stores factories for the
// places and rooms, so those objects are made only when a factory runs, while BuildSpecialLines
// makes the four managers at once and appends them to refs.specialLines in line order. Both count
// lines from 1 and subtract 1 to index layout::kSpecialFirstPlace, so a line's manager, places and
// rooms all start from the same spot. Effects, sounds and helper objects are left stopped or
// hidden here, ready to be switched on later.
constexpr int kSpecialLines = 4;
// Looks count from 1 as well, so four lines with six looks give 24 place templates and 24 room
// templates.
constexpr int kLooks = 6;

std::string Folder(int line) { return "Prefabs/Building/SpecProLine" + std::to_string(line) + "/"; }
std::string PlacePath(int line, int look) {
    return Folder(line) + "SpecPL" + std::to_string(line) + "_lv" + std::to_string(look);
}
std::string RoomPath(int line, int look) {
    return Folder(line) + "SpecRoom" + std::to_string(line) + "_Lv" + std::to_string(look);
}

// One place of special line `line` (1 .. 4), at the line's first place; line 10's has a ball.
GameObject* BuildPlace(int line, int look) {
    GameObject* root = GameObject::Create("SpecPL" + std::to_string(line) + "_lv" + std::to_string(look));
    root->transform()->localPosition = layout::kSpecialFirstPlace[line - 1];
    root->AddComponent<engine::MeshRenderer>();
    auto* place = root->AddComponent<SpecProLine>();

    GameObject* wp = GameObject::Create("workPoint", root->transform());
    wp->transform()->localPosition = layout::kSpecialWorkOffset;
    Point* point = wp->AddComponent<Point>();
    point->pointType = static_cast<POINT_TYPE>(static_cast<int>(POINT_TYPE::SPECPROLINE1) + line - 1);
    // The point refers back to the place's root, so code that holds only the point can reach the
    // place.
    point->ownGameObj = root;
    place->workPoint = point;

    auto* ps = GameObject::Create("ps", root->transform())->AddComponent<engine::ParticleSystem>();
    // Neither looping nor starting on awake, the effect stays still until it is played and then
    // runs once.
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 1.0f;
    ps->startLifetime = 1.0f;
    place->ps = ps;

    // The props of a running cycle.
    GameObject* working = GameObject::Create("working", root->transform());
    working->AddComponent<engine::MeshRenderer>();
    working->SetActive(false);
    place->invisibles.emplace_back(working);

    if (line == 4) {
        GameObject* ball = GameObject::Create("lanqiu", root->transform());
        ball->transform()->localPosition = glm::vec3(0.0f, 1.0f, 0.5f);
        ball->AddComponent<engine::MeshRenderer>();
    }
    return root;
}

GameObject* BuildRoom(int line, int look) {
    GameObject* root = GameObject::Create("SpecRoom" + std::to_string(line) + "_Lv" + std::to_string(look));
    root->transform()->localPosition = layout::kSpecialFirstPlace[line - 1];
    root->AddComponent<engine::MeshRenderer>();
    return root;
}

// The rest countdown over the line: a slider "bg/Slider" and its text "bg/Slider/CountDown".
GameObject* BuildCountDown(GameObject* mgr) {
    GameObject* countDown = GameObject::CreateUI("countDown", mgr->transform());
    // World space lets the countdown stand in the scene above its line instead of being laid over
    // the screen.
    countDown->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    countDown->rectTransform()->sizeDelta = glm::vec2(4.0f, 1.0f);
    countDown->transform()->localPosition = glm::vec3(0.0f, 5.0f, 0.0f);
    GameObject* bg = GameObject::CreateUI("bg", countDown->transform());
    Stretch(bg);
    bg->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    GameObject* slider = GameObject::CreateUI("Slider", bg->transform());
    Stretch(slider);
    GameObject* fill = GameObject::CreateUI("Fill", slider->transform());
    Stretch(fill);
    fill->AddComponent<engine::Image>();
    auto* s = slider->AddComponent<engine::Slider>();
    s->fillRect = fill->rectTransform();
    // The slider only displays the rest time, so players must not be able to drag it.
    s->interactable = false;
    AddLabelText(GameObject::CreateUI("CountDown", slider->transform()), 1);
    countDown->SetActive(false);
    return countDown;
}

// A hidden plain object below the manager.
GameObject* Hidden(const char* name, GameObject* mgr, const glm::vec3& at) {
    GameObject* o = GameObject::Create(name, mgr->transform());
    // This sets a world position, although the object is a child. The manager already stands at
    // its first place, so writing the same vector to localPosition would add that offset twice.
    o->transform()->SetPosition(at);
    o->AddComponent<engine::MeshRenderer>();
    o->SetActive(false);
    return o;
}

// Line `line`'s manager at its first place, with its scene objects.
template <class Mgr>
Mgr* BuildManager(int line) {
    const glm::vec3 first = layout::kSpecialFirstPlace[line - 1];
    GameObject* o = GameObject::Create("SpecProLine" + std::to_string(line) + "Mgr");
    // The manager has no parent, so its local position is also its world position.
    o->transform()->localPosition = first;
    o->tag = "SPL" + std::to_string(line);
    auto* area = o->AddComponent<engine::BoxCollider>();
    area->size = glm::vec3(16.0f, 4.0f, 10.0f);
    // With this centre and size the box reaches from -12 to 4 in x, -2 to 2 in y and -3 to 7 in z,
    // measured from the manager.
    area->center = glm::vec3(-4.0f, 0.0f, 2.0f);
    Mgr* mgr = o->AddComponent<Mgr>();
    // Each Mgr type must offer countDown, zhezhao and buildIcon, or the template does not compile
    // for it.
    mgr->countDown = BuildCountDown(o);
    mgr->zhezhao = Hidden("zhezhao", o, first);
    mgr->buildIcon = Hidden("buildIcon", o, first);
    auto* sound = GameObject::Create("audio", o->transform())->AddComponent<engine::AudioSource>();
    sound->clip = std::make_shared<engine::AudioClip>("SpecProLine" + std::to_string(line), 12.0f);
    sound->loop = true;
    sound->playOnAwake = false;
    return mgr;
}
}  // namespace

void RegisterSpecialLineTemplates() {
    for (int line = 1; line <= kSpecialLines; ++line) {
        for (int look = 1; look <= kLooks; ++look) {
            // Line and look are captured by value because the factory outlives the loop;
            // references to the loop variables would dangle.
            engine::Resources::RegisterTemplate(PlacePath(line, look), [line, look] { return BuildPlace(line, look); });
            engine::Resources::RegisterTemplate(RoomPath(line, look), [line, look] { return BuildRoom(line, look); });
        }
    }
}

void BuildSpecialLines(PrisonRefs& refs) {
    refs.specialLines.push_back(BuildManager<SpecProLine1Mgr>(1));
    refs.specialLines.push_back(BuildManager<SpecProLine2Mgr>(2));
    refs.specialLines.push_back(BuildManager<SpecProLine3Mgr>(3));

    SpecProLine4Mgr* court = BuildManager<SpecProLine4Mgr>(4);
    GameObject* o = court->gameObject();
    court->lookPoint1 = GameObject::Create("lookPoint1", o->transform());
    court->lookPoint1->transform()->SetPosition(layout::kBasketLookPoints[0]);
    court->lookPoint2 = GameObject::Create("lookPoint2", o->transform());
    court->lookPoint2->transform()->SetPosition(layout::kBasketLookPoints[1]);
    GameObject* screen = GameObject::Create("displayScreen", o->transform());
    screen->transform()->SetPosition(layout::kBasketDisplayScreen);
    screen->AddComponent<engine::TextMesh>()->text = "0";
    screen->SetActive(false);
    court->displayScreen = screen;
    refs.specialLines.push_back(court);
}

}  // namespace content::prison

// The world: lookups, class names, the transform tree and resources.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Resources.h"
#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using namespace probes;
using engine::GameObject;
using engine::Transform;

// At global scope, as the game's classes are.
class GlobalProbe : public engine::Component {};

namespace {

class World : public ::testing::Test {
protected:
    // The body runs after h has been built, so entries recorded up to then are dropped and a test
    // reads only its own.
    World() { Take(); }
    Harness h;
};

// The id tells apart components of one class, so a lookup's result and order can be compared as
// plain strings.
class Marker : public engine::Component {
public:
    explicit Marker(std::string id) : id(std::move(id)) {}
    std::string id;
};

// A nested class, to check that the type name drops the enclosing class as well as the namespace.
struct Outer {
    class Inner : public engine::Component {};
};

std::vector<std::string> Ids(const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (auto* m : markers) out.push_back(m->id);
    return out;
}

// Returns the object itself, so that a tree can be built with its markers in one expression per
// node.
GameObject* With(GameObject* o, const std::string& markerId) {
    o->AddComponent<Marker>(markerId);
    return o;
}

TEST_F(World, FindByNameAndTagSeeOnlyActiveObjectsInCreationOrder) {
    // The inactive twin is created first, so a lookup that took the first match by name without
    // checking activity would return the wrong one.
    GameObject* hiddenTwin = GameObject::Create("Twin");
    hiddenTwin->SetActive(false);
    GameObject* twin = GameObject::Create("Twin");
    GameObject* hiddenParent = GameObject::Create("HiddenParent");
    // This object is active itself; it is its parent's state that has to hide it from the lookup.
    GameObject::Create("UnderHidden", hiddenParent->transform());
    hiddenParent->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), twin);
    EXPECT_EQ(GameObject::Find("UnderHidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);

    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(GameObject::Create("cell" + std::to_string(i)));
        cells.back()->tag = "Cell";
    }
    cells[1]->SetActive(false);
    // Moving an object in the tree does not change where it is found.
    cells[0]->transform()->SetParent(cells[3]->transform());
    EXPECT_EQ(GameObject::FindWithTag("Cell"), cells[0]);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cell"), (std::vector<GameObject*>{cells[0], cells[2], cells[3]}));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Guard").empty());
    EXPECT_EQ(GameObject::FindWithTag("Guard"), nullptr);

    engine::Destroy(cells[2]);
    // Destroyed objects leave the lookups once a frame has run, so the step comes before the
    // check.
    h.Step(1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cell"), (std::vector<GameObject*>{cells[0], cells[3]}));
}

TEST_F(World, TransformFindFollowsPathsThroughInactiveChildren) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* label = GameObject::Create("Label", button->transform());
    panel->SetActive(false);
    struct Case {
        const char* path;
        GameObject* found;
    };
    // A path starts at the children and names every level: "Button" alone is not searched for
    // deeper down. An empty path and a trailing slash find nothing.
    const Case cases[] = {
        {"Panel", panel},          {"Panel/Button", button}, {"Panel/Button/Label", label},
        {"Button", nullptr},       {"Panel/Label", nullptr}, {"Panel/Missing", nullptr},
        {"", nullptr},             {"Panel/", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Transform* t = root->transform()->Find(c.path);
        EXPECT_EQ(t ? t->gameObject() : nullptr, c.found);
    }
    // The search also works when it starts from an inactive object.
    EXPECT_EQ(panel->transform()->Find("Button/Label")->gameObject(), label);
}

TEST_F(World, ComponentLookupsWalkChildrenDepthFirstAndParentsUpward) {
    // root[r] -> a(inactive)[a] -> a1[a1] ; root -> b[b] -> b1[b1] ; root -> c
    GameObject* root = With(GameObject::Create("root"), "r");
    GameObject* a = With(GameObject::Create("a", root->transform()), "a");
    GameObject* a1 = With(GameObject::Create("a1", a->transform()), "a1");
    GameObject* b = With(GameObject::Create("b", root->transform()), "b");
    GameObject* b1 = With(GameObject::Create("b1", b->transform()), "b1");
    GameObject* c = GameObject::Create("c", root->transform());
    // Only a is switched off, but a1 below it counts as inactive too, so both drop out of the
    // plain search and return when inactive ones are asked for.
    a->SetActive(false);

    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"r", "b", "b1"}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<std::string>{"r", "a", "a1", "b", "b1"}));
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, "r") << "the object itself first";
    EXPECT_EQ(c->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr) << "an inactive object is skipped";
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true)->id, "a");
    // With the root's own marker gone, the first match depends on the flag: b when a is skipped, a
    // when inactive objects count. The later null for c relies on this too, as c would otherwise
    // find "r" above it.
    engine::Destroy(root->GetComponent<Marker>());
    h.Step(1);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, "b");
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, "a");

    EXPECT_EQ(b1->GetComponentInParent<Marker>()->id, "b1");
    EXPECT_EQ(c->GetComponentInParent<Marker>(), nullptr);
    // Has no marker of its own, so the search upward goes to the nearest parent that has one, b1,
    // and not on to b.
    GameObject* deep = GameObject::Create("deep", b1->transform());
    EXPECT_EQ(deep->GetComponentInParent<Marker>()->id, "b1");
    // Asked on an inactive object, the upward lookup still finds that object's own component.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->id, "a1");
    EXPECT_EQ(root->GetComponent<GlobalProbe>(), nullptr);
}

TEST_F(World, TypeNameIsTheClassNameWithoutItsNamespace) {
    GameObject* o = GameObject::Create("o");
    GameObject* ui = GameObject::CreateUI("ui");
    struct Case {
        // The base pointer makes the name depend on the object's real class, not on the type it is
        // held by.
        const engine::Object* object;
        const char* name;
    };
    const Case cases[] = {
        {o->transform(), "Transform"},
        {ui->transform(), "RectTransform"},
        {o->AddComponent<GlobalProbe>(), "GlobalProbe"},
        {o->AddComponent<Recorder>("r"), "Recorder"},
        {o->AddComponent<Marker>("m"), "Marker"},
        {o->AddComponent<Outer::Inner>(), "Inner"},
        {o, "GameObject"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.object->TypeName(), c.name);
}

TEST_F(World, ReparentingAppendsLastAndKeepsTheWorldPlacementByDefault) {
    GameObject* p1 = GameObject::Create("p1");
    GameObject* a = GameObject::Create("a", p1->transform());
    GameObject* b = GameObject::Create("b", p1->transform());
    // Setting the same parent again is not ignored: a moves behind b, to index 1.
    a->transform()->SetParent(p1->transform());
    EXPECT_EQ(p1->transform()->children(), (std::vector<Transform*>{b->transform(), a->transform()}));
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);

    GameObject* p2 = GameObject::Create("p2");
    p2->transform()->localPosition = {10.0f, 0.0f, 0.0f};
    // The parent is moved, turned and scaled at once, so keeping the world placement has to undo
    // all three in the child's local values.
    p2->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    p2->transform()->localScale = glm::vec3(2.0f);
    // An earlier child, so that finding c at the back shows it was appended.
    GameObject::Create("first", p2->transform());
    const glm::vec3 where{1.0f, 2.0f, 3.0f};
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "world placement kept" : "local placement kept");
        GameObject* c = GameObject::Create("c");
        c->transform()->localPosition = where;
        c->transform()->SetParent(p2->transform(), keepWorld);
        EXPECT_EQ(p2->transform()->children().back(), c->transform());
        EXPECT_EQ(c->transform()->parent(), p2->transform());
        const glm::vec3 world = c->transform()->position();
        const glm::vec3 local = c->transform()->localPosition;
        if (keepWorld) {
            EXPECT_NEAR(glm::distance(world, where), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::distance(c->transform()->lossyScale(), glm::vec3(1.0f)), 0.0f, 1e-4f);
            // A quaternion and its negative are the same rotation, so the absolute value of the
            // dot product is compared with 1.
            EXPECT_NEAR(std::abs(glm::dot(c->transform()->rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
        } else {
            EXPECT_EQ(local, where);
            // Read as local, (1, 2, 3) is scaled to (2, 4, 6), turned to (6, 4, -2) and moved to
            // (16, 4, -2), about 16 away from where it was.
            EXPECT_GT(glm::distance(world, where), 1.0f);
        }
        // Uses the default, so both passes must keep the world position reached above, whichever
        // way c was attached.
        c->transform()->SetParent(nullptr);
        EXPECT_NEAR(glm::distance(c->transform()->position(), world), 0.0f, 1e-4f);
        EXPECT_EQ(c->transform()->root(), c->transform());
    }

    // A parent never goes under its own child.
    p1->transform()->SetParent(a->transform());
    EXPECT_EQ(p1->transform()->parent(), nullptr);
    EXPECT_TRUE(a->transform()->IsChildOf(p1->transform()));
}

TEST_F(World, MovingUnderAnInactiveParentDeactivatesAndBackReactivates) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Recorder* r = Make("r");
    // Lets the recorder go through its first frame, and the Take after it drops those entries, so
    // only the effects of the moves are left to compare.
    h.Step(1);
    Take();
    r->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    EXPECT_TRUE(r->gameObject()->activeSelf());
    // A frame while hidden must add no Update entry; the exact list at the end would show it.
    h.Step(1);
    r->transform()->SetParent(nullptr);
    EXPECT_TRUE(r->gameObject()->activeInHierarchy());
    h.Step(1);
    // Coming back enables the component again without a second Start, and the last step gives one
    // Update and one LateUpdate.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(World, ATemplateGivesANewLiveCopyEachTimeAndAMissingPathGivesNothing) {
    // The function is the template: it runs for each Instantiate and builds a fresh tree, which is
    // why the copies share nothing.
    engine::Resources::RegisterTemplate("Prefabs/Cell", [] {
        GameObject* root = GameObject::Create("Cell");
        Make("Door", root->transform());
        return root;
    });
    auto text = std::make_shared<engine::TextAsset>();
    text->text = "hello";
    engine::Resources::RegisterAsset("Texts/hello", text);
    GameObject* parent = GameObject::Create("Jail");
    // Gives the parent a child beforehand, so that the check on the last child shows the copy was
    // appended.
    GameObject::Create("Existing", parent->transform());

    GameObject* first = engine::Resources::Instantiate("Prefabs/Cell");
    GameObject* second = engine::Resources::Instantiate("Prefabs/Cell", parent->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->transform()->Find("Door"), second->transform()->Find("Door"));
    EXPECT_EQ(parent->transform()->children().back(), second->transform());
    first->transform()->Find("Door")->gameObject()->name = "Changed";
    EXPECT_NE(second->transform()->Find("Door"), nullptr) << "copies share nothing";
    h.Step(1);
    // Two starts, one per copy. Renaming the first door's object does not matter here, as the
    // recorder logs under the id it was made with.
    EXPECT_EQ(Only(Take(), "Door.Start").size(), 2u);

    // A missing path is an ordinary answer, null, and not an error: the log is checked at the end
    // for having none.
    EXPECT_EQ(engine::Resources::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(engine::Resources::LoadAsset("Texts/missing"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/hello"), text);
    // The test never set the path; the asset has it from being registered.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/hello")->path, "Texts/hello");
    EXPECT_EQ(h.ErrorCount(), 0u);
}

}  // namespace

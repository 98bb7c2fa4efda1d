// The settings panel "UI/Setup": the music and sound switches and the language drop-down.
#include "ui/panels/SetupPanel.h"

#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "content/ui/ManagementPanels.h"
#include "content/ui/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/LanguageDropDownList.h"

namespace content::panels {
namespace {
using engine::GameObject;

// Used both for the height of the whole list and for the drop-down's item height. They must stay
// equal or the items no longer fit the list.
constexpr float kListItemHeight = 90.0f;

// Entry i is language i.
const std::vector<std::string> kLanguages{"English", "简体中文"};

// Filled by position in RegisterSetupPanel. All four have the same type, so a changed order here
// would compile and silently swap pictures.
struct Art {
    std::shared_ptr<engine::Sprite> on, off, unfold, fold;
};

// The look of the open list: just below the drop-down, as wide, one item per language.
void PlaceList(engine::RectTransform* rt) {
    // Both anchors lie on the parent's bottom edge and span its width, and the pivot is at the
    // list's top, so the list hangs down from the drop-down.
    rt->anchorMin = glm::vec2(0.0f, 0.0f);
    rt->anchorMax = glm::vec2(1.0f, 0.0f);
    rt->pivot = glm::vec2(0.5f, 1.0f);
    // An x of 0 adds nothing to the parent's width. Two languages give 90 * 2 = 180 in height, and
    // a new entry in kLanguages lengthens the list by itself.
    rt->sizeDelta = glm::vec2(0.0f, kListItemHeight * static_cast<float>(kLanguages.size()));
    rt->anchoredPosition = glm::vec2(0.0f);
}

// The list "name" under `parent` with the component that turns the panel's arrow.
GameObject* List(const std::string& name, engine::Transform* parent) {
    // Called for the inactive template and again for every list that opens, so both have the same
    // look and structure.
    GameObject* list = GameObject::CreateUI(name, parent);
    PlaceList(list->rectTransform());
    list->AddComponent<engine::Image>()->color = glm::vec4(0.15f, 0.15f, 0.18f, 1.0f);
    // The list builder in LanguageChoice finds this child by its name, so the two strings must
    // match.
    GameObject* content = GameObject::CreateUI("Content", list->transform());
    Stretch(content);
    list->AddComponent<LanguageDropDownList>();
    return list;
}

// A switch: a button whose two children show it on or off.
engine::Button* Switch(const std::string& name, GameObject* parent, glm::vec2 offset, SetupPanel* panel,
                       void (SetupPanel::*handler)(), const Art& art, engine::Ref<GameObject>& on,
                       engine::Ref<GameObject>& off, const std::string& onName, const std::string& offName) {
    // The two pictures lie over the button at its full size and take no taps, so a press reaches
    // the button whichever one is showing. Both are left active, and the panel decides which to
    // hide.
    engine::Button* button = ButtonWidget(name, parent, kTop, offset, glm::vec2(220.0f, 100.0f), panel, handler);
    engine::Image* onLook = Picture(onName, button->gameObject(), kCentre, glm::vec2(0.0f), glm::vec2(220.0f, 100.0f), false);
    onLook->sprite = art.on;
    engine::Image* offLook = Picture(offName, button->gameObject(), kCentre, glm::vec2(0.0f), glm::vec2(220.0f, 100.0f), false);
    offLook->sprite = art.off;
    // `on` and `off` are the panel's own fields passed by reference. This is how the panel gets
    // hold of the two looks.
    on = onLook->gameObject();
    off = offLook->gameObject();
    return button;
}

// Builds the closed drop-down, gives the panel both arrow pictures, and tells the drop-down how to
// make its open list.
engine::Dropdown* LanguageChoice(GameObject* parent, SetupPanel* panel, const Art& art) {
    engine::Image* face = Picture("dropDown", parent, kTop, glm::vec2(200.0f, -980.0f), glm::vec2(400.0f, 100.0f));
    auto* drop = face->gameObject()->AddComponent<engine::Dropdown>();
    drop->targetGraphic = face;
    drop->itemHeight = kListItemHeight;
    drop->captionText = Label("Label", face->gameObject(), kCentre, glm::vec2(-30.0f, 0.0f), glm::vec2(320.0f, 100.0f), 36);
    engine::Image* arrow = Picture("Arrow", face->gameObject(), glm::vec2(1.0f, 0.5f), glm::vec2(-40.0f, 0.0f),
                                   glm::vec2(50.0f, 50.0f), false);
    // Starts folded to agree with the closed list.
    arrow->sprite = art.fold;
    panel->Arrow = arrow;
    panel->unfoldArrow = art.unfold;
    panel->foldArrow = art.fold;

    GameObject* look = List("Template", face->gameObject()->transform());
    // Kept inactive so it is not seen under the closed drop-down.
    look->SetActive(false);
    drop->templateRect = look->rectTransform();
    // Makes a fresh list for each opening and returns it with the object that will hold the items.
    // It carries the name defined by LanguageDropDownList, which sets it apart from the resting
    // "Template".
    drop->listBuilder = [](engine::Dropdown& dropdown, engine::Transform* under) {
        GameObject* list = List(LanguageDropDownList::OpenListName, under);
        return engine::Dropdown::ListParts{list, list->transform()->Find("Content")->gameObject()->rectTransform()};
    };
    // The options keep the order of kLanguages, so the number passed on below is the language's
    // index: choosing the second entry calls Drop_select(1).
    drop->AddOptions(kLanguages);
    // Looked up again at every choice, so a choice made after the panel is gone does nothing
    // instead of reaching a dead object.
    engine::Ref<SetupPanel> target(panel);
    drop->onValueChanged.AddPersistentListener([target](int n) {
        if (SetupPanel* p = target.get()) p->Drop_select(n);
    });
    return drop;
}

GameObject* BuildPanel(const Art& art) {
    GameObject* root = PanelRoot("Setup");
    auto* panel = root->AddComponent<SetupPanel>();
    panel->txt_settings = Heading("txt_settings", root, -400.0f, glm::vec2(700.0f, 100.0f), 60);
    panel->txt_AudioCtrl = Heading("txt_AudioCtrl", root, -540.0f, glm::vec2(700.0f, 70.0f), 40);
    panel->txt_Music = Label("txt_Music", root, kTop, glm::vec2(-200.0f, -680.0f), glm::vec2(400.0f, 70.0f), 40);
    // Both switches use the same pictures. They differ in handler and in the pair of panel fields
    // that Switch fills.
    Switch("btn_yinyue", root, glm::vec2(200.0f, -680.0f), panel, &SetupPanel::OnYinyueButtonClicked, art, panel->yinxue_on,
           panel->yinxue_off, "yinxue_on", "yinxue_off");
    panel->txt_Sound = Label("txt_Sound", root, kTop, glm::vec2(-200.0f, -820.0f), glm::vec2(400.0f, 70.0f), 40);
    Switch("btn_yinxiao", root, glm::vec2(200.0f, -820.0f), panel, &SetupPanel::OnYinxiaoButtonClicked, art,
           panel->yinxiao_on, panel->yinxiao_off, "yinxiao_on", "yinxiao_off");
    panel->txt_language = Label("txt_language", root, kTop, glm::vec2(-200.0f, -980.0f), glm::vec2(400.0f, 70.0f), 40);
    // The panel must exist before this call, because LanguageChoice writes the arrow fields into
    // it and binds its handler.
    panel->dropDown = LanguageChoice(root, panel, art);
    CloseButton(root, panel, &SetupPanel::OnCloseButtonClicked, -320.0f);
    return root;
}
}  // namespace

void RegisterSetupPanel() {
    const Art art{SpriteAt("Sprites/Setup/switch_on", 220.0f, 100.0f), SpriteAt("Sprites/Setup/switch_off", 220.0f, 100.0f),
                  SpriteAt("Sprites/Setup/arrow_unfold", 50.0f, 50.0f), SpriteAt("Sprites/Setup/arrow_fold", 50.0f, 50.0f)};
    // The builder keeps its own copy of Art. That copies shared pointers and not pictures, so the
    // sprites stay alive after this function returns and are shared by every panel built.
    engine::Resources::RegisterTemplate("UI/Setup", [art] { return BuildPanel(art); });
}

}  // namespace content::panels

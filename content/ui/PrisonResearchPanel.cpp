// The laboratory: its three screens (choose the investment, researching, finished), each with
// its labels and values, and the close button.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanelTemplates.h"
#include "ui/lab/PrisonResearch.h"
#include "ui/lab/PrisonResearchLanguage.h"

namespace content::ui {
namespace {

// A label and the value beside it, on one line.
engine::Text* LabelledValue(engine::GameObject* screen, engine::Ref<engine::Text>& label, const std::string& labelName,
                            const std::string& valueName, float y) {
    // The label is stored through the reference and the value is returned, so one call fills two
    // fields. The label covers x from -440 to 0 and the value from 20 to 440.
    label = Text(labelName, screen, glm::vec2(-220.0f, y), glm::vec2(440.0f, 70.0f));
    return Text(valueName, screen, glm::vec2(230.0f, y), glm::vec2(420.0f, 70.0f));
}

// A label of the language component, and its object's name.
struct NamedLabel {
    // A pointer to member names the field without needing a component, so the table of screens can
    // be written as plain data and applied to `texts` later.
    engine::Ref<engine::Text> PrisonResearchLanguage::*field;
    const char* name;
};

// The lines the researching and the finished screens share, and where each screen keeps them.
struct StudyScreen {
    const char* name;
    int index;  // in gameObjects and moneyPlans, and of the screen's investment and gain labels
    NamedLabel title, explain, state, invest, gain, progress;
};

// Objects and sliders are stored by index, but the investment and gain values are appended. Entry
// n therefore belongs to screen n only if the choose screen adds its values first and the study
// screens follow in ascending order.
void BuildStudyScreen(engine::GameObject* bg, PrisonResearch* lab, PrisonResearchLanguage* texts, const StudyScreen& sc) {
    const std::string n = std::to_string(sc.index);
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the assignments below would not reach the component.
    const auto line = [texts](const NamedLabel& l) -> engine::Ref<engine::Text>& { return texts->*l.field; };
    engine::GameObject* screen = Widget(sc.name, bg, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    lab->gameObjects[static_cast<size_t>(sc.index)] = screen;
    line(sc.title) = Text(sc.title.name, screen, glm::vec2(0.0f, 620.0f), glm::vec2(860.0f, 90.0f), 56);
    line(sc.explain) = Text(sc.explain.name, screen, glm::vec2(0.0f, 450.0f), glm::vec2(860.0f, 200.0f));
    line(sc.state) = Text(sc.state.name, screen, glm::vec2(0.0f, 300.0f));
    lab->putintoMoney.emplace_back(LabelledValue(screen, line(sc.invest), sc.invest.name, "putintoMoney" + n, 180.0f));
    lab->earnMoneys.emplace_back(LabelledValue(screen, line(sc.gain), sc.gain.name, "earnMoney" + n, 80.0f));
    line(sc.progress) = Text(sc.progress.name, screen, glm::vec2(0.0f, -40.0f));
    lab->moneyPlans[static_cast<size_t>(sc.index)] =
        Slider("moneyPlan" + n, screen, glm::vec2(0.0f, -140.0f), glm::vec2(800.0f, 60.0f), false);
    // Screen 1 fills jindubis[0] with "jindubi0" and screen 2 fills jindubis[1] with "jindubi1".
    // An index of 0 would give -1 here, so the choose screen can't be built by this function.
    const int bar = sc.index - 1;  // jindubis count the two study screens only
    lab->jindubis[static_cast<size_t>(bar)] = Text("jindubi" + std::to_string(bar), screen, glm::vec2(0.0f, -220.0f));
    // Both study screens start hidden, which leaves the choose screen as the one in view.
    screen->SetActive(false);
}

}  // namespace

// The two components are added before any screen, because the screens are built straight into
// their fields.
engine::GameObject* BuildPrisonResearchPanel() {
    engine::GameObject* root = PanelRoot("PrisonResearch");
    auto* lab = root->AddComponent<PrisonResearch>();
    auto* texts = root->AddComponent<PrisonResearchLanguage>();
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    // The handlers capture the bare `lab` pointer. That holds because the component and the
    // buttons belong to the same root.
    Button("btn_close", bg, glm::vec2(420.0f, 690.0f), glm::vec2(100.0f, 100.0f), [lab] { lab->TurnOffButton(); });
    texts->investSprite = LanguageSprites("Sprites/UI/Research/btn_invest");
    texts->addSprite = LanguageSprites("Sprites/UI/Research/btn_double");
    texts->claims = LanguageSprites("Sprites/UI/Research/btn_claim");

    // Choose the investment.
    engine::GameObject* choose = Widget("Choose", bg, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    // Slot 0 is filled here by hand, as this screen has lines of its own; slots 1 and 2 are filled
    // by BuildStudyScreen.
    lab->gameObjects[0] = choose;
    texts->text1_6 = Text("text1_6", choose, glm::vec2(0.0f, 620.0f), glm::vec2(860.0f, 90.0f), 56);
    texts->text1_2 = Text("text1_2", choose, glm::vec2(0.0f, 450.0f), glm::vec2(860.0f, 200.0f));
    texts->text1_1 = Text("text1_1", choose, glm::vec2(0.0f, 280.0f));
    // The one slider of the three that can be dragged, as the investment is chosen with it; the
    // study screens only display theirs.
    lab->moneyPlans[0] = Slider("moneyPlan0", choose, glm::vec2(0.0f, 180.0f), glm::vec2(800.0f, 60.0f), true);
    // Has to be the first entry of putintoMoney, and the gain below the first of earnMoneys, to
    // match screen 0.
    lab->putintoMoney.emplace_back(LabelledValue(choose, texts->text1_3, "text1_3", "putintoMoney0", 40.0f));
    lab->baifenbi = LabelledValue(choose, texts->text1_4, "text1_4", "baifenbi", -60.0f);
    lab->earnMoneys.emplace_back(LabelledValue(choose, texts->text1_5, "text1_5", "earnMoney0", -160.0f));
    // The language component keeps the button's image, not the button, next to the pair of
    // pictures for it. Button puts both components on the same object, so the lookup finds the
    // image.
    texts->investSpriteNow = Button("btn_invest", choose, glm::vec2(0.0f, -400.0f), glm::vec2(420.0f, 140.0f),
                                    [lab] { lab->OnStartButton(); })
                                 ->GetComponent<engine::Image>();

    // Researching, then finished: the same lines, numbered by screen.
    using L = PrisonResearchLanguage;
    // The two rows don't number their labels alike: the title is text2_1 on one screen but text3_2
    // on the other, where text3_1 is the state line. Change a field and its name string together.
    const StudyScreen screens[] = {
        {"Researching", 1, {&L::text2_1, "text2_1"}, {&L::text2_2, "text2_2"}, {&L::text2_3, "text2_3"},
         {&L::text2_4, "text2_4"}, {&L::text2_5, "text2_5"}, {&L::text2_6, "text2_6"}},
        {"Finished", 2, {&L::text3_2, "text3_2"}, {&L::text3_3, "text3_3"}, {&L::text3_1, "text3_1"},
         {&L::text3_5, "text3_5"}, {&L::text3_6, "text3_6"}, {&L::text3_7, "text3_7"}},
    };
    // Array order is call order, so it decides where the appended values land.
    for (const StudyScreen& sc : screens) BuildStudyScreen(bg, lab, texts, sc);

    // Can be read only after the loop has filled slot 1. What follows adds the parts that the
    // shared builder does not cover.
    engine::GameObject* researching = lab->gameObjects[1].get();
    lab->curTimeText = LabelledValue(researching, texts->text2_8, "text2_8", "curTimeText", -320.0f);
    // The empty function makes Button skip its listener, so this button has no action bound to it.
    engine::Button* waiting = Button("btn_wait", researching, glm::vec2(0.0f, -460.0f), glm::vec2(420.0f, 140.0f), {});
    waiting->interactable = false;  // collectable once the study is done
    texts->text2_7 = Text("text2_7", waiting->gameObject(), glm::vec2(0.0f), glm::vec2(400.0f, 120.0f));

    engine::GameObject* finished = lab->gameObjects[2].get();
    // The two buttons of the finished screen are 360 wide with centres 440 apart, which leaves 80
    // between them. Their images go to the language component, as with the invest button.
    texts->claim = Button("btn_collect", finished, glm::vec2(-220.0f, -460.0f), glm::vec2(360.0f, 140.0f),
                          [lab] { lab->OnMoneyButton(); })
                       ->GetComponent<engine::Image>();
    texts->addSpriteNow = Button("btn_ads", finished, glm::vec2(220.0f, -460.0f), glm::vec2(360.0f, 140.0f),
                                 [lab] { lab->OnAdsButtonClicked(); })
                              ->GetComponent<engine::Image>();
    // Built here because the shared lines have no place for it, which is why text3_4 is absent
    // from the table above.
    texts->text3_4 = Text("text3_4", finished, glm::vec2(0.0f, -600.0f));
    return root;
}

}  // namespace content::ui

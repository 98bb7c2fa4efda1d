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
    label = Text(labelName, screen, glm::vec2(-220.0f, y), glm::vec2(440.0f, 70.0f));
    return Text(valueName, screen, glm::vec2(230.0f, y), glm::vec2(420.0f, 70.0f));
}

}  // namespace

engine::GameObject* BuildPrisonResearchPanel() {
    engine::GameObject* root = PanelRoot("PrisonResearch");
    auto* lab = root->AddComponent<PrisonResearch>();
    auto* texts = root->AddComponent<PrisonResearchLanguage>();
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    Button("btn_close", bg, glm::vec2(420.0f, 690.0f), glm::vec2(100.0f, 100.0f), [lab] { lab->TurnOffButton(); });
    texts->investSprite = LanguageSprites("Sprites/UI/Research/btn_invest");
    texts->addSprite = LanguageSprites("Sprites/UI/Research/btn_double");
    texts->claims = LanguageSprites("Sprites/UI/Research/btn_claim");

    // Choose the investment.
    engine::GameObject* choose = Widget("Choose", bg, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    lab->gameObjects[0] = choose;
    texts->text1_6 = Text("text1_6", choose, glm::vec2(0.0f, 620.0f), glm::vec2(860.0f, 90.0f), 56);
    texts->text1_2 = Text("text1_2", choose, glm::vec2(0.0f, 450.0f), glm::vec2(860.0f, 200.0f));
    texts->text1_1 = Text("text1_1", choose, glm::vec2(0.0f, 280.0f));
    lab->moneyPlans[0] = Slider("moneyPlan0", choose, glm::vec2(0.0f, 180.0f), glm::vec2(800.0f, 60.0f), true);
    lab->putintoMoney.emplace_back(LabelledValue(choose, texts->text1_3, "text1_3", "putintoMoney0", 40.0f));
    lab->baifenbi = LabelledValue(choose, texts->text1_4, "text1_4", "baifenbi", -60.0f);
    lab->earnMoneys.emplace_back(LabelledValue(choose, texts->text1_5, "text1_5", "earnMoney0", -160.0f));
    texts->investSpriteNow = Button("btn_invest", choose, glm::vec2(0.0f, -400.0f), glm::vec2(420.0f, 140.0f),
                                    [lab] { lab->OnStartButton(); })
                                 ->GetComponent<engine::Image>();

    // Researching.
    engine::GameObject* researching = Widget("Researching", bg, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    lab->gameObjects[1] = researching;
    texts->text2_1 = Text("text2_1", researching, glm::vec2(0.0f, 620.0f), glm::vec2(860.0f, 90.0f), 56);
    texts->text2_2 = Text("text2_2", researching, glm::vec2(0.0f, 450.0f), glm::vec2(860.0f, 200.0f));
    texts->text2_3 = Text("text2_3", researching, glm::vec2(0.0f, 300.0f));
    lab->putintoMoney.emplace_back(LabelledValue(researching, texts->text2_4, "text2_4", "putintoMoney1", 180.0f));
    lab->earnMoneys.emplace_back(LabelledValue(researching, texts->text2_5, "text2_5", "earnMoney1", 80.0f));
    texts->text2_6 = Text("text2_6", researching, glm::vec2(0.0f, -40.0f));
    lab->moneyPlans[1] = Slider("moneyPlan1", researching, glm::vec2(0.0f, -140.0f), glm::vec2(800.0f, 60.0f), false);
    lab->jindubis[0] = Text("jindubi0", researching, glm::vec2(0.0f, -220.0f));
    lab->curTimeText = LabelledValue(researching, texts->text2_8, "text2_8", "curTimeText", -320.0f);
    engine::Button* waiting = Button("btn_wait", researching, glm::vec2(0.0f, -460.0f), glm::vec2(420.0f, 140.0f), {});
    waiting->interactable = false;  // collectable once the study is done
    texts->text2_7 = Text("text2_7", waiting->gameObject(), glm::vec2(0.0f), glm::vec2(400.0f, 120.0f));
    researching->SetActive(false);

    // Finished.
    engine::GameObject* finished = Widget("Finished", bg, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(960.0f, 1500.0f));
    lab->gameObjects[2] = finished;
    texts->text3_2 = Text("text3_2", finished, glm::vec2(0.0f, 620.0f), glm::vec2(860.0f, 90.0f), 56);
    texts->text3_3 = Text("text3_3", finished, glm::vec2(0.0f, 450.0f), glm::vec2(860.0f, 200.0f));
    texts->text3_1 = Text("text3_1", finished, glm::vec2(0.0f, 300.0f));
    lab->putintoMoney.emplace_back(LabelledValue(finished, texts->text3_5, "text3_5", "putintoMoney2", 180.0f));
    lab->earnMoneys.emplace_back(LabelledValue(finished, texts->text3_6, "text3_6", "earnMoney2", 80.0f));
    texts->text3_7 = Text("text3_7", finished, glm::vec2(0.0f, -40.0f));
    lab->moneyPlans[2] = Slider("moneyPlan2", finished, glm::vec2(0.0f, -140.0f), glm::vec2(800.0f, 60.0f), false);
    lab->jindubis[1] = Text("jindubi1", finished, glm::vec2(0.0f, -220.0f));
    texts->claim = Button("btn_collect", finished, glm::vec2(-220.0f, -460.0f), glm::vec2(360.0f, 140.0f),
                          [lab] { lab->OnMoneyButton(); })
                       ->GetComponent<engine::Image>();
    texts->addSpriteNow = Button("btn_ads", finished, glm::vec2(220.0f, -460.0f), glm::vec2(360.0f, 140.0f),
                                 [lab] { lab->OnAdsButtonClicked(); })
                              ->GetComponent<engine::Image>();
    texts->text3_4 = Text("text3_4", finished, glm::vec2(0.0f, -600.0f));
    finished->SetActive(false);
    return root;
}

}  // namespace content::ui

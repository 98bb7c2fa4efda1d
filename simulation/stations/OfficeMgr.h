#pragma once
// The office: a tap target that opens the prison centre on the tab the prison needs most, the
// revenue tab while work units outnumber twice the prisoners and no line queue is long, else
// the production-line tab.
#include "engine/Component.h"
#include "engine/Object.h"

class OfficeMgr : public engine::Component {
public:
    static inline engine::Ref<OfficeMgr> Instance;

    bool isSelling = false;   // work units outnumber twice the prisoners inside
    bool isBuilding = false;  // an ordinary line's queue is long

    void OnClickOfficeArea();
    void CheckDisplayIcon() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetSelling() { isSelling = true; }
    void ClearSelling() { isSelling = false; }
    void SetBuilding() { isBuilding = true; }
    void ClearBuilding() { isBuilding = false; }
    void Listen(bool on);
    bool listening = false;
};

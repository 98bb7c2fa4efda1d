#pragma once
// The restaurant: seats where one prisoner each eats for a drawn time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/stations/StationPlace.h"

class RestaurantSeat : public StationPlace {
public:
    float eatTimeMin = 9.0f;
    float eatTimeMax = 12.0f;
    std::string direction = "-z";
    RestaurantSeat() { showTime = 9.0f; }

    void ShowImage(Prisoner* prisoner) override;
    void Start() override;
    void Update() override;
};

class RestaurantMgr : public engine::Component {
public:
    static inline engine::Ref<RestaurantMgr> Instance;
    std::vector<RestaurantSeat*> seats;  // refreshed by every operation

    int GetSeatCount();
    void ArrangeWork(Prisoner* p);
    void setWorkShow(Prisoner* p);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool listening = false;
};

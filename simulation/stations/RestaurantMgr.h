/*
 * Binds the shared station logic to the restaurant's arrangement and arrival events; a seat adds
 * its time range and facing.
 */
#pragma once
// The restaurant: seats where one prisoner each eats for a drawn time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/stations/StationPlace.h"

class RestaurantSeat : public StationPlace {
public:
    // Range for the single draw at the start step, so a seat keeps one length for all its guests.
    float eatTimeMin = 9.0f;
    float eatTimeMax = 12.0f;
    std::string direction = "-z";
    RestaurantSeat() { showTime = 9.0f; }

    void ShowImage(Prisoner* prisoner) override;
    void Start() override;
    void Update() override;
};

class RestaurantMgr : public StationMgr<RestaurantMgr, RestaurantSeat> {
public:
    std::vector<RestaurantSeat*>& seats = places;

    RestaurantMgr() : StationMgr(EventDefine::ArrangePrisonToRestaurant, EventDefine::ArriveTheRestaurant) {}
    int GetSeatCount() { return Count(); }
};

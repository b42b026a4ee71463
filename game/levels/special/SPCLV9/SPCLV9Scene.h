#pragma once
// The restaurant's scene, with the few values a test fixture may change:
// how many dishes win, how many plates ride the belt, how fast, and how
// many copies of the menu the pool holds.
class SPCLV9_AllPhase;

struct RestaurantSetup {
    int countEat = 3;
    int plates = 5;
    float plateSpeed = 1.9f;  // local units a second
    int copies = 2;
};

// Builds the restaurant into the scene being built.
SPCLV9_AllPhase* BuildRestaurant(const RestaurantSetup& setup);

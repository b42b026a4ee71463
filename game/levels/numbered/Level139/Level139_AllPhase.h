#pragma once
// The phone level, in two phases. First the objects of the room go onto
// their places (each reports through EndPhase); 1 s after the last one the
// phone grows to full size over 1 s, and only then do its keys answer.
// Then the number is dialled key by key: a wrong key sets the count back to
// nothing (and does not count as the first key of a new try) with the angry
// face; the last right key plays the clip, the love face and reports. Keys
// pressed after that only click and light up.
//
// The plant and the lamp are slid aside by the scene (MovePlant, MoveLamp).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class Level139_AllPhase : public LevelInstance<Level139_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPlant, trfLamp;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchEndPhase;  // first-phase objects still to place
    eng::Ref<eng::Transform> trfPhase2;                        // the phone, grown in after the first phase
    std::vector<int> NumberPhone;                              // key indices, in dialling order
    eng::AudioClipPtr clip;                                    // the number is complete
    int IndexNumberPhone = 0;                                  // keys dialled right so far

    static constexpr float kSlideX = 6.11f;
    static constexpr float kSlideTime = 1;
    static constexpr float kPhoneDelay = 1;  // real seconds after the last placement
    static constexpr float kPhoneGrow = 1;

    void MovePlant();
    void MoveLamp();
    void EndPhase(TouchSpriteRenderer* touch);
    void CheckNumberPhone(int Index);

    // The phone has grown to full size: its keys answer from then on.
    bool IsPhoneShown() const { return phoneShown_; }

private:
    bool phoneCalled_ = false;  // the grow is scheduled
    bool phoneShown_ = false;
};

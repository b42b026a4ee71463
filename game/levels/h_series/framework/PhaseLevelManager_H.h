#pragma once
// The row of screens of an H-series level, in play order. When the scene's
// objects are created it shows the screen of its start index: screen 0 in
// place, or screen k sliding in from local x -14 while screen k - 1 slides
// out to local x 15 (0.4 s each; the incoming one with a back-out ease; the
// outgoing one hidden on arrival). Only the screens raise phaseIndex.
//
// An index outside the row is a console line and changes nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Phase_H;

namespace PhaseH {
// The slide of a row of screens, shared by the rows of their own kind:
// every screen put at local (0, 0, 0) and hidden but the outgoing one
// (i - 1); screen 0 shown in place, or screen i sliding in over i - 1.
// An index outside the row is a console line from `owner` and changes
// nothing.
void ShowScreen(const std::vector<eng::Component*>& screens, int i, eng::Ref<eng::GameObject>& outgoing,
                eng::Ref<eng::GameObject>& incoming, const char* owner);
template <class P>
void ShowScreen(const std::vector<eng::Ref<P>>& screens, int i, eng::Ref<eng::GameObject>& outgoing,
                eng::Ref<eng::GameObject>& incoming, const char* owner) {
    std::vector<eng::Component*> plain;
    plain.reserve(screens.size());
    for (const eng::Ref<P>& s : screens) plain.push_back(s.get());
    ShowScreen(plain, i, outgoing, incoming, owner);
}
}  // namespace PhaseH

class PhaseLevelManager_H : public eng::Component {
public:
    static constexpr float kInFromX = -14;
    static constexpr float kOutToX = 15;
    static constexpr float kSlideSeconds = 0.4f;

    std::vector<eng::Ref<Phase_H>> phases;   // play order
    eng::Ref<eng::GameObject> currentPhase;  // the outgoing screen of the last slide
    eng::Ref<eng::GameObject> nextPhase;     // the incoming screen of the last slide
    int phaseIndex = 0;                      // the screen shown or about to be shown

    void Awake() override { ActiveNextPhase(phaseIndex); }
    // The screens' held reports are applied once play resumes.
    void Update() override;

    void ActiveNextPhase(int _phaseIndex);
};

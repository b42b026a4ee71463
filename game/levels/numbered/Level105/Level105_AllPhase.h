#pragma once
// The manicure level's controller. The chain of tools carries itself (each
// finished tool brings the next one in); the controller runs the soaking of
// the hand, counts the placed nails, opens the cream jar and plays the
// outro, at whose end it reports the level's one task.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"

class Level105_Nail;

class Level105_AllPhase : public ItemGame {
public:
    eng::Ref<eng::Transform> trfPot;          // the soaking bowl
    eng::Ref<eng::SpriteRenderer> renderPot;  // the water, faded in while the hand soaks
    eng::Ref<eng::Transform> trfHand;
    eng::Ref<eng::Transform> trfKeo;       // the pliers, brought in when soaking ends
    eng::Ref<eng::Transform> trfCliper;    // the clippers, brought in when plucking ends
    eng::Ref<eng::Transform> trfNailFile;  // the file, brought in when cutting or wiping ends
    eng::Ref<eng::Transform> trfPhaseNail; // the gel and new nails screen
    std::vector<eng::Ref<Level105_Nail>> nails;  // new nails still to place
    eng::Ref<eng::Transform> trfCream;     // the cream screen
    eng::Ref<eng::Transform> trfLidCream;
    eng::Ref<eng::Transform> renderBGOutro;

    static inline eng::Ref<Level105_AllPhase> Instance;

    // Finished screens leave to the left; the next one comes to the middle.
    static void SlideIn(const eng::Ref<eng::Transform>& t);
    static void SlideOut(const eng::Ref<eng::Transform>& t);
    // The level's face, when the scene has one.

    void Awake() override { Instance = this; }
    void OnDestroy() override;

    // Bound in the scene.
    void ActionPot();
    void OpenCream();
    void ShowPot() { SlideIn(trfPot); }
    void ShowCliper() { SlideIn(trfCliper); }
    void ShowFileNail() { SlideIn(trfNailFile); }
    // The nails filed: the gel and the new nails come in, and the hint
    // moves on to them.
    void ShowBoxNail();

    // A new nail is in place; the last one brings the cream.
    void CheckNail(Level105_Nail* nail);
    void Outro();

private:
    static inline const int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};

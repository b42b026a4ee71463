#pragma once
// A pouring step and its liquid.
//
// ItemDrag_Pour: a container dragged 1 above the finger and tilted while
// held. While its spout is in the target box in its step, the stream in use
// grows from the spout and fills the other container; once that container
// reaches the pour's end level the step is done. Taking the spout out of
// the box, or a release in the step, lets the stream in use go (it falls
// and keeps filling for half a second) and moves on to the next stream of
// the ring, skipping none: a stream still falling when its turn comes pours
// nothing until the index moves on again. Every release brings the
// container home.
//
// WaterPour: one stream: free, attached (growing at 10 units a second from
// a length of 1; the liquid arrives once it is longer than 5) or falling
// (moving down for 2 s, filling for the first half second, then free).
//
// ProgressWater: the filled container. Its level moves its surface sprite
// between the bottom and the top of its liquid area and is written to the
// liquid material's "Process"; each pouring frame raises it by `speed` a
// second up to its end level. Its waves run fast ("_WaveSpeed" 10) while the
// last pouring frame raised the level, slow (1) otherwise, so a pour that
// stopped short keeps its fast waves until a later pour finds the level at
// its end.
//
// ProcessWaterSpc4: a liquid that fills by itself: "Process" goes from
// `start` to `end` over `time` seconds.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

class ProgressWater : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> sprMain;  // the liquid area: its height is the level's range
    float progressFirst = 0;
    float progress = 0;     // 0 empty, 1 full
    float progressEnd = 1;  // filling stops here
    eng::Ref<eng::GameObject> wave;           // the surface
    eng::Ref<eng::GameObject> progressWater;  // the liquid body, shown once pouring starts
    float speed = 0.25f;                      // level per second of pouring
    float maxY = 0, minY = 0;                 // local heights of full and empty
    eng::MaterialPtr mar;                     // "Process", "_WaveSpeed"
    eng::MaterialPtr marWave;                 // "_WaveSpeed"
    float waveSpeed = 1;
    bool isPour = false;

    void Start() override;
    void LateUpdate() override;
    // One frame of filling.
    void Pour();
    void Layout();
};

class WaterPour : public eng::Component {
public:
    bool isStart = false;   // attached to the spout
    bool isActive = false;  // let go and falling
    eng::Ref<eng::SpriteRenderer> sprWater;  // its drawn height is the stream's length
    eng::Ref<ProgressWater> progressWater;   // what it fills while falling

    static constexpr float kGrowth = 10;    // units a second, up to about kLongest
    static constexpr float kLongest = 10;
    static constexpr float kReaches = 5;    // the liquid arrives beyond this length
    static constexpr float kFallFill = 0.5f;
    static constexpr float kFallTime = 2;
    static constexpr float kStreamZ = -1.39f;

    bool Free() const { return !isStart && !isActive; }
    void OnReset();
    void On(eng::Vector3 _point, ProgressWater* _progressWater);
    void Off(ProgressWater* _progressWater);

private:
    eng::Routine Fall();
    float Length() const;
    void SetLength(float length);
};

class ItemDrag_Pour : public ItemDrag_Vek {
public:
    eng::Ref<ItemStep> itemStep;
    float rotateZBase = 0;           // the tilt while held
    eng::Ref<eng::GameObject> Point;  // the spout
    std::vector<eng::Ref<WaterPour>> WaterPours;  // at least one
    int indexPour = 0;
    float progressEnd = 1;
    eng::Ref<ProgressWater> progressWater;
    eng::Ref<eng::GameObject> WaterFirst;  // shown while pouring into the box below the end level
    eng::Ref<ItemTargetBox> itemTarget;

    static constexpr float kLift = 1;        // above the finger
    static constexpr float kHomeTime = 0.35f;

    void OnDrag() override;
    void OnDrop() override;
    void DonePour();
    void Update() override;

private:
    // Finished while held: the collider is off, so the release that brings
    // the container home is watched for here.
    bool heldAtDone_ = false;
    WaterPour* Stream() const;
    // The stream in use let go, the end level handed over, the next stream.
    void LetGo();
};

class ProcessWaterSpc4 : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> water;
    float start = 0, end = 1, time = 1;

    void Start() override;
};

#pragma once
// A target that a step tool touches: Done switches it into its finished
// look once; OffActive hides it a while later.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ItemForDrag_Vek : public eng::Component {
public:
    bool isDone = false;
    eng::Ref<eng::GameObject> ObjActive;
    std::vector<eng::Ref<eng::GameObject>> ObjActives;
    eng::Ref<eng::GameObject> ObjOff;
    std::vector<eng::Ref<eng::GameObject>> ObjOffs;
    bool isOnActive = false;  // ObjActive on (and ObjOff off) when done, else the other way
    float timeDekay = 1.5f;
    eng::AudioClipPtr sopundPut;

    void Start() override { isDone = false; }
    virtual void Done();
    // After timeDekay seconds its own object goes off; nothing when it is
    // already inactive.
    void OffActive();

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    eng::Routine HideLater();
};

#pragma once
// A knife cut-scene of the washing level. OnMove (wired) gives every sprite
// of the piece that stays (`sprMain`, "Arrow" 0) and of the piece cut off
// (`sprLast`, "Arrow" 1) its own copy of the cut material, with the cut
// line ("Process") at the knife's world x, and puts the knife at its start.
// With chop points the knife goes to each in turn (`timeKnife` a move),
// chops down to `rotate` and back to `rotateBase` with its sound, and the
// cut line jumps to it at each chop's bottom; without them it makes one long
// cut to `PointEnd`, the line following it. Then it goes to `PointEnd`,
// and `ObjHides` hide and `ObjShows` show.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

class Knife_LvlSp5 : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> sprMain, sprLast;
    eng::MaterialPtr material;
    eng::Vector3 rotateBase{0, 0, 0}, rotate{0, 0, 0};  // local Euler angles
    float timeKnife = 0.3f;
    eng::Ref<eng::GameObject> Knife_Obj;
    eng::Ref<eng::GameObject> PointStart, PointEnd;
    std::vector<eng::Ref<eng::GameObject>> Points;
    std::vector<eng::Ref<eng::GameObject>> ObjHides, ObjShows;
    eng::AudioClipPtr soundKnife, soundKnife_long;

    void OnMove();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnMove", &Knife_LvlSp5::OnMove); }

private:
    eng::Routine Cut();
    void SetLine(float x);
    float KnifeX() const;
    std::vector<eng::MaterialPtr> cuts_;
};

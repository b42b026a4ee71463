#pragma once
// The baskets' tally: one arrival operation per kind of vegetable, bound to
// each vegetable's EventDone. The arrival that brings a kind's count to 0
// (or below, for a count that starts there) shows the kind's finished
// object and gives its basket the full look.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class Level29_AllPhase : public eng::Component {
public:
    eng::Ref<eng::Transform> doneBapCai;
    eng::Ref<eng::SpriteRenderer> renBapCai;
    eng::SpritePtr sprBapCai;
    int countBapCai = 0;
    eng::Ref<eng::Transform> doneCaTim;
    eng::Ref<eng::SpriteRenderer> renCaTim;
    eng::SpritePtr sprCaTim;
    int countCaTim = 0;
    eng::Ref<eng::Transform> doneCaRot;
    eng::Ref<eng::SpriteRenderer> renCaRot;
    eng::SpritePtr sprCaRot;
    int countCaRot = 0;
    eng::Ref<eng::Transform> doneMongToi;
    eng::Ref<eng::SpriteRenderer> renMongToi;
    eng::SpritePtr sprMongToi;
    int countMongToi = 0;
    eng::Ref<eng::Transform> doneBiDo;
    eng::Ref<eng::SpriteRenderer> renBiDo;
    eng::SpritePtr sprBiDo;
    int countBiDo = 0;
    eng::Ref<eng::Transform> doneSuHao;
    eng::Ref<eng::SpriteRenderer> renSuHao;
    eng::SpritePtr sprSuHao;
    int countSuHao = 0;

    void OnBapCai() { Arrive(doneBapCai, renBapCai, sprBapCai, countBapCai); }
    void OnCaTim() { Arrive(doneCaTim, renCaTim, sprCaTim, countCaTim); }
    void OnCaRot() { Arrive(doneCaRot, renCaRot, sprCaRot, countCaRot); }
    void OnMongToi() { Arrive(doneMongToi, renMongToi, sprMongToi, countMongToi); }
    void OnBiDo() { Arrive(doneBiDo, renBiDo, sprBiDo, countBiDo); }
    void OnSuHao() { Arrive(doneSuHao, renSuHao, sprSuHao, countSuHao); }

private:
    static void Arrive(const eng::Ref<eng::Transform>& done, const eng::Ref<eng::SpriteRenderer>& ren,
                       const eng::SpritePtr& spr, int& count);
};

/*
 * Derives the whole picture afresh each frame from the name and progress of the animation on track
 * 0, keeping no state between frames. The name's ending gives the height and the stars, and its
 * second character gives the colour.
 */
#include "Level141_MoleLook.h"

#include <algorithm>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string x(suffix);
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}
}  // namespace

void Level141_MoleLook::LateUpdate() {
    auto* skeleton = GetComponent<eng::SkeletonAnimation>();
    if (!body || !skeleton || !skeleton->valid()) return;
    eng::TrackEntryPtr e = skeleton->state().GetCurrent(0);
    const std::string name = e && e->IsValid() ? e->animationName() : std::string();
    // Without a usable duration the animation counts as finished, so "_Appear" is drawn fully up
    // and "_Disappear" fully down.
    const float t = e && e->IsValid() && e->duration() > 0 ? std::clamp(e->trackTime() / e->duration(), 0.0f, 1.0f) : 1;
    float up = 1;  // 0: in the hole, 1: standing
    if (name.empty() || EndsWith(name, "_Idle_Hide"))
        up = 0;
    else if (EndsWith(name, "_Appear"))
        up = t;
    else if (EndsWith(name, "_Disappear"))
        up = 1 - t;
    body->gameObject()->SetActive(up > 0.02f);
    const eng::Vector3 p = body->localPosition();
    // Halfway through "_Appear" up is 0.5, which puts the body at y = -0.7 with the default sunk.
    body->SetLocalPosition({p.x, sunk * (1 - up), p.z});
    // "M2_Idle" takes slotColors[1]; a name without a slot digit leaves the last colour in place.
    if (name.size() > 1 && name[0] == 'M' && name[1] >= '1' && name[1] <= '3')
        if (auto* r = body->GetComponent<eng::SpriteRenderer>()) r->SetColor(slotColors[name[1] - '1']);
    if (stars) stars->gameObject()->SetActive(EndsWith(name, "_Hit") || EndsWith(name, "_Stun"));
}

/*
 * Ranks two colliders by world z, then by the key from one source shared by the whole program,
 * then by creation index; a later test counts only when the earlier ones tie.
 */
#include "engine/physics/PickOrder.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace eng {
namespace {
PickOrder::SortingSource& Source() {
    static PickOrder::SortingSource source;
    return source;
}
}  // namespace

void PickOrder::SetSortingSource(SortingSource source) { Source() = std::move(source); }

SortingKey PickOrder::SortingOf(const GameObject& object) { return Source() ? Source()(object) : SortingKey{}; }

bool PickOrder::Before(const Collider2D& a, const Collider2D& b) {
    float za = a.transform()->position().z, zb = b.transform()->position().z;
    if (za != zb) return za < zb;
    if (Source()) {
        SortingKey sa = Source()(*a.gameObject()), sb = Source()(*b.gameObject());
        // Layer outweighs order: layer 1 with order 0 goes before layer 0 with order 9.
        if (sa != sb) return sa > sb;
    }
    return a.creationIndex() > b.creationIndex();
}

}  // namespace eng

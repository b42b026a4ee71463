/*
 * Gives each object a table slot on construction and takes it back on destruction, through a
 * shared free list. The destructor raises the generation as it gives the slot back, so ids of the
 * dead object no longer match.
 */
#include "engine/core/Object.h"

namespace eng {
namespace detail {
// Starts with one entry, so the first object gets slot 1.
std::vector<ObjectSlot>& gObjectSlots = *new std::vector<ObjectSlot>(1);
namespace {
std::vector<uint32_t>& gFreeSlots = *new std::vector<uint32_t>;
size_t gLive = 0;
}  // namespace
}  // namespace detail

Object::Object() {
    using namespace detail;
    uint32_t slot;
    if (!gFreeSlots.empty()) {
        slot = gFreeSlots.back();
        gFreeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(gObjectSlots.size());
        gObjectSlots.push_back({});
    }
    gObjectSlots[slot].object = this;
    id_ = {slot, gObjectSlots[slot].generation};
    ++gLive;
}

Object::~Object() {
    using namespace detail;
    ObjectSlot& s = gObjectSlots[id_.slot];
    s.object = nullptr;
    s.destroying = false;
    // Generation 0 is never handed out, so a default Ref can never match.
    if (++s.generation == 0) s.generation = 1;
    gFreeSlots.push_back(id_.slot);
    --gLive;
}

size_t LiveObjectCount() { return detail::gLive; }

}  // namespace eng

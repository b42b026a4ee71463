#pragma once
// The H-series trackers' list of what they still wait for: an item that
// reports is taken off when it is listed; anything else changes nothing.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace TrackH {

// Takes `item` off the list; true when it was listed.
template <class T, class U>
bool TakeOff(std::vector<eng::Ref<T>>& list, const U* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const eng::Ref<T>& p) { return p.get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The same by identity: an item destroyed since its report is still that
// item, and a null identity is never listed.
template <class T>
bool TakeOff(std::vector<eng::Ref<T>>& list, eng::ObjectId item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const eng::Ref<T>& p) { return item && p.id() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace TrackH

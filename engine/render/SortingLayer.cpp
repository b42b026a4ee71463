/*
 * Keeps one program-wide table that gives a layer name a stable id and, separately, a place in the
 * draw order. Ids come from the order in which names are first seen, so objects can store them,
 * while SetLayers rewrites the places behind them. NameToID is the one way in for new names, and
 * SetLayers goes through it too. Code that compares layers for drawing must use the place from
 * GetLayerValueFromID, not the id.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace eng {
namespace {

// The two vectors grow together, and the places are a permutation of 0..n-1, so no two layers tie.
struct LayerTable {
    std::vector<std::string> names{"Default"};  // by id
    std::vector<int> value{0};                  // draw place by id
};

LayerTable& L() {
    static LayerTable l;
    return l;
}

uint64_t gLayerVersion = 0;

}  // namespace

// With Default = 0 and A = 1 known, the list {B, A} first adds B as id 2. The order becomes [2,
// 1], then [0, 2, 1] once Default goes to the bottom, so B gets place 1 and A place 2.
void SortingLayer::SetLayers(const std::vector<std::string>& namesBottomFirst) {
    LayerTable& l = L();
    std::vector<int> order;  // ids in draw order
    for (const auto& n : namesBottomFirst) {
        int id = NameToID(n);
        // A name listed twice keeps its first position; a second entry would leave a gap in the
        // places.
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    if (std::find(order.begin(), order.end(), kDefaultId) == order.end()) order.insert(order.begin(), kDefaultId);
    // Layers not listed keep their relative order above the listed ones.
    std::vector<int> rest;
    for (int id = 0; id < static_cast<int>(l.names.size()); ++id)
        if (std::find(order.begin(), order.end(), id) == order.end()) rest.push_back(id);
    // Compares the old places, so this must run before the loop below overwrites them.
    std::sort(rest.begin(), rest.end(), [&](int a, int b) { return l.value[a] < l.value[b]; });
    order.insert(order.end(), rest.begin(), rest.end());
    for (int place = 0; place < static_cast<int>(order.size()); ++place) l.value[order[place]] = place;
    ++gLayerVersion;
}

int SortingLayer::NameToID(std::string_view name) {
    if (name.empty()) return kDefaultId;
    LayerTable& l = L();
    for (int id = 0; id < static_cast<int>(l.names.size()); ++id)
        if (l.names[id] == name) return id;
    // The table holds at least Default, so max_element has an element to return.
    int top = *std::max_element(l.value.begin(), l.value.end());
    l.names.emplace_back(name);
    l.value.push_back(top + 1);
    ++gLayerVersion;
    return static_cast<int>(l.names.size()) - 1;
}

// The reference points into the table: copy the name if it must outlive an added layer or a Reset.
const std::string& SortingLayer::IDToName(int id) {
    LayerTable& l = L();
    if (id < 0 || id >= static_cast<int>(l.names.size())) return l.names[0];
    return l.names[id];
}

int SortingLayer::GetLayerValueFromID(int id) {
    LayerTable& l = L();
    if (id < 0 || id >= static_cast<int>(l.names.size())) return l.value[0];
    return l.value[id];
}

bool SortingLayer::Exists(std::string_view name) {
    for (const auto& n : L().names)
        if (n == name) return true;
    return false;
}

std::vector<std::string> SortingLayer::Layers() {
    auto& l = L();
    std::vector<int> ids(l.names.size());
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return l.value[a] < l.value[b]; });
    std::vector<std::string> out;
    for (int id : ids) out.push_back(l.names[id]);
    return out;
}

void SortingLayer::Reset() {
    // Ids other than Default's stop being valid here. The version still moves forward, so a cache
    // filled earlier sees a difference.
    L() = {};
    ++gLayerVersion;
}

uint64_t SortingLayer::version() { return gLayerVersion; }

}  // namespace eng

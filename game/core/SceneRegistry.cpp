/*
 * Keeps a list of scene names with their kinds beside the engine's own scene table. Register fills
 * both, and the queries read only this list, in registration order.
 */
#include "game/core/SceneRegistry.h"

#include <utility>

#include "engine/core/Log.h"

namespace SceneRegistry {

namespace {
struct Entry {
    std::string name;
    SceneKind kind;
};
// Program code, not state: registrations outlive runtime resets.
std::vector<Entry>& Entries() {
    // Built on first call, so registrations made during static initialization find a ready list
    // whatever the order of the source files.
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

const char* KindName(SceneKind kind) {
    switch (kind) {
        case SceneKind::Boot: return "boot";
        case SceneKind::Numbered: return "numbered";
        case SceneKind::Special: return "special";
        case SceneKind::Decor: return "decor";
        case SceneKind::StepDrag: return "step-drag";
        case SceneKind::HSeries: return "H-series";
        case SceneKind::TestFixture: return "test fixture";
    }
    return "unknown";
}

bool Register(std::string name, SceneKind kind, eng::SceneBuilder builder) {
    if (eng::SceneManager::IsRegistered(name)) {
        // The kind may be unknown, as a scene can be registered with the engine directly; the
        // message then leaves it out.
        const std::optional<SceneKind> first = KindOf(name);
        eng::Log::Error("Scene \"" + name + "\" is registered already" +
                        (first ? std::string(" (") + KindName(*first) + ")" : std::string()) + "; the " +
                        KindName(kind) + " scene of that name is not registered");
        return false;
    }
    eng::SceneManager::Register(name, std::move(builder));
    // The name is moved only here, after the engine's registration has used it.
    Entries().push_back({std::move(name), kind});
    return true;
}

std::vector<std::string> Names(SceneKind kind) {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
        if (e.kind == kind) out.push_back(e.name);
    return out;
}

// Everything but boot scenes counts, decor and test fixtures included.
std::vector<std::string> LevelNames() {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
        if (e.kind != SceneKind::Boot) out.push_back(e.name);
    return out;
}

std::optional<SceneKind> KindOf(std::string_view name) {
    for (const Entry& e : Entries())
        if (e.name == name) return e.kind;
    return std::nullopt;
}

}  // namespace SceneRegistry

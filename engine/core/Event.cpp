/*
 * Runs scene-wired call lists and keeps them correct when a hierarchy is copied. While a copy is
 * under way, each copied list adds itself to a per-thread collection, and RemapAfterCopy then
 * redirects its entries once the copies exist.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"

namespace eng {

namespace {
thread_local std::vector<EventList*>* tCopiedLists = nullptr;
}

namespace detail {
std::vector<EventList*>* BeginEventListCopy(std::vector<EventList*>* lists) {
    // The caller hands this back to EndEventListCopy, which lets one collection nest inside
    // another.
    std::vector<EventList*>* previous = tCopiedLists;
    tCopiedLists = lists;
    return previous;
}
void EndEventListCopy(std::vector<EventList*>* previous) { tCopiedLists = previous; }
}  // namespace detail

EventList::EventList(const EventList& other) : calls_(other.calls_) {
    if (tCopiedLists) tCopiedLists->push_back(this);
}

EventList::~EventList() {
    // A list destroyed during collection, such as a temporary, must not leave a dangling pointer
    // behind.
    if (tCopiedLists) std::erase(*tCopiedLists, this);
}

void EventList::AddCall(Component& target, std::string method, EventArg arg) {
    Call c;
    c.target = Ref<Object>(target);
    c.method = std::move(method);
    c.arg = std::move(arg);
    calls_.push_back(std::move(c));
}

void EventList::Invoke() const {
    if (calls_.empty()) return;
    // Calls may add or remove listeners, so the loop runs over its own copy.
    auto snapshot = calls_;
    for (const Call& c : snapshot) {
        if (!c.target) {
            // Unowned, or an owner that is gone (then skipped).
            if (c.target.id()) continue;
            if (c.plain) c.plain();
            continue;
        }
        Object* target = c.target.get();
        if (!c.method.empty())
            static_cast<Component*>(target)->CallMethod(c.method, c.arg);
        else if (c.bound)
            c.member(*target, c.arg);
        else if (c.plain)
            c.plain();
    }
}

void EventList::RemapAfterCopy(const RefRemap& remap) {
    std::erase_if(calls_, [&](Call& c) {
        if (Ref<Object>* arg = std::get_if<Ref<Object>>(&c.arg)) remap.Remap(*arg);
        // Unowned entries and targets outside the copied hierarchy stay as they are.
        if (!c.target.id() || !remap.Find(c.target.id())) return false;
        // A plain callable bound to a template object would still call the template.
        if (c.method.empty() && !c.bound) return true;
        remap.Remap(c.target);
        return false;
    });
}

}  // namespace eng

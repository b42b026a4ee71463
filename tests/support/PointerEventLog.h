#pragma once
// A component that writes "<object>:<event>" into a shared log for every
// pointer event of the event system its object receives, for tests of the
// UI route and of scene objects hit through the 2D physics raycaster.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng::test {

class PointerEventLog : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    explicit PointerEventLog(std::vector<std::string>* log) : log_(log) {}
    std::vector<Vector2> dragDeltas;
    std::vector<int> pointerIds;  // of every down
    std::string droppedName;      // the dragged object of the last drop

    void OnPointerEnter(PointerEventData&) override { Put("enter"); }
    void OnPointerExit(PointerEventData&) override { Put("exit"); }
    void OnPointerDown(PointerEventData& e) override {
        pointerIds.push_back(e.pointerId);
        Put("down");
    }
    void OnPointerUp(PointerEventData&) override { Put("up"); }
    void OnPointerClick(PointerEventData&) override { Put("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Put("potential"); }
    void OnBeginDrag(PointerEventData&) override { Put("begin"); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta);
        Put("drag");
    }
    void OnEndDrag(PointerEventData&) override { Put("end"); }
    void OnDrop(PointerEventData& e) override {
        droppedName = e.pointerDrag ? e.pointerDrag->name : "";
        Put("drop");
    }

    // The events of one object, in order, without its name.
    static std::vector<std::string> Of(const std::vector<std::string>& log, const std::string& object) {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.rfind(object + ":", 0) == 0) out.push_back(e.substr(object.size() + 1));
        return out;
    }

private:
    void Put(const char* what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

}  // namespace eng::test

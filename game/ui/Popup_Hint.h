#pragma once
// The hint popup: the picture of the level's current hint phase with its
// captions, each placed, sized and lettered as the level's hint record
// says, in the player's language. It holds the level while tasks remain.
//
// The pictures and the record come from content and need not agree with
// the phase: a phase without a picture shows none, and caption slots beyond
// the captions that exist (or with an empty caption) stay empty.
#include <vector>

#include "game/ui/PopupCycle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class UIButton;

class Popup_Hint : public PopupCycle {
public:
    Popup_Hint() : PopupCycle(&PopupRows::Hint) {}
    Popup_Hint(const Popup_Hint&) = default;

    eng::Ref<eng::Image> imgBase;     // the hint picture
    eng::Ref<eng::Image> imgBaseCol;  // its frame; not written here
    std::vector<eng::Ref<eng::Text>> txtHint;  // the caption slots, in order
    eng::Ref<UIButton> btnClose;
    UIButton* BackButton() const override;  // the close button

    void Start() override;
    void CallStart();
    // Hides the popup ad and starts the hide animation when the popup rests.
    void OnHide() override;
    // The end of the hide animation: lets the level go while tasks remain
    // (so the tap that closed it never reaches the level) and closes.
    void OnBackPressed() override;
    // The level was won or a task reported while it was open: lets the
    // level go (unless something else holds it) and closes at once.
    void AutoHide();

    void RemapRefs(const eng::RefRemap& remap) override;
};

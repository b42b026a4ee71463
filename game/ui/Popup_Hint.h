#pragma once
// The hint popup: the picture of the level's current hint phase with its
// captions, each placed as the level's hint record says, in the player's
// language, never smaller than reads on the phone and in a box that holds
// all its lines. It holds the level while tasks remain.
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
struct HintTextData;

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

    // A caption's letters on the 540 x 960 screen stand at least 16 px tall
    // at this font size; its box keeps this margin inside the picture.
    static constexpr float kReadablePixels = 22;
    static constexpr float kMargin = 20;

private:
    // The record's caption in its slot, at a size that reads and in a box
    // that holds all of its lines.
    void FitCaption(eng::Text& slot, const HintTextData& caption) const;
};

/*
 * Shows the streak's stage and pays its bonus seconds when the popup closes. CallStart reads the
 * stage lengths, draws the bar from CountWinStreak, shows the ad and holds the level. The claim
 * button only starts the hide animation and removes the ad; OnBackPressed then releases the hold,
 * closes and hands the bonus to UIControl. The drawing and Bonus() both split the streak into 1, 2
 * and anything else, so they have to change together.
 */
#include "game/ui/Popup_WinStreak.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/UIControl.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace {

// The whole part as an integer (spaces around it allowed); none otherwise.
bool ParseInt(std::string_view part, int& out) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // from_chars accepts no leading plus, so "+12" needs this to be read as 12.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check refuses trailing text such as "12s", and the error check covers overflow.
    // `out` is written only on success.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return false;
    out = value;
    return true;
}

}  // namespace

// "12,x,30" sets the first and third stage, leaves the second and returns false. "12,18" sets two,
// leaves the third and returns true, since a part that is not there is no error. "12," does fail,
// because its second part is there but empty.
bool Popup_WinStreak::ParseStages(const std::string& text, int& s1, int& s2, int& s3) {
    int* stages[3] = {&s1, &s2, &s3};
    std::string_view rest = text;
    bool whole = true;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = rest.find(',');
        int value = 0;
        if (ParseInt(rest.substr(0, comma), value) && value >= 0)
            *stages[i] = value;
        else
            whole = false;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // An empty text leaves all three stages as they are and counts as valid.
    return whole || text.empty();
}

void Popup_WinStreak::Start() {
    if (btnClaim) btnClaim->SetUpEvent([this] { OnHide(); });
}

void Popup_WinStreak::CallStart() {
    static constexpr const char* kDefaultStages = "10,15,20";
    const std::string text = Veltra::VeltraFirebase::remote.GetRemoteString("winstreak_time_stages", kDefaultStages);
    // The stages are members, so a refused part keeps the value of the last opening, or 10, 15 or
    // 20 at first.
    if (!ParseStages(text, stage1, stage2, stage3)) {
        // Read at every opening: said once for each text.
        static std::string reported;
        if (text != reported)
            eng::Log::Warning("Remote config: the value \"" + text +
                              "\" of winstreak_time_stages has parts that are not whole seconds of 0 or more; "
                              "those stages keep what they had (the default is \"" + kDefaultStages + "\")");
        reported = text;
    }
    const eng::Ref<eng::Text> slots[3] = {txtSlot1, txtSlot2, txtSlot3};
    const int values[3] = {stage1, stage2, stage3};
    for (int i = 0; i < 3; ++i)
        if (slots[i]) slots[i]->SetText("+" + std::to_string(values[i]) + "s");

    const int count = GameConfig::Data.CountWinStreak;
    // A count of 1 lights one stage, 2 lights two, and any other count lights all three and fills
    // the bar.
    const bool second = count != 1;
    const bool third = count != 1 && count != 2;
    if (imgProgressValue) imgProgressValue->SetFillAmount(count == 1 ? 0.33f : count == 2 ? 0.66f : 1.0f);
    ui::SetShown(rectDoneProgress2.get(), second);
    ui::SetShown(rectInfoProgress2.get(), second);
    ui::SetShown(rectDoneProgress3.get(), third);
    ui::SetShown(rectInfoProgress3.get(), third);
    if (sprIconOnOff.size() >= 2) {
        if (imgIcon2) imgIcon2->sprite = sprIconOnOff[second ? 0 : 1];
        if (imgIcon3) imgIcon3->sprite = sprIconOnOff[third ? 0 : 1];
    }
    // OnHide reverses both the ad and the flag.
    VeltraCorvaneAdsManager::ShowMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = true;
    // The level waits under the popup: its clock starts counting once the
    // bonus is claimed.
    LevelHold::Hold();
}

// Leaves the popup open and the level held; closing and paying are left to OnBackPressed.
void Popup_WinStreak::OnHide() {
    if (anim) anim->SetTrigger(kHideTrigger);
    VeltraCorvaneAdsManager::HideMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
}

int Popup_WinStreak::Bonus() const {
    const int count = GameConfig::Data.CountWinStreak;
    // With the default stages a streak of 1 gives 10, 2 gives 15 and 3 or more gives 20.
    return count == 2 ? stage2 : count == 1 ? stage1 : stage3;
}

void Popup_WinStreak::OnBackPressed() {
    const int bonus = Bonus();
    // Matches the Hold in CallStart; without it the level would stay held after the popup closes.
    LevelHold::Release(this);
    CloseCycle();
    if (UIControl::Instance) UIControl::Instance->OnShowClaimTime(static_cast<float>(bonus));
}

void Popup_WinStreak::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(imgProgressValue);
    remap.Remap(rectDoneProgress2);
    remap.Remap(rectDoneProgress3);
    remap.Remap(rectInfoProgress2);
    remap.Remap(rectInfoProgress3);
    remap.Remap(imgIcon2);
    remap.Remap(imgIcon3);
    remap.Remap(txtSlot1);
    remap.Remap(txtSlot2);
    remap.Remap(txtSlot3);
    remap.Remap(btnClaim);
}

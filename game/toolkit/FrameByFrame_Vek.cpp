/*
 * Runs a coroutine while the object is enabled, stepping through typeLiqid_Vek with timeAnim
 * seconds per frame. The list and isNLoop are read again on each pass, so edits made during a wait
 * take effect afterwards.
 */
#include "game/toolkit/FrameByFrame_Vek.h"
#include "game/toolkit/TouchList.h"

void FrameByFrame_Vek::OnEnable() {
    if (gameObject()->activeInHierarchy()) routine_ = StartCoroutine(Play());
}

void FrameByFrame_Vek::OnDisable() { StopCoroutine(routine_); }

void FrameByFrame_Vek::Show(int index) {
    if (spr) spr->SetSprite(typeLiqid_Vek[static_cast<size_t>(index)]);
}

eng::Routine FrameByFrame_Vek::Play() {
    int index = 0;
    while (true) {
        const int count = static_cast<int>(typeLiqid_Vek.size());
        if (!isNLoop) {
            // Nothing to cycle through: there is no frame to show and no
            // next index to compute.
            if (count == 0) co_return;
            // The list may have shrunk during the wait; without this reset Show would index past
            // its end.
            if (index >= count) index = 0;
            Show(index);
            co_await eng::WaitForSeconds(timeAnim);
            index = (index + 1) % count;
            continue;
        }
        if (index < count) {
            Show(index);
            co_await eng::WaitForSeconds(timeAnim);
            ++index;
            if (!isNLoop) co_return;
            continue;
        }
        // With three frames at 0.35 seconds, a one-shot run arrives here after about 1.05 seconds.
        // The other objects switch first, because switching this one off leads to OnDisable, which
        // stops the routine.
        TouchList::SetActive(objShow, true);
        TouchList::SetActive(objHide, false);
        gameObject()->SetActive(false);
        co_return;
    }
}

void FrameByFrame_Vek::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(spr);
    remap.Remap(objShow);
    remap.Remap(objHide);
}

/*
 * Opens and closes popups by type, keeps the list of live copies in order and passes the back key
 * to the front one. Opening looks for an existing copy, then for a template, and ends by moving
 * the popup to the front. Closing runs the close action, then destroys the popup or moves it to
 * the back. Popup actions may destroy the popup, so a Ref is held across them and tested
 * afterwards.
 */
#include "game/core/DialogManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_LoadScene.h"

void DialogManager::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnBackKey();
    if (!eng::Input::GetKeyDown(eng::KeyCode::Space)) return;
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(164);
}

bool DialogManager::OnBackKey() {
    if (!IsOpenDialog()) return false;
    // IsOpenDialog has just pruned the list and found it non-empty, so front() is a live popup
    // here.
    UIButton* back = dialogOnActive.front()->BackButton();
    if (!back || !back->isActiveAndEnabled()) return false;
    back->OnClick();
    return true;
}

void DialogManager::Prune() {
    std::erase_if(dialogOnActive, [](const eng::Ref<Dialog>& d) { return !d; });
}

Dialog* DialogManager::FindCopy(Match match) {
    Prune();
    for (const auto& d : dialogOnActive)
        if (match(d.get())) return d.get();
    return nullptr;
}

void DialogManager::Remove(const Dialog* dialog) {
    auto it = std::find_if(dialogOnActive.begin(), dialogOnActive.end(),
                           [dialog](const eng::Ref<Dialog>& d) { return d.get() == dialog; });
    if (it != dialogOnActive.end()) dialogOnActive.erase(it);
}

Dialog* DialogManager::Open(Match match, std::function<void()> eventOpen, std::function<void()> eventClose) {
    // A copy that is already showing is found too. It is opened again with the new actions, and
    // its earlier close action is replaced without running.
    Dialog* dialog = FindCopy(match);
    const Dialog* tmpl = nullptr;
    if (!dialog)
        for (const auto& t : dialogs)
            if (t && match(t.get())) {
                tmpl = t.get();
                break;
            }
    return Show(dialog, tmpl, std::move(eventOpen), std::move(eventClose));
}

Dialog* DialogManager::Show(Dialog* dialog, const Dialog* tmpl, std::function<void()> eventOpen,
                            std::function<void()> eventClose) {
    if (!dialog) {
        if (!tmpl) {
            eng::Log::Info("Does not Exist Dialog Open");
            return nullptr;
        }
        dialog = eng::Instantiate(*tmpl, dialogParent.get());
        // Listed before it opens, so its own open action can already find it by type. OnOpenDialog
        // then moves it to the front.
        dialogOnActive.emplace_back(dialog);
    }
    eng::Ref<Dialog> keep(dialog);
    OnOpenDialog(*dialog, std::move(eventOpen), std::move(eventClose));
    // The open action may have destroyed the popup at once.
    return keep.get();
}

void DialogManager::OnOpenDialog(Dialog& dialog, std::function<void()> eventOpen, std::function<void()> eventClose) {
    eng::Ref<Dialog> keep(dialog);
    dialog.OnlyOneEventOpen(std::move(eventOpen));
    dialog.OnlyOneEventClose(std::move(eventClose));
    dialog.Open();
    // When the open action destroyed the popup, its dead entry stays in the list until the next
    // Prune.
    if (!keep) return;
    dialog.transform()->SetAsLastSibling();
    // Removed before it is inserted, so a copy has one entry: opening C in [A, B, C] gives [C, A,
    // B].
    Remove(&dialog);
    dialogOnActive.insert(dialogOnActive.begin(), keep);
}

void DialogManager::Close(Match match) {
    Dialog* dialog = FindCopy(match);
    if (!dialog) {
        eng::Log::Info("Does not Exist Dialog Close");
        return;
    }
    eng::Ref<Dialog> keep(dialog);
    // Read before Close, because the close action may destroy the popup and the field with it.
    const bool kill = dialog->onKill;
    dialog->Close();
    // Closing A in [A, B] leaves [B], and a kept A is then added at the end, so IsOpenDialog tests
    // B next.
    Remove(dialog);
    if (!keep) return;
    if (kill)
        eng::Destroy(dialog->gameObject());  // its close action has run: it does not run again
    else
        dialogOnActive.push_back(keep);
}

void DialogManager::CloseDialog(Dialog* dialog) {
    if (!dialog) {
        eng::Log::Info("Does not Exist Dialog Close");
        return;
    }
    eng::Ref<Dialog> keep(dialog);
    Remove(dialog);
    if (dialog->onKill)
        eng::Destroy(static_cast<eng::Component*>(dialog));
    else
        dialogOnActive.push_back(keep);
}

void DialogManager::CloseAllDialog() {
    Prune();
    // Close actions may open or close other popups and so change the list, hence the loop over a
    // copy. An entry is tested again when its turn comes, as an earlier action may have destroyed
    // it. A popup newly created by such an action is not in the copy and stays open.
    const auto snapshot = dialogOnActive;
    for (const auto& d : snapshot)
        if (d && d->gameObject()->activeSelf()) d->Close();
}

bool DialogManager::IsOpenDialog() {
    Prune();
    return !dialogOnActive.empty() && dialogOnActive.front()->gameObject()->activeSelf();
}

eng::Camera* DialogManager::GetCamera() const { return canvas ? canvas->worldCamera.get() : nullptr; }

eng::Canvas* DialogManager::GetCanvas() const { return canvas.get(); }
eng::Transform* DialogManager::GetParent() const { return parent.get(); }
eng::Transform* DialogManager::GetUIParent() const { return uiParent.get(); }

#pragma once
// The popup registry of the boot scene. A popup is opened by its type: a
// hidden copy kept from an earlier opening is reused, else a copy of the
// type's template is made under dialogParent. dialogOnActive holds every copy
// that still exists, most recently opened first and closed ones at the end,
// so IsOpenDialog (the input gate of the whole game) asks whether the most
// recently opened popup is showing.
//
// A type without a template, or a close of a type that is not open, is a
// console line and nothing else: OpenDialog then gives none, which callers
// test before they go on.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Dialog.h"
#include "game/core/SceneInstance.h"

namespace eng {
class Camera;
class Canvas;
class Transform;
}  // namespace eng

class DialogManager : public SceneInstance<DialogManager> {
public:
    // Scene data.
    eng::Ref<eng::Transform> dialogParent;
    eng::Ref<eng::Transform> parent;
    eng::Ref<eng::Transform> uiParent;
    std::vector<eng::Ref<Dialog>> dialogs;  // one template per popup type
    eng::Ref<eng::Canvas> canvas;
    // Copies made so far (see above).
    std::vector<eng::Ref<Dialog>> dialogOnActive;

    // The Space key loads the normal level of index 164 (a shortcut for
    // trying the late levels). The back key (Escape) presses the back
    // button of the popup on top, when that popup is showing and has one.
    void Update() override;

    template <class T>
    T* OpenDialog(std::function<void()> eventOpen = {}, std::function<void()> eventClose = {}) {
        return static_cast<T*>(Open(&IsType<T>, std::move(eventOpen), std::move(eventClose)));
    }
    // The first copy of type T, open or hidden; none when there is none.
    template <class T>
    T* GetDialog() {
        return static_cast<T*>(FindCopy(&IsType<T>));
    }
    template <class T>
    void CloseDialog() {
        Close(&IsType<T>);
    }
    // Takes the popup out without closing it: with onKill it leaves the
    // list and its popup component is destroyed, else it moves to the end.
    void CloseDialog(Dialog* dialog);
    // Close() on every showing popup; the list order stays.
    void CloseAllDialog();
    // Arms both actions, opens (the open action runs now), draws the popup
    // above its siblings and moves it to the front of dialogOnActive.
    void OnOpenDialog(Dialog& dialog, std::function<void()> eventOpen, std::function<void()> eventClose);
    bool IsOpenDialog();

    eng::Camera* GetCamera() const;
    eng::Canvas* GetCanvas() const;
    eng::Transform* GetParent() const;
    eng::Transform* GetUIParent() const;

private:
    using Match = bool (*)(const Dialog*);
    // What the back key does; true when a popup took it.
    bool OnBackKey();
    template <class T>
    static bool IsType(const Dialog* d) {
        return dynamic_cast<const T*>(d) != nullptr;
    }
    void Prune();
    Dialog* FindCopy(Match match);
    Dialog* Open(Match match, std::function<void()> eventOpen, std::function<void()> eventClose);
    // Opens the copy, or a new copy of the template when there is none.
    Dialog* Show(Dialog* copy, const Dialog* tmpl, std::function<void()> eventOpen, std::function<void()> eventClose);
    void Close(Match match);
    void Remove(const Dialog* dialog);
};

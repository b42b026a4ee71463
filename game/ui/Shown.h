#pragma once
// Small shared steps of the menus and popups.
class LevelControl;
namespace eng {
class Component;
}

namespace ui {

// Shows or hides the object a component sits on; nothing for none.
void SetShown(const eng::Component* c, bool shown);
// The level being played; none on the home screen.
LevelControl* CurrentLevel();
// Whether the level being played still has tasks to do (a level whose tasks
// are all done is already on its way to the win).
bool TasksRemain();

}  // namespace ui

/*
 * Rebuilds the whole line from the controller's number and count on each LateUpdate, and touches
 * the text object only when the line has changed.
 */
#include "game/levels/numbered/Level139/Level139_Screen.h"

#include "game/levels/numbered/Level139/Level139_AllPhase.h"

void Level139_Screen::LateUpdate() {
    const Level139_AllPhase* phone = Level139_AllPhase::Instance.get();
    if (!txt || !phone) return;
    std::string shown;
    for (size_t i = 0; i < phone->NumberPhone.size(); ++i) {
        const int key = phone->NumberPhone[i];
        const bool dialled = static_cast<int>(i) < phone->IndexNumberPhone;
        const bool named = key >= 0 && key < static_cast<int>(keyNames.size());
        if (!shown.empty()) shown += ' ';
        // A dialled key whose index lies outside keyNames shows as a question mark instead of
        // reading past the list.
        shown += dialled ? (named ? keyNames[key] : std::string("?")) : std::string("-");
    }
    if (txt->text() != shown) txt->SetText(shown);
}

#pragma once
// The chosen interface language, the translation table keyed by the English
// text, and the fonts to draw each language with. A long-lived object of
// the boot scene: the first one is kept across scene loads.
//
// On its first frame it picks the language (the stored "Localize" value,
// else the device's language) and builds the table from the content asset
// "Localize" ten rows a frame, so start-up frames stay short; when the last
// row is in it sets the language, which refreshes every localised text and
// stores the choice. Until then every look-up gives its English key.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/Platform.h"
#include "game/core/LocalizeType.h"
#include "game/core/Module.h"
#include "game/core/Singleton.h"

class LocalizeManager : public Singleton<LocalizeManager> {
public:
    // Raised whenever the language is set.
    static inline Module::NoParamEvent Event_Localize;
    static inline const int eventTeardown = eng::AtTeardown([] { Event_Localize.Clear(); });

    static constexpr int kRowsPerFrame = 10;

    // English text -> [English, Korean, Japanese, Vietnamese]; none until loaded.
    std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> Localize;
    LocalizeType TypeLocalize = LocalizeType::EN;
    // Font asset names; empty is the default face list, whose Latin face
    // covers English and Vietnamese and whose CJK face Korean and Japanese.
    std::string fontEN;  // English
    std::string font;    // Korean, Japanese and Vietnamese

    // The current language's text for the English `Key`, and its font in
    // `fontOut`; the key itself while the table is not loaded or has no row.
    std::string GetTextByKey(std::string_view Key, std::string& fontOut) const;
    std::string GetTextByKey(std::string_view Key) const;
    // Makes `Type` current, raises Event_Localize, then stores it.
    void SetLocalizeType(LocalizeType Type);
    LocalizeType GetTypeLocalize() const { return TypeLocalize; }
    const std::string& GetFontByType() const { return TypeLocalize == LocalizeType::EN ? fontEN : font; }

    static eng::EventToken Subscribe(std::function<void()> fn) { return Event_Localize += std::move(fn); }
    static void Unsubscribe(eng::EventToken token) { Event_Localize -= token; }

    // The language for a device language: Vietnamese, Korean and Japanese
    // have their own, anything else is English.
    static LocalizeType FromSystemLanguage(eng::SystemLanguage language);

    void Start() override;

private:
    eng::Routine LoadTable();
};

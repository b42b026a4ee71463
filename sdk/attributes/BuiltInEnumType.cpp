/*
 * Turns a BuiltInEnumType value into its name through two tables, one for the three negative
 * members and one for those from 0 up. Both are indexed by position, so their order must follow
 * the enumeration in the header.
 */
#include "sdk/attributes/BuiltInEnumType.h"

#include <array>
#include <string_view>

#include "sdk/core/EnumNames.h"

namespace Veltra {

namespace {

// In value order from -3, so the position is value + 3: GameMainEvent, -2, sits at 1.
constexpr std::array<std::string_view, 3> kNegative = {"Quantity", "GameMainEvent", "GameActionEvent"};

// From NONE (0) on, in value order.
constexpr std::array<std::string_view, 96> kNames = {
    "NONE", "EffectEnum", "ShopItemKey", "MiscEnum", "QuestEnum", "AchievementEnum", "AdsItemKey", "RewardEnum",
    "SortingEnum", "SubscriptionKey", "ProductSystemAction", "ProductGameAction", "ItemTypeEnum",
    "InScreenPopupEnum", "CustomGameCondition", "ToggleEventEnum", "SoundEnum", "MusicEnum", "GameRootButtonEnum",
    "GameState", "MiniPopEnum", "NavigationEnum", "NavigateDialogEnum", "ToggleLink", "ScreenEnum", "PoolItemEnum",
    "TextUpdateKey", "DifficultyLevel", "GameCheckerEnum", "GlobalCallBackEnum", "ParameterGameActionEnum",
    "CustomPlayerDataProperty", "CustomDailyDataProperty", "CustomWeeklyDataProperty", "CustomSessionDataProperty",
    "CustomWaveDataProperty", "GlobalError", "SkillEnum", "GameSaveKey", "TutorialActionEnum", "TutorialActionParam",
    "TutorialEnableFlag", "TutorialMiniAction", "LogPlacement", "LogItemType", "RewardTypeFlag", "RemoteConfigKey",
    "TutorialSkipType", "Shortcut", "AnimationTriggerEnum", "AnimationSequenceEnum", "CustomProductEnum",
    "CustomTimeSettingEnum", "QuestTabEnum", "UpgradeTabEnum", "ShopTabEnum", "TutorialButtonEnum", "EventEnum",
    "LocationEnum", "GameLocationEnum", "PlayMode", "RandomItem", "UnlockConditionEnum", "AnimationSpriteSheetEnum",
    "CurveEnum", "CustomTimeTick", "UnlockEquipDataEnum", "CongratulationEnum", "ProductIndexEventEnum",
    "CoolDownKey", "GcCheckerEnum", "CustomPlayerArrayIntProperty", "CustomDailyArrayIntProperty",
    "CustomWeeklyArrayIntProperty", "CustomSessionArrayIntProperty", "CustomWaveArrayIntProperty",
    "GameSaveArrayIntKey", "InformEnum", "SpriteListEnum", "TutorialPopupKey", "FrameworkSharedData",
    "PlayerPrefEnum", "GameSettingSharedData", "FrameworkSharedObject", "BuiltInAction", "ActionLink",
    "GameConditionMode", "PlayerDataStock", "CustomQuantity", "SessionSharedString", "RegisterAction",
    "CustomDataEnumShortcut", "RandomLevelType", "BuiltInValidEnum", "ButtonPointAction", "IntroduceEnum",
};

// Breaks the build when a member or a name is added on one side only: the last value, 95, must be
// the last index of 96 names. It compares the ends only, so two swapped names would pass.
static_assert(static_cast<int>(BuiltInEnumType::IntroduceEnum) == 95 && kNames.size() == 96);

}  // namespace

// Negative members need their own branch because they cannot index kNames directly. For example -1
// reads kNegative[2], GameActionEvent, while 0 goes on to kNames and gives NONE. Values such as -4
// or 96 also reach EnumName, which answers for numbers outside the table.
std::string ToString(BuiltInEnumType type) {
    const int32_t v = static_cast<int32_t>(type);
    if (v < 0 && v >= -3) return std::string(kNegative[static_cast<size_t>(v + 3)]);
    return EnumName(kNames, v);
}

}  // namespace Veltra

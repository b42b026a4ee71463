#pragma once
// The enumerations the editor annotations name by value: each value's name
// is the name of an enumeration an annotation resolves.
#include <cstdint>
#include <string>

namespace Veltra {

enum class BuiltInEnumType : int32_t {
    Quantity = -3, GameMainEvent = -2, GameActionEvent = -1, NONE = 0,
    EffectEnum, ShopItemKey, MiscEnum, QuestEnum, AchievementEnum, AdsItemKey, RewardEnum, SortingEnum,
    SubscriptionKey, ProductSystemAction, ProductGameAction, ItemTypeEnum, InScreenPopupEnum, CustomGameCondition,
    ToggleEventEnum, SoundEnum, MusicEnum, GameRootButtonEnum, GameState, MiniPopEnum, NavigationEnum,
    NavigateDialogEnum, ToggleLink, ScreenEnum, PoolItemEnum, TextUpdateKey, DifficultyLevel, GameCheckerEnum,
    GlobalCallBackEnum, ParameterGameActionEnum, CustomPlayerDataProperty, CustomDailyDataProperty,
    CustomWeeklyDataProperty, CustomSessionDataProperty, CustomWaveDataProperty, GlobalError, SkillEnum,
    GameSaveKey, TutorialActionEnum, TutorialActionParam, TutorialEnableFlag, TutorialMiniAction, LogPlacement,
    LogItemType, RewardTypeFlag, RemoteConfigKey, TutorialSkipType, Shortcut, AnimationTriggerEnum,
    AnimationSequenceEnum, CustomProductEnum, CustomTimeSettingEnum, QuestTabEnum, UpgradeTabEnum, ShopTabEnum,
    TutorialButtonEnum, EventEnum, LocationEnum, GameLocationEnum, PlayMode, RandomItem, UnlockConditionEnum,
    AnimationSpriteSheetEnum, CurveEnum, CustomTimeTick, UnlockEquipDataEnum, CongratulationEnum,
    ProductIndexEventEnum, CoolDownKey, GcCheckerEnum, CustomPlayerArrayIntProperty, CustomDailyArrayIntProperty,
    CustomWeeklyArrayIntProperty, CustomSessionArrayIntProperty, CustomWaveArrayIntProperty, GameSaveArrayIntKey,
    InformEnum, SpriteListEnum, TutorialPopupKey, FrameworkSharedData, PlayerPrefEnum, GameSettingSharedData,
    FrameworkSharedObject, BuiltInAction, ActionLink, GameConditionMode, PlayerDataStock, CustomQuantity,
    SessionSharedString, RegisterAction, CustomDataEnumShortcut, RandomLevelType, BuiltInValidEnum,
    ButtonPointAction, IntroduceEnum,
};

// The member's name; a value outside the enumeration gives its decimal text.
std::string ToString(BuiltInEnumType type);

// How IndexByBuiltInEnumAttribute finds its enumeration.
enum class EnumFindBy : int32_t { BuiltInEnumType = 0, Name = 1 };

enum class BaseBuiltInAction : int32_t { StartGame = 0, FocusUnfinishedBuilder = 1 };

class BuiltInEnumTypeHelper {
public:
    // One number for an index within an enumeration type: index + 10000 x type.
    static int32_t ToUniversalKey(BuiltInEnumType builtInEnumType, int32_t index) {
        return index + 10000 * static_cast<int32_t>(builtInEnumType);
    }
};

}  // namespace Veltra

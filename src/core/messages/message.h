#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// What travels on the bus. SlotClick and SetBlood share a value; no game uses both.
NAMED_ENUM(Message, Button = 0, Axis = 1, WeaponUsed = 2, Hit = 3, Destroy = 4, Movement = 5, Aiming = 6,
           Choose = 7, Use = 8, Targetting = 9, Respawn = 10, Debug = 11, Cheat = 12, ShellRequest = 13,
           UpdateAmmo = 14, WeaponPrepared = 15, Timer = 16, GamePhase = 17, ParameterChanged = 18,
           HeroChase = 19, WeaponChase = 20, Spawn = 21, Result = 22, Exit = 23, StatisticUpdate = 24,
           UsedReactor = 25, SetCurrentInteract = 26, Connected = 27, Disconnected = 28, SignIn = 30,
           ToBattle = 31, Annoncement = 32, LevelLoaded = 33, LevelLoading = 34, ToHangar = 35,
           Highlighted = 36, TranslateAll = 37, Warning = 38, ItemShopBuy = 39, ItemShopSelect = 40,
           EntitiesInited = 41, ItemChange = 42, EntityUpdated = 43, ItemShopClick = 44, TabShopSelect = 45,
           ToShop = 46, AddToStackNew = 48, LoadLevelRequest = 49, SetPage = 50, ShopInited = 51,
           ToGameMode = 52, ToSettings = 53, UpdateProfileInfo = 54, SettingsGroupClick = 55, OptionSet = 56,
           OptionSave = 59, SettingsInit = 60, InitOptions = 61, OptionCancel = 62, OptionApply = 63,
           SettingsSave = 64, BattleMenuToExit = 65, Shot = 66, Zoom = 67, OptionChanged = 68,
           OptionRefresh = 69, StartLogIn = 70, GetTip = 71, SendTip = 72, SetWeapon = 74, ExitMenu = 75,
           ExitMenuReturn = 76, BattleMenuToBase = 77, BuyDetailedEntity = 79, Explosion = 81, OptionOk = 82,
           ApplyExitWindow = 83, ApplyWindowApply = 84, ApplyWindowCancel = 85, LockCursor = 86,
           EndPause = 87, ApplyExitWindowData = 88, MainMenuToExit = 89, SetStackElements = 90,
           CancelPage = 91, Disconnect = 92, SetAudioSource = 94, SetTeamScore = 95, RespawnRequest = 96,
           BattleTime = 97, SetTeam = 99, GrenadesUse = 100, TurretUse = 101, ToEquipment = 102,
           ShowDropedItem = 103, ViewInteractiveUse = 104, WeaponDropped = 105, StackChange = 107,
           StackWeaponTaken = 108, ProfileWeaponChase = 109, InitSlots = 110, DeselectSlot = 111,
           RefreshDebug = 112, ItemShopOperation = 113, ItemShopOperationAply = 114,
           ItemShopOperationCancel = 115, AnimationRequest = 116, SelectItem = 117, EntitySell = 118,
           ItemDoubleClick = 119, RefreshShopItemStats = 120, BattleAchieveRequest = 121, Recoil = 122,
           HighlighlerCreated = 123, EffectRequest = 124, ShowWindowRequest = 125, RankUp = 126, FragUp = 127,
           SoundRequest = 128, Crouch = 130, Reload = 132, SpeedChanged = 133, WindowOpened = 134,
           WindowClosed = 135, ModelInstantiated = 136, BattleMessageRequest = 139, ItemShopChase = 140,
           DestroyObjectRequest = 141, DestroyObjectReceive = 142, HighlightItem = 143, RequestPage = 144,
           ItemsInited = 146, NextSkin = 147, SkinSet = 148, AnimationResponse = 149, PickedUp = 150,
           FracturedRequest = 151, FracturedReceive = 152, BattleInformation = 153, NetMessageReceive = 154,
           ImpactApplied = 156, UnitInstantiated = 157, ItemDropped = 158, NextUnit = 159, ToMatchMaker = 161,
           JoinRoom = 162, ProfileLoaded = 163, DestroyStatic = 164, DragEvent = 165,
           PrivatePolicyAgreed = 166, Rate = 167, MergeUnit = 171, PutUnitToWay = 172, ReturnUnit = 173,
           OpenBox = 174, OthersClick = 175, Exchange = 176, ZoomPercent = 177, Earnings = 178,
           ServerClick = 179, LocalClick = 180, LandingBox = 181, ShowWarning = 182, AutoShotTimer = 183,
           LoadingProgress = 184, ItemClick = 185, Kills = 186, HidePanels = 187, InformerShow = 188,
           SwitchCamera = 190, CreateRoom = 193, SlotClick = 194, SetBlood = 194, RequestAchievment = 195,
           RequestLogin = 196, RequestLeaderboard = 197, RentSkin = 198, AddMoney = 199, TowerBuild = 200,
           AchieveIncrement = 201, UpdateDaily = 202, DailyClaim = 204, DailyNotification = 203,
           SetStartPage = 205, GardenModeChanged = 500, IncomeCollected = 501, NextSeason = 502,
           ShopNotification = 503, ExpCollected = 505, SiloCollect = 506, ToHarvest = 507,
           HarvestAnimation = 508, SlotHarvested = 509, GardenPCMModeChanged = 510, SiloReceived = 511,
           SiloOffer = 512, PauseGame = 601, CheckAddMoney = 602);

}  // namespace Qavo

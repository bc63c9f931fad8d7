#include "games/shooter/front_end.h"

#include "battle/control/game_manager.h"
#include "battle/control/unit_controller.h"
#include "battle/models/customization.h"
#include "core/files/saves.h"
#include "games/shooter/data/unit.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

namespace {

// The hub makes a scene's windows after its LevelLoaded, and they subscribe when they start.
Routine WindowsStarted() { co_await EndOfFrame(); }

// Null outside a match.
SettingsContainer* PlayerSettings() {
  const auto* manager = Instance<IGameManager>();
  return manager && manager->Current() ? manager->Current()->GetSettingsContainer() : nullptr;
}

void ApplyHeroSetting(SettingName name) {
  SettingsContainer* settings = PlayerSettings();
  for (const auto& hero : Resources::LoadAll<Unit>(kUnitsFolder)) {
    if (settings && hero->id == Saves::Get(SaveKey::Unit, 0) && hero->settings &&
        hero->settings->Contains(name))
      settings->SetSetting(name, *hero->settings->Get(name));
  }
}

}  // namespace

void FrontEnd::Start() {
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::GameManager, this);
}

void FrontEnd::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::RequestPage && parameters.Get<Page>() == Page::Base &&
      !std::exchange(signedIn, true))
    Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest, {hangar});
  if (message == Message::LevelLoaded) StartRoutine(parameters.Get<bool>() ? EnterMatch() : EnterHangar());
  // The controller reads its speed when it starts, before the unit has hit points to set.
  if (message == Message::Choose) ApplyHeroSetting(SettingName::Speed);
}

Routine FrontEnd::EnterHangar() {
  co_await WindowsStarted();
  Hub::Send(Message::SignIn, {Page::Base});
  // The hero was dressed before the wardrobe could hear of it.
  if (auto* outfit = Scene::FindComponent<CustomizationToon>()) {
    Hub::Send(Message::ItemsInited, {outfit->slots});
    const int skin = Saves::Get(SaveKey::Skin, 0);
    if (skin >= 0 && skin < std::ssize(outfit->skins)) outfit->SetSkin(skin);
  }
}

Routine FrontEnd::EnterMatch() {
  ApplyHeroSetting(SettingName::HP);
  co_await WindowsStarted();
  if (const SettingsContainer* settings = PlayerSettings()) {
    const Clamper health = *settings->GetSetting(SettingName::HP);
    Hub::Send(Message::ParameterChanged, {SettingName::HP, health.current, health.max});
  }
}

}  // namespace Qavo::Shooter

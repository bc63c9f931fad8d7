/*
 * Turns messages from the scenes, the windows and the UI part into page changes, and puts the
 * matching UI part in place. Reaction first forwards a message, then may pick a page; SetPage and
 * RequestPage store it in currentPage and leave through Show, which broadcasts SetPage to the
 * windows. Instantiate holds one part at a time, chosen in Start, on LevelLoaded or on a page
 * request, depending on `mode`. OnCreated must have registered this hub before Start does any
 * work, because a second hub destroys itself there.
 */
#include "ui/ui_main.h"

#include "core/formats/text_format.h"
#include "core/interfaces/cursor_controller.h"
#include "core/registry/instantiator.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"
#include "services/effects/ieffects.h"
#include "services/scenes/iscene_manager.h"
#include "ui/game_state_handler.h"

namespace Qavo {
namespace {

// Falls back to Base when no state handler is registered, so the cancel and option messages still
// lead to a page.
Page LastPage() {
  const auto* state = Instance<IGameStateHandler>();
  return state ? state->LastPage() : Page::Base;
}

std::string Magenta(const std::string& text) { return FormatString(text, "color:magenta"); }

}  // namespace

void UIMain::Describe(Fields<UIMain>& fields) {
  fields.Optional("mode", &UIMain::mode)
      .Optional("pathToLoading", &UIMain::pathToLoading)
      .Optional("pathToBase", &UIMain::pathToBase)
      .Optional("pathToBattle", &UIMain::pathToBattle)
      .Optional("pathToCommon", &UIMain::pathToCommon)
      .Optional("canvas", &UIMain::canvas)
      .Optional("canvasScaler", &UIMain::canvasScaler)
      .Optional("root", &UIMain::root)
      .Optional("referenceResolution", &UIMain::referenceResolution)
      .Optional("isFixedResolution", &UIMain::isFixedResolution)
      .Optional("portrait", &UIMain::portrait)
      .Optional("trailEffect", &UIMain::trailEffect);
}

void UIMain::Reaction(Message message, const Parameters& parameters) {
  Log::Info("Message [{}]", Magenta(NameOf(message)));
  // A SetPage sent to the hub shows its page but does not make it current.
  if (message == Message::SetPage) NoteShown(parameters.Get<Page>());
  // Stored before the broadcast, so a subscriber that handles the warning at once can already take
  // it with TakeUnshownWarning. Stored afterwards, a warning already dealt with would be left
  // waiting.
  if (message == Message::ShowWarning) unshownWarning = parameters;
  Event(message, parameters);

  switch (message) {
    case Message::SignIn:
    case Message::ToHangar: return SetPage(Page::Base);
    case Message::ToBattle: return SetPage(Page::Loading);
    case Message::ToShop: return SetPage(Page::Shop);
    case Message::ToGameMode: return SetPage(Page::GameMode);
    case Message::ToSettings: return SetPage(Page::Settings);
    case Message::ToEquipment: return SetPage(Page::Equipment);
    case Message::ExitMenu: return SetPage(Page::ExitMenu);
    case Message::ExitMenuReturn: return SetPage(Page::Battle);
    case Message::ApplyWindowCancel: return SetPage(LastPage());
    case Message::OptionCancel:
    case Message::OptionOk: return SetPage(LastPage() == Page::ExitMenu ? Page::ExitMenu : Page::Base);
    case Message::RequestPage: return RequestPage(parameters);
    case Message::ApplyExitWindow:
      // The data goes out before the page, so that the exit dialog's subscribers have it by the
      // time SetPage shows the dialog.
      Event(Message::ApplyExitWindowData, {Str(parameters), parameters.Get<Page>()});
      return SetPage(Page::ApplyExit, parameters);
    case Message::LevelLoaded: {
      // In the other modes a loaded level changes neither the part nor the page.
      if (mode != UIInstantiateMode::SceneLoading) return;
      const bool isBattle = parameters.Get<bool>();
      Instantiate(isBattle ? pathToBattle : pathToBase);
      return SetPage(isBattle ? Page::Battle : Page::Base, parameters);
    }
    default: return;
  }
}

void UIMain::SetPage(Page page) {
  currentPage = page;
  Show({page});
}

// The cause travels as one value, so that windows do not take a page in it for their page on close.
void UIMain::SetPage(Page page, const Parameters& cause) {
  currentPage = page;
  Show({page, Value(cause)});
}

void UIMain::RequestPage(const Parameters& parameters) {
  // currentPage changes before the broadcast in Show, so a window that asks for CurrentPage while
  // handling SetPage gets the new page.
  const Page page = currentPage = parameters.Get<Page>();
  Log::Info("Request page [{}]", Magenta(NameOf(page)));
  if (auto* cursor = Instance<ICursorController>()) cursor->EnableCursor(page != Page::Battle);
  // The request is passed on whole: a second page in it becomes the window's page on close.
  Show(parameters);

  if (mode != UIInstantiateMode::PageChanging) return;
  if (page == Page::Battle) Instantiate(pathToBattle);
  if (page == Page::LoadingScreen) Instantiate(pathToLoading);
  if (page == Page::Base) {
    Instantiate(pathToBase);
    // The exchange returns false the first time only, so later visits to Base skip this. The
    // instantiator is not kept in the member, so a later change of part does not call DestroyAll
    // on the common part.
    if (!std::exchange(isCommonInstantiated, true)) Instantiator::Create(Owner(), pathToCommon);
  }
}

void UIMain::Show(const Parameters& parameters) {
  NoteShown(parameters.Get<Page>());
  Event(Message::SetPage, parameters);
}

// With Base shown, noting Shop gives shownPage Shop and shownBefore Base. Noting Shop again makes
// both Shop.
void UIMain::NoteShown(Page page) { shownBefore = std::exchange(shownPage, page); }

void UIMain::Instantiate(const std::string& path) {
  Log::Info("{} Instantiate: {}", Owner()->name, path);
  // Asking for the part that is already there keeps it, with the state of its windows. Otherwise
  // the old part is destroyed before the new one is created.
  if (path == currentPath) return;
  currentPath = path;
  if (instantiator) instantiator->DestroyAll();
  instantiator = Instantiator::Create(Owner(), path);
  instantiator->AddSubscriber(this);
}

// MoveTrail divides by this, so the fallback without a canvas is 1 and not 0.
float UIMain::K() const { return canvas ? canvas->ScaleFactor() : 1; }

void UIMain::OnCreated() {
  // A scene that brings its own hub meets the one kept from before. The newcomer goes, and Start
  // and OnDestroyed compare the registered instance with `this` so that it neither builds a part
  // nor unregisters the survivor.
  if (Exists(kKey)) return Destroy(Owner());
  SaveInstance();
  Owner()->KeepAcrossScenes();
  FitScale();
}

void UIMain::Start() {
  if (Instance(kKey) != this) return;
  Registry::AddSubscriber(StaticType::SceneManager, this);
  if (pathToLoading.empty()) {
    auto* scenes = Instance<ISceneManager>();
    Instantiate(scenes && scenes->InBattle() ? pathToBattle : pathToBase);
  } else {
    Instantiate(pathToLoading);
  }
  CreateTrail();
}

void UIMain::OnFrame() {
  // Repeated each frame, so the scale follows a change of screen size.
  FitScale();
  if (trail) MoveTrail();
}

void UIMain::OnDestroyed() {
  if (Instance(kKey) == this) DeleteInstance();
}

void UIMain::FitScale() {
  if (!isFixedResolution || !canvasScaler || canvasScaler->mode != ScaleMode::ConstantPixelSize) return;
  // With the default reference of 1920 by 1080 and `portrait` set, a screen 2160 high gives 2160 /
  // 1080 = 2.
  const Vec2 scale = Screen::Size() / referenceResolution;
  canvasScaler->scaleFactor = portrait ? scale.y : scale.x;
}

void UIMain::CreateTrail() {
  auto* effects = Instance<IEffects>(StaticType::Effects);
  // An id of -1 means no trail. `trail` then stays null and OnFrame skips MoveTrail.
  SceneObject* effect =
      effects && trailEffect != -1 ? effects->Play(trailEffect, Root()->Position()) : nullptr;
  if (!effect) return;
  effect->SetParent(Root());
  effect->SetLocalScale(1);
  effect->SetActive(false);
  trail = Rect::Of(effect);
  trail->SetAnchor(Anchor::BottomLeft);
  trail->SetSizeDelta(Vec2(0));
}

void UIMain::MoveTrail() {
  const auto touches = Input::Touches();
  if (!touches.empty()) {
    // Screen pixels become canvas units: x = 540 at a scale of 0.5 is 1080. Only the first touch
    // is followed.
    trail->SetAnchoredPosition(touches.front().position / K());
    // Done once at the start of a touch, while the trail is still inactive, to bring it in front
    // of its siblings. It is activated only after it has been moved, so it does not appear at the
    // end of the previous touch.
    if (!trail->Owner()->ActiveSelf()) trail->Owner()->SetAsLastSibling();
  }
  trail->Owner()->SetActive(!touches.empty());
}

}  // namespace Qavo

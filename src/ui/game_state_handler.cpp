/*
 * Turns input and hub messages into page steps, cursor locks and shutdown. Start subscribes to
 * both sources, and Reaction sorts what arrives. OnSetPage records the page shown before and
 * whether a battle is on; SetPreviousPage matches both against the relations table when cancel is
 * pressed, and sends the page to step back to.
 */
#include "ui/game_state_handler.h"

#include "core/formats/text_format.h"
#include "core/interfaces/ui.h"
#include "core/types/button_key.h"
#include "engine/platform/application.h"
#include "engine/widgets/modal.h"
#include "ui/hub.h"

namespace Qavo {

void PageRelationship::Describe(Fields<PageRelationship>& fields) {
  fields.Required("currentPage", &PageRelationship::currentPage)
      .Required("previousPage", &PageRelationship::previousPage)
      .Optional("isBattleRelation", &PageRelationship::isBattleRelation);
}

void GameStateHandler::Describe(Fields<GameStateHandler>& fields) {
  fields.Optional("pageRelations", &GameStateHandler::pageRelations);
}

// The object outlives scene changes, so the last page and the login and battle flags carry over.
void GameStateHandler::OnCreated() { Owner()->KeepAcrossScenes(); }

void GameStateHandler::Start() {
  Hub::Connect(this);
  Registry::AddSubscriber(StaticType::Input, this);
  SaveInstance();
  Log::Info("[GameStateHandler] Inited");
}

void GameStateHandler::OnDestroyed() { DeleteInstance(); }

void GameStateHandler::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Button: return OnButton(parameters);
    case Message::SetPage: return OnSetPage(parameters.Get<Page>());
    case Message::Exit: return CloseGame();
    case Message::Respawn:
      if (!parameters.Get<bool>()) return;
      Event(Message::LockCursor, {true});
      return Event(Message::Annoncement, {Translate("iSpawn")});
    case Message::ApplyWindowApply:
      // The flag is the player's answer and the page tells what was asked: Base disconnects, None
      // asks for the exit.
      if (!parameters.Get<bool>()) return;
      if (parameters.Get<Page>() == Page::Base) Event(Message::Disconnect);
      if (parameters.Get<Page>() == Page::None) Event(Message::Exit, {true});
      return;
    default: return;
  }
}

Page GameStateHandler::CurrentPage() const { return Hub::ShownPage(); }

void GameStateHandler::OnButton(const Parameters& parameters) {
  const auto key = parameters.Get<ButtonKey>();
  const auto mode = parameters.Get<ButtonMode>();
  if (mode == ButtonMode::Down) {
    if (key == ButtonKey::Cancel && !Modal::KeepsCancelFrom(this)) {
      Event(Message::CancelPage, {CurrentPage()});
      SetPreviousPage(CurrentPage());
    }
    if (key == ButtonKey::LightItems) Event(Message::ShowDropedItem);
    if (key == ButtonKey::Tab && CurrentPage() == Page::Battle)
      Event(Message::Result, {true, ResultContext::TabPressed});
  } else if (mode == ButtonMode::Up && key == ButtonKey::Tab) {
    // Sent on any page, so a result opened in battle is still withdrawn if the page changed while
    // Tab was held.
    Event(Message::Result, {false, ResultContext::TabPressed});
    Event(Message::LockCursor, {true});
  }
}

void GameStateHandler::OnSetPage(Page page) {
  const IUI* hub = Instance<IUI>();
  lastPage = hub ? hub->PageShownBefore() : Page::None;
  if (page == Page::Login || page == Page::ExitMenu || page == Page::ApplyExit)
    Event(Message::LockCursor, {false});
  if (page == Page::Base) isBattle = false;
  if (page == Page::Battle) {
    Event(Message::LockCursor, {true});
    isBattle = true;
  }
}

void GameStateHandler::SetPreviousPage(Page page) {
  const auto relation = std::ranges::find_if(pageRelations, [&](const PageRelationship& row) {
    // In battle, any battle row for the page fits, whatever lastPage is. Outside, with lastPage at
    // Base, a non-battle row leading to Base fits and one leading to Login does not. When lastPage
    // is the page itself, the first row for it wins regardless of its flag, so the order of the
    // table matters.
    const bool fits = row.isBattleRelation == isBattle && (row.previousPage == lastPage || isBattle);
    return row.currentPage == page && (fits || lastPage == page);
  });
  if (relation != pageRelations.end() && relation->previousPage != Page::None) {
    Event(Message::SetPage, {relation->previousPage});
  } else if (!isBattle) {
    // With no step found, the shown page becomes the last one, so the next cancel on it takes the
    // first row for that page.
    lastPage = CurrentPage();
  }
}

void GameStateHandler::CloseGame() {
  Event(Message::Disconnect);
  Application::Quit();
}

}  // namespace Qavo

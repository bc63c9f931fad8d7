#pragma once

#include "core/registry/registry.h"
#include "core/types/page.h"
#include "engine/scene/component.h"

namespace Qavo {

// Why the match result is shown.
NAMED_ENUM(ResultContext, None = 0, CalculatedResult = 1, PlayerDead = 2, TabPressed = 3);

class IGameStateHandler {
 public:
  static constexpr StaticType kKey = StaticType::GameStateHandler;
  virtual ~IGameStateHandler() = default;

  virtual bool IsLogin() const = 0;
  virtual void SetLogin(bool login) = 0;
  // The page shown, as Hub::ShownPage() gives it (the hub keeps it; Hub::CurrentPage() is the page asked
  // for).
  virtual Page CurrentPage() const = 0;
  // Where the cancel key and the option screens step back to. Not the hub's page shown before: a step back by
  // the page table leaves it as it was.
  virtual Page LastPage() const = 0;
};

// Where the cancel key leads from a page. Outside battle it counts only for a player who came from there.
struct PageRelationship {
  static void Describe(Fields<PageRelationship>& fields);

  Page currentPage = Page::None;
  Page previousPage = Page::None;
  bool isBattleRelation = false;
};

// Follows the pages the hub shows (the hub keeps the page; the handler keeps the step back), and turns the
// cancel and tab keys, respawns and exit confirmations into UI messages.
class GameStateHandler : public Component, public Sender, public virtual IStatic, public IGameStateHandler {
 public:
  static void Describe(Fields<GameStateHandler>& fields);

  StaticType ServiceKey() const override { return kKey; }
  std::string Description() const override { return "[GameStateHandler]"; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  bool IsLogin() const override { return isLogin; }
  void SetLogin(bool login) override { isLogin = login; }
  Page CurrentPage() const override;
  Page LastPage() const override { return lastPage; }

  void CloseGame();
  // Steps back from `page` by the table. The windows change, but the hub's current page does not.
  void SetPreviousPage(Page page);

  std::vector<PageRelationship> pageRelations;

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void OnButton(const Parameters& parameters);
  void OnSetPage(Page page);

  Page lastPage = Page::None;
  bool isLogin = false;
  bool isBattle = false;
};

}  // namespace Qavo

#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Qavo {

class IUnitController;

// A unit's link to the match services, which put one on every unit.
class ISync : public virtual ISender {
 public:
  virtual bool IsLocal() const = 0;
  virtual bool IsMine() const = 0;
  virtual int ViewID() const = 0;
  virtual std::string NickName() const = 0;
  virtual int Team() const = 0;
};

// A unit's identity in a match.
class INetPlayer {
 public:
  virtual ~INetPlayer() = default;
  virtual bool IsMine() const = 0;
  virtual bool IsLocal() const = 0;
  virtual int PlayerID() const = 0;
  virtual int TeamID() const = 0;
  virtual void SetTeamID(int team) = 0;
  virtual int WeaponId() const { return 0; }
  virtual std::string NickName() const = 0;
  virtual Vec3 LookPoint() const { return Vec3(0); }
  virtual SceneObject* Transform() const = 0;
  virtual ISync* Sync() const { return nullptr; }
  virtual void SetStats(int /*parameter*/, float /*delta*/) {}
};

class NetPlayerBase : public Component, public Sender, public virtual ISubscriber, public INetPlayer {
 public:
  std::string Description() const override { return "[StaticPattern] "; }
  void Reaction(Message, const Parameters& = {}) override {}
  SceneObject* Transform() const override { return Owner(); }
  IUnitController* Controller() const;
};

// An identity that needs no match services. Team 0 is the local player's.
class SingleNetPlayer : public NetPlayerBase {
 public:
  static void Describe(Fields<SingleNetPlayer>& fields);

  bool IsMine() const override { return teamID == 0; }
  bool IsLocal() const override { return true; }
  int PlayerID() const override { return playerID; }
  int TeamID() const override { return teamID; }
  void SetTeamID(int team) override { teamID = team; }
  std::string NickName() const override { return nickName; }

  int playerID = 0;
  int teamID = 0;
  std::string nickName;

 private:
  void Start() override { nickName = fmt::format("Player {}", teamID); }
};

// Answers from the unit's ISync. Without one it is local player 0 of team 0, named after its object.
class SimpleNetPlayer : public NetPlayerBase {
 public:
  bool IsMine() const override;
  bool IsLocal() const override { return !Sync() || Sync()->IsLocal(); }
  int PlayerID() const override { return Sync() ? Sync()->ViewID() : 0; }
  int TeamID() const override { return Sync() ? Sync()->Team() : 0; }
  void SetTeamID(int) override {}
  std::string NickName() const override { return Sync() ? Sync()->NickName() : Owner()->name; }
  ISync* Sync() const override;

 private:
  mutable Handle<ISync> sync;
};

// Shows the objects and takes the layer that suit the player's own unit, or anybody else's.
class NetObjectsDisabler : public Component {
 public:
  static void Describe(Fields<NetObjectsDisabler>& fields);
  void Init();

  std::vector<Handle<SceneObject>> mineObjects, otherObjects;
};

// A component that belongs to a team.
class ITeam {
 public:
  virtual ~ITeam() = default;
  virtual int Team() const = 0;
  virtual void SetTeam(int team) = 0;
};

// Hands a team to every ITeam on and below its object.
class TeamController : public Component {
 public:
  static void Describe(Fields<TeamController>& fields);
  void SetTeam(int value);

  int team = 0;

 private:
  void Start() override { SetTeam(team); }

  std::optional<std::vector<Handle<ITeam>>> teams;
};

// A team as the match rules keep it.
struct TeamNet {
  int id = 0;
  std::vector<Handle<INetPlayer>> players;
  int score = 0;
};

// A team as a front end presents it.
struct Team {
  int id = 0;
  std::string name;
  std::string icon;
  int score = 0;
  std::vector<Handle<INetPlayer>> players;
};

}  // namespace Qavo

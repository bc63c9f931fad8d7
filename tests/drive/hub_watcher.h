#pragma once

#include <set>
#include <vector>

#include "core/registry/registry.h"
#include "core/types/page.h"
#include "engine/prelude.h"

namespace Qavo::Drive {

// Hears what the windows hear. It joins each UI hub before that hub's Start.
class HubWatcher : public Object, public virtual ISubscriber {
 public:
  HubWatcher();

  void Reaction(Message message, const Parameters& parameters) override;

  std::vector<Page> pagesSeen;
  std::set<Message> messages;

 private:
  void Join();

  Handle<IStatic> hub;
};

}  // namespace Qavo::Drive

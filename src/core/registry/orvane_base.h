#pragma once

#include "core/registry/registry.h"
#include "engine/scene/component.h"

namespace Qavo {

class IAnalitycs;
class IPayer;
class IUI;
class IVibrationSystem;

// A component with the services that most components use. Include the interface's header to call one.
class OrvaneBase : public Component {
 public:
  Service<IVibrationSystem> vibrationSystem{StaticType::VibrationSystem};
  Service<IPayer> payer{StaticType::ProfileCommon};
  Service<IAnalitycs> analitycs{StaticType::Analitycs};
  Service<IUI> ui{StaticType::UI};
};

}  // namespace Qavo

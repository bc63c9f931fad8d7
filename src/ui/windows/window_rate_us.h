#pragma once

#include "ui/window.h"

namespace Qavo {

class RequirementTimeResource;

inline constexpr char kRatedId[] = "bools.rateUs";

// Whether the player has rated the game. A game without the flag never asks, as if rated.
bool HasRated(std::string_view ratedId = kRatedId);

// Asks for one to five stars, and pauses the game meanwhile. Five stars lead to the store.
class WindowRateUs : public Window {
 public:
  static void Describe(Fields<WindowRateUs>& fields);

  void Init() override;
  // Lights that many stars.
  void SetRating(int rating);
  void OkButtonClick();
  void OnCancelClick();

  std::vector<Handle<Image>> rateStars;
  Handle<Button> okButton, cancelButton;
  int soundOnButtonClick = kClickSound;
  std::string rateUsId = kRatedId;
  std::string playGoogleUrl, iTunesUrl;  // the store page on Android, and elsewhere
  std::string thanks, thanksSign;        // the text key and the picture of the toast that follows a rating

 protected:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
};

// Decides when to ask. A game's screen holds one, and calls Init at a good moment.
struct RateUsHelperBase {
  static void Describe(Fields<RateUsHelperBase>& fields);
  virtual ~RateUsHelperBase() = default;

  // Unless the player has rated, or was asked too lately, queues the page for when the next window hides.
  virtual void Init(IPayer* payer);

  std::string rateUsKey = kRatedId;
  Shared<RequirementTimeResource> refRateUsTime;  // the wait between two requests
};

}  // namespace Qavo

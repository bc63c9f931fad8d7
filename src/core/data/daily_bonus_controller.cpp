/*
 * Checks for a due daily reward when the base page opens and queues its announcement a frame
 * later. CheckDaily reads the counter record and the time requirement of its reward track,
 * restarts them where the options say so, then starts Show. The order matters: the month is
 * handled before the counter is compared with the track's length, so a finished track can begin
 * again in a new month.
 */
#include "core/data/daily_bonus_controller.h"

#include "core/data/data_offers.h"
#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/helpers/current_time.h"
#include "core/messages/events_queue.h"
#include "core/references/lookup.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"

namespace Qavo {

void DailyBonusController::Describe(Fields<DailyBonusController>& fields) {
  fields.Base<StaticBehaviour>()
      .Optional("dataCounterId", &DailyBonusController::dataCounterId)
      .Optional("dataTimeId", &DailyBonusController::dataTimeId)
      .Optional("dataMonths", &DailyBonusController::dataMonths)
      .Optional("autoClaim", &DailyBonusController::autoClaim)
      .Optional("notification", &DailyBonusController::notification)
      .Optional("resetOnMiss", &DailyBonusController::resetOnMiss)
      .Optional("byMonth", &DailyBonusController::byMonth);
}

void DailyBonusController::Start() { Registry::AddSubscriber(StaticType::UI, this); }

void DailyBonusController::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SetPage && parameters.Get<Page>() == Page::Base) CheckDaily();
}

bool DailyBonusController::RestartOnNewMonth(DataRewardCounter& daily) const {
  auto* month = GetData<DataLong>(ReferenceType::Longs, dataMonths);
  if (month && month->value != Clock::LocalDate().month) {
    month->Set(Clock::LocalDate().month);
    daily.SetCounter(0);
  }
  // False means the month record is missing, and CheckDaily then stops.
  return month != nullptr;
}

void DailyBonusController::CheckDaily() {
  auto* daily = GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dataCounterId);
  const ReferenceRewardCounter* track = daily ? daily->Reference() : nullptr;
  if (!track || (byMonth && !RestartOnNewMonth(*daily))) return;
  if (!GetData(ReferenceType::Resources, dataTimeId)) return;

  RequirementTimeResource& period = *track->requirement;
  // Read before Update, since the test for a missed period needs the old value.
  const double left = period.Left();
  // Nothing is due once the track is used up or while time is left.
  if (daily->Counter() >= std::ssize(track->rewards->items) || left >= 0) return;
  // A negative `left` is the time overdue. With a period of 100 seconds, -30 is due but not
  // missed, and -100 is missed.
  const bool missed = resetOnMiss && -left >= static_cast<double>(period.seconds);
  if (missed || autoClaim) period.Update(payer);
  if (missed) daily->SetCounter(0);
  Log::Error("Show daily");
  StartRoutine(Show());
}

Routine DailyBonusController::Show() {
  co_await NextFrame();
  auto* queue = Instance<IEventsQueue>();
  // autoClaim wins over notification; with both off nothing is queued.
  if (queue && autoClaim) {
    queue->AddToQueue(StaticType::UI, Message::RequestPage, true, {Page::DailyBonus});
  } else if (queue && notification) {
    queue->AddToQueue(StaticType::UI, Message::DailyNotification, true, {Message::DailyNotification});
  }
}

}  // namespace Qavo

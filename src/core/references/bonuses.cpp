/*
 * Lists the authored fields of permanent and timed bonuses and fills in what the author left out:
 * prices, icons and text keys, mostly built from the bonus's id. A permanent bonus first hands its
 * own icon and texts down to its grades, and only then lets the grades derive the rest. Reading
 * one back from JSON shares the text keys again.
 */
#include "core/references/bonuses.h"

#include <algorithm>

#include "core/formats/text_format.h"
#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo {

namespace {

constexpr std::string_view kGradeCategory = "shop_others";

// Dots become underscores: id "a.b" gives "UI/Icons/PermanentBonuses/a_b_icon".
std::string GradeIcon(std::string id) {
  std::replace(id.begin(), id.end(), '.', '_');
  return "UI/Icons/PermanentBonuses/" + id + "_icon";
}

}  // namespace

void ReferenceBonusGrade::Describe(Fields<ReferenceBonusGrade>& fields) {
  fields.Base<Reference>()
      .Optional("level", &ReferenceBonusGrade::authoredLevel)
      .Optional("description", &ReferenceBonusGrade::description)
      .Optional("price", &ReferenceBonusGrade::price)
      .Optional("settings", &ReferenceBonusGrade::settings);
}

std::string ReferenceBonusGrade::Name() const { return Translate(name, level); }

std::string ReferenceBonusGrade::Description() const {
  // Only the first setting reaches the text, so the order of the settings matters; a grade with
  // none shows "0".
  return Translate(description, settings->items.empty() ? "0" : settings->items.front()->ToPercent());
}

void ReferenceBonusGrade::Derive() {
  DerivePrice(price, id + ".price", kGradeCategory);
  if (icon.empty()) icon = GradeIcon(id);
}

// "grade" by hand: the form stores the grade's level as numbered under that key, while Describe names the
// authored one "level".
Json ReferenceBonusGrade::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("grade", level);
  WriteFields<ReferenceBonusGrade, Reference>(*this, dictionary);
  return dictionary;
}

void ReferenceBonusGrade::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  // Both levels take the stored number, so the authored one agrees with the level after loading.
  authoredLevel = level = Extract<int64_t>(dictionary, "grade");
  ReadFields<ReferenceBonusGrade, Reference>(*this, dictionary);
  if (price->category.empty()) price->category = kGradeCategory;
  icon = GradeIcon(id);
}

void ReferencePermanentBonus::Describe(Fields<ReferencePermanentBonus>& fields) {
  fields.Base<Reference>()
      .Optional("place", &ReferencePermanentBonus::place)
      .Optional("grades", &ReferencePermanentBonus::grades);
}

void ReferencePermanentBonus::Derive() {
  grades->Number(id);
  for (const auto& grade : grades->items) {
    // Must precede the grades' own Derive, which would fill an empty icon with a path made from
    // the grade's id. With no icon here either, that path is used.
    if (grade->icon.empty()) grade->icon = icon;
    // The default stands for "not authored"; it is emptied so that the sharing below, which fills
    // only empty texts, replaces it.
    if (grade->description == ReferenceBonusGrade::kNoDescription) grade->description.clear();
  }
  ShareTextsWithGrades();
  grades->Derive();
}

void ReferencePermanentBonus::ShareTextsWithGrades() {
  for (const auto& grade : grades->items) {
    // All grades without a name share one key, "speed.name" for a bonus "speed"; the level passed
    // to the translation can tell them apart.
    if (grade->name.empty()) grade->name = id + ".name";
    if (grade->description.empty()) grade->description = id + ".description";
  }
}

void ReferencePermanentBonus::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  ShareTextsWithGrades();
}

void ReferenceTimeBonus::Describe(Fields<ReferenceTimeBonus>& fields) {
  fields.Base<Reference>()
      .Optional("price", &ReferenceTimeBonus::price)
      .Optional("adsPrice", &ReferenceTimeBonus::adsPrice)
      .Required("settings", &ReferenceTimeBonus::settings);
}

void ReferenceTimeBonus::Derive() {
  // Both prices share a category and differ by id: a bonus "magnet" gets "magnet.price" and
  // "magnet.adsPrice".
  DerivePrice(price, id + ".price", "time_bonus");
  DerivePrice(adsPrice, id + ".adsPrice", "time_bonus");
}

void ReferenceTimeBonusClass::Describe(Fields<ReferenceTimeBonusClass>& fields) {
  fields.Base<ReferenceTimeBonus>().Optional("bonusClass", &ReferenceTimeBonusClass::bonusClass);
}

}  // namespace Qavo

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/files/save_key.h"
#include "engine/prelude.h"

namespace Engine {
class Json;
}

// Loose values in the settings store: Saves::Get(SaveKey::Credits, 0), Saves::Set(SaveKey::Login, name).
namespace Qavo {

using SaveValue = std::variant<int, float, std::string>;

// A key with a typed value, or a chain of them. The last link holds what is stored; the links before it make
// the store key with their keys and values: SaveFloat(ItemOption, 3).SetDepth(SaveFloat(OptionValue, 0.5f)).
class SaveParameter {
 public:
  SaveParameter(SaveKey key, SaveValue value) : links{{key, std::move(value)}} {}

  SaveKey Key() const { return links.front().key; }
  SaveValue& Value() { return links.back().value; }
  const SaveValue& Value() const { return links.back().value; }
  // Appends to the chain.
  SaveParameter& SetDepth(const SaveParameter& next);

  // "ItemOption_3_OptionValue"
  std::string FullKey() const;
  // The store key: "_" and the full key as it was when first asked for.
  const std::string& KeyString() const;
  std::string ToString() const;

  void Save() const;
  // The stored value, else this parameter's own.
  SaveValue Load() const;
  template <class T>
  T Load() const {
    return std::get<T>(Load());
  }

  void SaveToSystem() const;
  void LoadFromSystem();
  Json Serialize() const;

 private:
  struct Link {
    SaveKey key;
    SaveValue value;
  };

  std::vector<Link> links;
  mutable std::string keyString;
  mutable int id = -1;  // tells copies apart in logs
};

template <class T>
struct TypedSaveParameter : SaveParameter {
  TypedSaveParameter(SaveKey key, T value) : SaveParameter(key, std::move(value)) {}
};
using SaveInt = TypedSaveParameter<int>;
using SaveFloat = TypedSaveParameter<float>;
using SaveString = TypedSaveParameter<std::string>;

// Remembers every parameter read or written, and passes each write straight to the store. The first fallback
// given for a key is therefore the one that counts. Use one kind of value per key.
class Saves {
 public:
  virtual ~Saves() = default;

  static Saves& Instance();
  // Forgets the remembered parameters, for when another store is opened.
  static void Forget();

  static int Get(SaveKey key, int fallback) { return SaveInt(key, fallback).Load<int>(); }
  static float Get(SaveKey key, float fallback) { return SaveFloat(key, fallback).Load<float>(); }
  static std::string Get(SaveKey key, std::string fallback) {
    return SaveString(key, std::move(fallback)).Load<std::string>();
  }
  static void Set(SaveKey key, SaveValue value) { SaveParameter(key, std::move(value)).Save(); }
  static SaveValue Get(const SaveParameter& parameter) { return Instance().GetParameter(parameter); }
  static void Set(const SaveParameter& parameter) { Instance().SetParameter(parameter); }

  // All known parameters at once.
  virtual void Save() = 0;
  virtual void Load() = 0;

  bool Contains(const std::string& keyString) { return TryGetValue(keyString); }
  SaveParameter* TryGetValue(const std::string& keyString);
  SaveParameter& AddParameter(const SaveParameter& parameter) { return parameters.emplace_back(parameter); }
  SaveValue GetParameter(const SaveParameter& parameter);
  void SetParameter(const SaveParameter& parameter);

 protected:
  std::vector<SaveParameter> parameters;

 private:
  SaveParameter& Known(const SaveParameter& parameter);
};

class PrefsSaves : public Saves {
 public:
  void Save() override;
  void Load() override;
};

// Keeps the parameter list in "Saves/Parameters.dat" of the data folder.
class JSONSaves : public Saves {
 public:
  void Save() override;
  void Load() override;
};

}  // namespace Qavo

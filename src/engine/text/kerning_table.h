#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// The pair kerning in a font's OpenType GPOS table. FreeType reads only the older "kern" table, which our
// fonts do not have.
class KerningTable {
 public:
  KerningTable() = default;
  explicit KerningTable(std::vector<uint8_t> gpos);

  // The change to the first glyph's advance, in font units.
  int Between(unsigned first, unsigned second) const;

 private:
  unsigned Word(size_t at) const;  // 0 beyond the table's end
  void AddLookup(size_t lookup);
  int CoverageIndex(size_t coverage, unsigned glyph) const;  // -1 when not covered
  unsigned ClassOf(size_t classes, unsigned glyph) const;

  std::vector<uint8_t> bytes;
  std::vector<size_t> pairTables;
};

}  // namespace Engine

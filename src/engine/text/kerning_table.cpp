/*
 * Finds the kerning of glyph pairs in the raw bytes of a font's GPOS table. The constructor
 * follows the kerning features to their lookups and keeps the positions of the pair tables, which
 * Between then tries in turn. Offsets in the data count from the structure that holds them, so
 * they are added to its position before use. Reading past the end gives 0, so an empty table
 * yields no pair tables and no kerning.
 */
#include "engine/text/kerning_table.h"

#include <bit>
#include <set>

namespace Engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasAdvance = 4;  // the bit of a value format

// Each bit set in the format stands for one two-byte field, so format 5 takes 4 bytes.
size_t ValueSize(unsigned format) { return 2 * static_cast<size_t>(std::popcount(format)); }

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> gpos) : bytes(std::move(gpos)) {
  const size_t features = Word(6), lookups = Word(8);
  // Several features may name the same lookup; the set adds it once and keeps the lookups in
  // rising order, which is the order of search.
  std::set<unsigned> kerningLookups;
  for (size_t i = 0; i < Word(features); ++i) {
    const size_t record = features + 2 + 6 * i;
    if (Word(record) != ('k' << 8 | 'e') || Word(record + 2) != ('r' << 8 | 'n')) continue;
    const size_t feature = features + Word(record + 4);
    for (size_t j = 0; j < Word(feature + 2); ++j) kerningLookups.insert(Word(feature + 4 + 2 * j));
  }
  for (const size_t index : kerningLookups) AddLookup(lookups + Word(lookups + 2 + 2 * index));
}

unsigned KerningTable::Word(size_t at) const {
  return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

void KerningTable::AddLookup(size_t lookup) {
  for (size_t i = 0; i < Word(lookup + 4); ++i) {
    const size_t table = lookup + Word(lookup + 6 + 2 * i);
    if (Word(lookup) == kPairLookup) {
      pairTables.push_back(table);
    } else if (Word(lookup) == kExtensionLookup && Word(table + 2) == kPairLookup) {
      // An extension holds a 32-bit offset that counts from the extension itself, not from the
      // lookup.
      pairTables.push_back(table + (Word(table + 4) << 16 | Word(table + 6)));
    }
  }
}

int KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
  const bool listsGlyphs = Word(coverage) == 1;
  for (size_t i = 0; i < Word(coverage + 2); ++i) {
    const size_t entry = coverage + 4 + (listsGlyphs ? 2 : 6) * i;
    // Entries are sorted by glyph, so none further on can match.
    if (glyph < Word(entry)) break;
    if (listsGlyphs && glyph == Word(entry)) return static_cast<int>(i);
    // A range stores its first glyph, its last and the index of the first: glyph 12 in 10 to 20
    // starting at index 5 gives 7.
    if (!listsGlyphs && glyph <= Word(entry + 2))
      return static_cast<int>(Word(entry + 4) + glyph - Word(entry));
  }
  return -1;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    // A glyph below the first one wraps round to a huge index, fails the test below and gets class
    // 0, like any unlisted glyph.
    const size_t index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  for (size_t i = 0; i < Word(classes + 2); ++i) {
    const size_t range = classes + 4 + 6 * i;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

int KerningTable::Between(unsigned first, unsigned second) const {
  for (const size_t table : pairTables) {
    const int covered = CoverageIndex(table + Word(table + 2), first);
    const unsigned format = Word(table + 4);
    if (covered < 0 || !(format & kHasAdvance)) continue;
    const size_t valuesSize = ValueSize(format) + ValueSize(Word(table + 6));
    const auto advanceIn = [&](size_t values) {
      // The bits below the advance tell how many fields precede it: with format 5 that is one, so
      // it lies 2 bytes in. The cast restores the sign, so 0xFFD8 reads as -40.
      return static_cast<int16_t>(Word(values + ValueSize(format & (kHasAdvance - 1))));
    };

    const bool byClass = Word(table) == 2;
    if (byClass) {
      const size_t row = ClassOf(table + Word(table + 8), first);
      const size_t column = ClassOf(table + Word(table + 10), second);
      // A grid of records after a 16-byte header, one row per first class. With 3 columns and
      // 2-byte records, row 2, column 1 is at 16 + 7 * 2 = 30. A 0 found here also ends the
      // search.
      return advanceIn(table + 16 + (row * Word(table + 14) + column) * valuesSize);
    }
    // Each covered glyph has its own list of pairs; if the second glyph is not in it, the next
    // table is tried.
    const size_t pairs = table + Word(table + 10 + 2 * static_cast<size_t>(covered));
    for (size_t i = 0; i < Word(pairs); ++i) {
      const size_t pair = pairs + 2 + i * (2 + valuesSize);
      if (Word(pair) == second) return advanceIn(pair + 2);
    }
  }
  return 0;
}

}  // namespace Engine

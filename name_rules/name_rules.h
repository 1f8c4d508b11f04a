// The name rules shared by both keys: cleaning the three name parts and
// drawing the four-letter name code from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shrinking_text.h"

namespace claves {

// Joining words removed from every name part; the order matters, since each
// entry meets the part as the entries before it left it.
inline constexpr std::array<std::u16string_view, 7> PrepositionList{
    u"DE LOS ", u"DE LAS ", u"DE LA ", u"DE EL ", u"DEL ", u"DE ", u"Y ",
};

// Given names that are dropped from the front of Nm, once each, in this order.
inline constexpr std::u16string_view LeadingJose = u"JOSE ";
inline constexpr std::u16string_view LeadingMaria = u"MARIA ";

// Letter codes that must not appear in a key; a match has its fourth letter
// replaced by "X".
inline constexpr std::array<std::u16string_view, 45> InconvenientWords{
    u"BUEI", u"BUEY", u"CACA", u"CACO", u"CAGA", u"CAGO", u"CAKA", u"CAKO", u"COGE",
    u"COJA", u"COJE", u"COJI", u"COJO", u"CULO", u"FETO", u"GUEY", u"JOTO", u"KACA",
    u"KACO", u"KAGA", u"KAGO", u"KOGE", u"KOJO", u"KAKA", u"KULO", u"LOCA", u"LOCO",
    u"LOKA", u"LOKO", u"MAME", u"MAMO", u"MEAR", u"MEAS", u"MEON", u"MION", u"MOCO",
    u"MULA", u"PEDA", u"PEDO", u"PENE", u"PUTA", u"PUTO", u"QULO", u"RATA", u"RUIN",
};

// The first vowel of a paternal surname is held as a 16-bit position: a vowel
// found beyond it makes BuildLetterCode throw std::overflow_error.
inline constexpr std::size_t MaxVowelPosition = 32767;

// NormalizeNameParts() cleans the parts in place: joining words, a leading
// "JOSE " or "MARIA " of the given names, and apostrophes. Never fails.
void NormalizeNameParts(std::u16string& Ap, std::u16string& Am, std::u16string& Nm);

// Which of the three parts a text is: the given names lose a leading "JOSE "
// or "MARIA ", and the paternal surname gives the letter code its vowel.
enum class NamePart { PaternalSurname, MaternalSurname, GivenNames };

// CleanNamePart() cleans one part as NormalizeNameParts cleans it, into out,
// which has room for the part and lies outside it; the cleaned text lies
// within out. classes are the part's CharClass bits (ClassesIn): a step runs
// only on a part it can change; a bit more only costs a step that leaves the
// part as it was.
ShrinkingText CleanNamePart(std::u16string_view part, char16_t* out, NamePart which, std::uint8_t classes);

// A letter code of 0 to 4 characters, held without allocating: its four
// slots, of which the first size are filled. A slot left empty is only ever
// followed by empty ones.
class LetterCode {
 public:
  LetterCode() = default;
  LetterCode(std::array<char16_t, 4> slots, std::size_t size) : chars_(slots), size_(size) {}
  void ReplaceLast(char16_t c) { chars_[size_ - 1] = c; }
  std::u16string_view View() const { return {chars_.data(), size_}; }
  // All four slots, the empty ones included: copied in one move.
  const std::array<char16_t, 4>& Places() const { return chars_; }

 private:
  std::array<char16_t, 4> chars_{};
  std::size_t size_ = 0;
};

// DrawLetterCode() draws the letter code from the cleaned parts, after the
// inconvenient-word filter. Throws std::overflow_error when the first vowel of
// Ap stands beyond MaxVowelPosition.
LetterCode DrawLetterCode(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm);

// BuildLetterCode() returns the same letter code as a string.
std::u16string BuildLetterCode(const std::u16string& Ap, const std::u16string& Am,
                               const std::u16string& Nm);

}  // namespace claves

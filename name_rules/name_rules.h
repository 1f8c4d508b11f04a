// The name rules shared by both keys: cleaning the three name parts and
// drawing the four-letter name code from them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// The first vowel of a paternal surname is held as a 16-bit position: one
// beyond it gives no letter code.
inline constexpr std::size_t MaxVowelPosition = 32767;

// NormalizeNameParts() cleans the parts in place: joining words, a leading
// "JOSE " or "MARIA " of the given names, and apostrophes. Never fails.
void NormalizeNameParts(std::u16string& Ap, std::u16string& Am, std::u16string& Nm);

// The three parts are cleaned independently of one another; only the given
// names lose a leading name.
enum class NamePart { Surname, GivenNames };

// CleanNamePart() cleans one part in place as NormalizeNameParts does.
void CleanNamePart(std::u16string& part, NamePart which);

// BuildLetterCode() returns the 0 to 4 characters drawn from the cleaned
// parts, after the inconvenient-word filter; no value when the first vowel of
// Ap stands beyond MaxVowelPosition. An empty code is a valid one.
std::optional<std::u16string> BuildLetterCode(std::u16string_view Ap, std::u16string_view Am,
                                              std::u16string_view Nm);

}  // namespace claves

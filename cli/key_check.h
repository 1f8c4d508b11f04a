// Checking a key that somebody gives: a CURP (18 characters) or the RFC of a
// person (13) against its shape and its check digit or character.
#pragma once

#include <string>
#include <string_view>

namespace claves {

enum class KeyVerdict {
  Valid,
  Invalid,
  // An RFC of the right shape whose check character does not match: some
  // issued keys do not follow the rule.
  Doubtful,
  // A 12-character key, the RFC of a company, whose rules are not checked.
  NotChecked,
};

struct KeyCheck {
  KeyVerdict verdict;
  std::u16string reason;  // in Spanish; empty for a valid key
};

// BareKey() is a key as typed without its dashes and spaces. In a key laid
// out with dashes only the spaces at its ends are dropped: one inside is a
// character of the key.
std::u16string BareKey(std::u16string_view typed);

// CheckKey() judges a bare key in capitals by its length: 18 characters as a
// CURP, 13 as the RFC of a person, 12 as that of a company.
KeyCheck CheckKey(std::u16string_view key);

enum class KeyKind { Curp, PersonRfc };

// ComputedKeyFault() says, in Spanish, why a key that the key routines gave
// is not one that CheckKey() calls valid: shorter than a whole key of its
// kind, or the check's reason. Empty for a valid key.
std::u16string ComputedKeyFault(std::u16string_view key, KeyKind kind);

// A CURP computed with no state has 15 characters: no state code and no
// check digit. StatelessCurpFault() says why such a key is not one whose
// other pieces hold (a letter, the date, the sex, three consonants, a letter
// or digit); empty when they do.
inline constexpr std::size_t StatelessCurpLength = 15;
std::u16string StatelessCurpFault(std::u16string_view key);

}  // namespace claves

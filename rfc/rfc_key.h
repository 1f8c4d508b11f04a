// The RFC of an individual: letter code, birth date, the two-character
// differentiator drawn from the full name, and a check character.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace claves {

// Each entry is a character of a name followed by its two-digit value;
// searched from the first entry.
inline constexpr std::array<std::u16string_view, 39> CharValueTable{
    u" 00", u"000", u"101", u"202", u"303", u"404", u"505", u"606", u"707", u"808",
    u"909", u"\u00D110", u"&10", u"A11", u"B12", u"C13", u"D14", u"E15", u"F16", u"G17",
    u"H18", u"I19", u"J21", u"K22", u"L23", u"M24", u"N25", u"O26", u"P27", u"Q28",
    u"R29", u"S32", u"T33", u"U34", u"V35", u"W36", u"X37", u"Y38", u"Z39",
};

// Entry v's second character is the differentiator symbol of v (1 to 33); the
// number of the first entry that begins with a character is its check value.
inline constexpr std::array<std::u16string_view, 38> HomoclaveTable{
    u"12", u"23", u"34", u"45", u"56", u"67", u"78", u"89", u"9A", u"AB",
    u"BC", u"CD", u"DE", u"EF", u"FG", u"GH", u"HI", u"IJ", u"JK", u"KL",
    u"LM", u"MN", u"NP", u"\u00D1Q", u"OR", u"PS", u"QT", u"RU", u"SV", u"TW",
    u"UX", u"VY", u"WZ", u"X", u"Y", u"Z", u" ", u"0",
};

// Calc_RFC() returns the bare key, 13 characters in the usual case, shorter
// for a short letter code (no check character up to 10), or the empty string
// on any failure: a character without a value (a UTF-16 surrogate among them),
// a weighted sum below 100 or beyond 32 bits, an invalid date, no letter code
// (BuildLetterCode), or memory running out. The letter code is drawn from the
// parts as NormalizeNameParts would clean them; the parts themselves are left
// as passed.
std::u16string Calc_RFC(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                        std::chrono::year_month_day FB);

// RfcCheckCharacter() is the check character that Calc_RFC() appends to a key
// of 11 or 12 characters: drawn from its first 12, a missing position counting 0.
char16_t RfcCheckCharacter(std::u16string_view key);

}  // namespace claves

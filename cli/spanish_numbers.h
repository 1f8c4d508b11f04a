// Numbers and times as the messages of claves write them, in Spanish.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace claves {

// GroupedNumber() is n with a space between groups of three digits: "1 234 567".
std::string GroupedNumber(std::uint64_t n);

// Counted() is n, grouped, and the noun that agrees with it: "1 fila", "2 filas".
std::string Counted(std::uint64_t n, std::string_view one, std::string_view many);

// Duration() is a time as a person reads it: "0,4 s", "12 s", "3 min 05 s",
// "1 h 02 min".
std::string Duration(double seconds);

}  // namespace claves

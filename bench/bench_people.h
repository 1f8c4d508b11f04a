// The inputs of the per-key measurements: eight ordinary people, one person
// with long name parts, and the keys that the display mask is measured on.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace claves {

struct Person {
  std::u16string ap, am, nm;
  std::chrono::year_month_day fb;
};

inline const std::array<Person, 8> People{{
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", std::chrono::year{1987} / 3 / 9},
    {u"DE LA BARRENA", u"QUINTERO", u"JOSE ELIAS", std::chrono::year{1983} / 9 / 7},
    {u"HERNANDEZ", u"GARCIA", u"MARIA GUADALUPE", std::chrono::year{1975} / 12 / 12},
    {u"MARTINEZ", u"LOPEZ", u"JUAN CARLOS", std::chrono::year{2001} / 1 / 31},
    {u"DEL VALLE", u"Y SANCHEZ", u"MARIA DE LOS ANGELES", std::chrono::year{1990} / 6 / 15},
    {u"IBARRA", u"", u"NOE", std::chrono::year{1968} / 2 / 29},
    {u"GONZALEZ", u"RAMIREZ", u"FRANCISCO JAVIER", std::chrono::year{1959} / 8 / 4},
    {u"O'CONNOR", u"DE LA O", u"ANA SOFIA", std::chrono::year{2010} / 10 / 10},
}};

// One person whose three name parts each hold `length` characters of
// ordinary words and joining words.
inline Person LongPerson(std::size_t length) {
  const auto fill = [length](std::u16string_view words) {
    std::u16string part;
    while (part.size() < length) part.append(words);
    part.resize(length);
    return part;
  };
  return {fill(u"DE LA ROSA "), fill(u"MUNOZ Y "), fill(u"JOSE MARIA LUIS "), std::chrono::year{1987} / 3 / 9};
}

// Keys as the windows pass them to the mask: whole, short and empty.
inline constexpr std::array<std::u16string_view, 4> MaskKeys{u"ROME870309MJCBXL07", u"ROME870309MBXL0",
                                                             u"BAQE830907TT6", u""};

}  // namespace claves

// Finding an entry of the state list from what a person types or writes: its
// two-letter code, its name or the entry's whole text, in any case and with
// or without accents; "CIUDAD DE MEXICO" and "CDMX" also name the Distrito
// Federal. Shared by the window's state list and claves.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace claves {

struct StateAlias {
  std::u16string_view code;
  std::u16string_view name;
};

inline constexpr std::array<StateAlias, 2> StateAliases{{
    {u"DF", u"CIUDAD DE MEXICO"},
    {u"DF", u"CDMX"},
}};

// FindStateByTyping() gives the entry that typed text picks in the list: the
// entry whose code it is; otherwise the first entry, in list order, whose
// code, name, whole text or alias begins with it. Nothing when none does.
std::optional<std::size_t> FindStateByTyping(std::u16string_view typed);

// FindStateByName() gives the entry whose code, name, whole text or alias the
// text is, spaces around it allowed. Nothing when none is.
std::optional<std::size_t> FindStateByName(std::u16string_view text);

// FoldedForLookUp() is text in capitals without the accents of its vowels
// (Á, É, Í, Ó, Ú, Ü and their small letters, among the Latin letters), as the
// look-ups compare it.
std::u16string FoldedForLookUp(std::u16string_view text);

}  // namespace claves

// The start of a name part's cleaned form, which is all that the keys read:
// the letter code and the CURP's internal consonants come from the first
// characters of the cleaned parts. Mostly only a window at the part's start
// is cleaned, so the cost of a key does not grow with the length of its names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "joining_words.h"
#include "name_rules.h"
#include "text_rules.h"

namespace claves {

// How a key reads the characters of a part before cleaning it.
enum class EnyeReading {
  AsTyped,
  YenAsEnye,  // "¥", which some keyboards and code pages give in place of "Ñ", read as "Ñ"
};

class CleanedStart {
 public:
  // Windows start this long: most names are cleaned whole, in one window.
  static constexpr std::size_t FirstWindow = 32;

  CleanedStart(std::u16string_view part, NamePart which, EnyeReading reading)
      : CleanedStart(part, which, reading, part.size() <= FirstWindow ? ClassesIn(part) : 0) {}
  // For a part whose classes the caller found in a pass of its own: those of
  // ClassesIn, or at least the CleaningClasses among them. They are read
  // only for a part of up to FirstWindow characters.
  CleanedStart(std::u16string_view part, NamePart which, EnyeReading reading, std::uint8_t classes) {
    if (part.size() <= FirstWindow) {
      Clean(part, which, reading, classes);
    } else {
      CleanLongPart(part, which, reading);
    }
  }
  // View() may point into the object itself.
  CleanedStart(const CleanedStart&) = delete;
  CleanedStart& operator=(const CleanedStart&) = delete;

  // The cleaned part, or a start of it long enough to decide every rule that
  // reads the part: its length up to 3, its first characters, its first
  // capital vowel after the first character (paternal surname) and its first
  // other character after the first.
  std::u16string_view View() const { return view_; }

 private:
  // Most windows are a whole short part whose cleaning changes no character
  // in it, or only drops words at its start: those are read where they lie,
  // and the rest cleaned out of line, in the buffer.
  void Clean(std::u16string_view window, NamePart which, EnyeReading reading, std::uint8_t classes) {
    const bool repair = reading == EnyeReading::YenAsEnye && (classes & YenClass);
    if (repair || CleaningEdits(classes)) {
      // Most parts whose cleaning edits them lose only words at their start:
      // what is left is read where it lies.
      if (!repair && !(classes & ApostropheClass)) {
        if (const auto stretch = CleanedStretch(window, which)) {
          view_ = *stretch;
          return;
        }
      }
      CleanInBuffer(window, which, repair, classes);
    } else {
      view_ = CleanedAtItsEnds(window, which, classes);
    }
  }
  void CleanInBuffer(std::u16string_view window, NamePart which, bool repairEnye, std::uint8_t classes);
  void CleanLongPart(std::u16string_view part, NamePart which, EnyeReading reading);

  static constexpr std::size_t BufferLength = 64;
  std::array<char16_t, BufferLength> buffer_;
  std::unique_ptr<char16_t[]> longBuffer_;  // for a window longer than buffer_
  std::u16string_view view_;
};

}  // namespace claves

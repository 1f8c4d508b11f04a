// Why the key routines gave no key for a person's names, in Spanish, for the
// line that the command line writes on standard error.
#pragma once

#include <string>
#include <string_view>

namespace claves {

// WhyNoCurp() names what typically empties the CURP of these name parts in
// capitals: a missing given name or paternal surname, a character beyond the
// BMP (such as an emoji), of which a key would hold only half.
std::u16string WhyNoCurp(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm);

// WhyNoRfc() names what typically empties the RFC: no names at all, a
// character without a value (an accented letter, a hyphen, ...), or a name
// too short for the differentiator.
std::u16string WhyNoRfc(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm);

}  // namespace claves

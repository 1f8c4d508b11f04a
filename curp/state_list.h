// The entries of the state-of-birth list, in the order shown: a two-letter
// state code, a colon, a space and the state's name. NE is a birth abroad.
#pragma once

#include <array>
#include <string_view>

namespace claves {

inline constexpr std::array<std::u16string_view, 33> StateList{
    u"AS: AGUASCALIENTES", u"BC: BAJA CALIFORNIA", u"BS: BAJA CALIFORNIA SUR",
    u"CC: CAMPECHE",       u"CS: CHIAPAS",         u"CH: CHIHUAHUA",
    u"CL: COAHUILA",       u"CM: COLIMA",          u"DF: DISTRITO FEDERAL",
    u"DG: DURANGO",        u"GT: GUANAJUATO",      u"GR: GUERRERO",
    u"HG: HIDALGO",        u"JC: JALISCO",         u"MC: M\u00C9XICO",
    u"MN: MICHOAC\u00C1N", u"MS: MORELOS",         u"NT: NAYARIT",
    u"NL: NUEVO LEON",     u"OC: OAXACA",          u"PL: PUEBLA",
    u"QT: QUERETARO",      u"QR: QUINTANA ROO",    u"SP: SAN LUIS POTOSI",
    u"SL: SINALOA",        u"SR: SONORA",          u"TC: TABASCO",
    u"TS: TAMAULIPAS",     u"TL: TLAXCALA",        u"VZ: VERACRUZ",
    u"YN: YUCAT\u00C1N",   u"ZS: ZACATECAS",       u"NE: EXTRANJERO",
};

}  // namespace claves

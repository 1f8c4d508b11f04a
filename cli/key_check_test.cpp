/*
 * Checks how keys are judged, cleaned of their dashes and explained in Spanish. Most tests hand a
 * table of keys to ExpectChecks(), which compares both the verdict and the exact reason from
 * CheckKey(), so a change of wording fails here as much as a change of rule. Two tests go further
 * and feed CheckKey() with keys that Calc_CURP() and Calc_RFC() compute, which ties the checker to
 * the routines that make the keys.
 */
#include "key_check.h"

#include <gtest/gtest.h>

#include <random>

#include "curp_key.h"
#include "rfc_key.h"
#include "state_list.h"

namespace claves {
namespace {

// Gives failures a readable text. It writes one or two bytes per character, which covers
// everything below U+0800: Ñ, U+00D1, becomes C3 91. A key or reason with a character beyond that
// would need a three-byte branch.
std::string Utf8(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Both texts are views, so whatever they point to must outlive the check. Strings built inside the
// braces of an ExpectChecks() call do: they last until the call returns.
struct Case {
  std::u16string_view key;
  KeyVerdict verdict;
  std::u16string_view reason;
};

void ExpectChecks(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.key));
    const KeyCheck check = CheckKey(c.key);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(Utf8(check.reason), Utf8(c.reason));
  }
}

TEST(CheckKey, WorkedKeysOfBothWindowsAreValid) {
  // Six CURPs, then five RFCs; CheckKey() tells them apart by length alone, 18 or 13.
  // BASE8309076UA is the one whose check character is A, not a digit.
  ExpectChecks({
      {u"ROME870309MJCBXL07", KeyVerdict::Valid, u""},
      {u"ROME870302MJCBXL00", KeyVerdict::Valid, u""},
      {u"ORAL870309HDFXBX09", KeyVerdict::Valid, u""},
      {u"ROEU991130HCHBXX01", KeyVerdict::Valid, u""},
      {u"ROML870309HJCBXS08", KeyVerdict::Valid, u""},
      {u"RATX900515MDFMRN02", KeyVerdict::Valid, u""},
      {u"BAQE830907TT6", KeyVerdict::Valid, u""},
      {u"BAQO8309071Y6", KeyVerdict::Valid, u""},
      {u"BASR830907J11", KeyVerdict::Valid, u""},
      {u"BASE8309076UA", KeyVerdict::Valid, u""},
      {u"BASO8309074R0", KeyVerdict::Valid, u""},
  });
}

TEST(CheckKey, ChangedCheckDigitIsInvalidAndChangedCheckCharacterDoubtful) {
  // The first CURP has a wrong check digit; the next two have a change before it, which moves the
  // expected digit. With 0 at position 17 the weighted sum is 2443, giving 7. A 7 there, at weight
  // 2, adds 14: 2457 gives 3. M for L at position 16, at weight 3, adds 3: 2446 gives 4. The same
  // kind of mismatch in an RFC is only doubtful.
  ExpectChecks({
      {u"ROME870309MJCBXL06", KeyVerdict::Invalid, u"el dígito verificador es 6 y se esperaba 7"},
      {u"ROME870309MJCBXL70", KeyVerdict::Invalid, u"el dígito verificador es 0 y se esperaba 3"},
      {u"ROME870309MJCBXM07", KeyVerdict::Invalid, u"el dígito verificador es 7 y se esperaba 4"},
      {u"BAQE830907TT7", KeyVerdict::Doubtful,
       u"el carácter verificador es 7 y se esperaba 6; algunas claves emitidas no cumplen esta regla"},
      {u"BASE8309076U1", KeyVerdict::Doubtful,
       u"el carácter verificador es 1 y se esperaba A; algunas claves emitidas no cumplen esta regla"},
      {u"BAQE830907TU6", KeyVerdict::Doubtful,
       u"el carácter verificador es 6 y se esperaba 4; algunas claves emitidas no cumplen esta regla"},
  });
}

TEST(CheckKey, EveryKindOfBadCurpShapeIsNamed) {
  // The rows follow the order of the tests in CheckCurp(), which stops at the first that fails, so
  // one reason is reported per key. The check digit is compared only once the whole shape holds; a
  // row need not carry a matching one. The dates cover a letter O among the digits, month 13, day
  // 0, the 31st of months with 30 days, and 29 February of 87, which no century makes a leap year.
  ExpectChecks({
      {u"R0ME870309MJCBXL07", KeyVerdict::Invalid, u"el carácter 2 («0») debería ser una letra"},
      {u"ROM&870309MJCBXL07", KeyVerdict::Invalid, u"el carácter 4 («&») debería ser una letra"},
      {u"ROME87O309MJCBXL07", KeyVerdict::Invalid,
       u"los caracteres 5 a 10 («87O309») deberían ser la fecha de nacimiento, AAMMDD"},
      {u"ROME871309MJCBXL07", KeyVerdict::Invalid, u"los caracteres 5 a 10 («871309») no son una fecha real, AAMMDD"},
      {u"ROME870230MJCBXL07", KeyVerdict::Invalid, u"los caracteres 5 a 10 («870230») no son una fecha real, AAMMDD"},
      {u"ROME870229MJCBXL07", KeyVerdict::Invalid, u"los caracteres 5 a 10 («870229») no son una fecha real, AAMMDD"},
      {u"ROME870431MJCBXL07", KeyVerdict::Invalid, u"los caracteres 5 a 10 («870431») no son una fecha real, AAMMDD"},
      {u"ROME870300MJCBXL07", KeyVerdict::Invalid, u"los caracteres 5 a 10 («870300») no son una fecha real, AAMMDD"},
      {u"ROME000631MJCBXL09", KeyVerdict::Invalid, u"los caracteres 5 a 10 («000631») no son una fecha real, AAMMDD"},
      {u"ROME001131MJCBXL09", KeyVerdict::Invalid, u"los caracteres 5 a 10 («001131») no son una fecha real, AAMMDD"},
      {u"ROME870309XJCBXL07", KeyVerdict::Invalid, u"el carácter 11 («X») debería ser H o M, el sexo"},
      {u"ROME870309IJCBXL09", KeyVerdict::Invalid, u"el carácter 11 («I») debería ser H o M, el sexo"},
      {u"ROME870309MJXBXL07", KeyVerdict::Invalid, u"los caracteres 12 y 13 («JX») deberían ser la clave de una entidad"},
      {u"ROME870309MJCAXL07", KeyVerdict::Invalid, u"el carácter 14 («A») debería ser una consonante"},
      {u"ROME870309MJCB\u00D1L07", KeyVerdict::Invalid, u"el carácter 15 («Ñ») debería ser una consonante"},
      {u"IANO011231HNEBX\u00C908", KeyVerdict::Invalid, u"el carácter 16 («É») debería ser una consonante"},
      {u"ROME870309MJCBX107", KeyVerdict::Invalid, u"el carácter 16 («1») debería ser una consonante"},
      {u"ROME870309MJCBXL\u00D17", KeyVerdict::Invalid, u"el carácter 17 («Ñ») debería ser una letra o un dígito"},
      {u"ROME870309MJCBXL0A", KeyVerdict::Invalid, u"el carácter 18 («A») debería ser un dígito, el verificador"},
  });
}

TEST(CheckKey, EveryKindOfBadRfcShapeIsNamed) {
  // A bad shape is invalid, never doubtful: doubt is kept for a check character that does not
  // match. Ñ is accepted among the first four characters but refused at 11, where only 1 to 9 and
  // A to Z without O may stand.
  ExpectChecks({
      {u"B4QE830907TT6", KeyVerdict::Invalid, u"el carácter 2 («4») debería ser una letra"},
      {u"BAQ'830907TT6", KeyVerdict::Invalid, u"el carácter 4 («'») debería ser una letra"},
      {u"BAQE8309O7TT6", KeyVerdict::Invalid,
       u"los caracteres 5 a 10 («8309O7») deberían ser la fecha de nacimiento, AAMMDD"},
      {u"BAQE830931TT6", KeyVerdict::Invalid, u"los caracteres 5 a 10 («830931») no son una fecha real, AAMMDD"},
      {u"BAQE000631TT8", KeyVerdict::Invalid, u"los caracteres 5 a 10 («000631») no son una fecha real, AAMMDD"},
      {u"BAQE830907T06", KeyVerdict::Invalid, u"el carácter 12 («0») debería ser de la homoclave (1 a 9 o A a Z sin O)"},
      {u"BAQE830907OT6", KeyVerdict::Invalid, u"el carácter 11 («O») debería ser de la homoclave (1 a 9 o A a Z sin O)"},
      {u"BAQE830907\u00D1T6", KeyVerdict::Invalid,
       u"el carácter 11 («Ñ») debería ser de la homoclave (1 a 9 o A a Z sin O)"},
      {u"BAQE830907TTB", KeyVerdict::Invalid, u"el carácter 13 («B») debería ser un dígito o A, el verificador"},
  });
}

TEST(CheckKey, LettersOfAnRfcMayHoldEnyeAndAmpersandAndLeapDaysNeedALeapYear) {
  // Twelve characters: four letters, the date and TT. The check character appended below makes the
  // 13 that CheckKey() takes for a person.
  const std::u16string withEnye = u"\u00D1U&O000229" + std::u16string(u"TT");
  // The check characters come from the routines that CheckKey() itself compares with, so these
  // rows test the letters and dates, not the sums. CurpCheckDigit() gets 17 characters here and
  // all 18 in CheckCurp(), so its result must not depend on the last one. Year 00 passes for 29
  // February because 2000 was a leap year, though 1900 was not.
  ExpectChecks({
      {withEnye + RfcCheckCharacter(withEnye), KeyVerdict::Valid, u""},
      {u"ROME000229MJCBXL0" + std::u16string(1, CurpCheckDigit(u"ROME000229MJCBXL0")), KeyVerdict::Valid, u""},
      {u"ROME960229MJCBXL0" + std::u16string(1, CurpCheckDigit(u"ROME960229MJCBXL0")), KeyVerdict::Valid, u""},
      {u"NU\u00D1O870309MJCBXL0" + std::u16string(1, CurpCheckDigit(u"NU\u00D1O870309MJCBXL0")), KeyVerdict::Valid,
       u""},
  });
}

// The registry writes a letter at position 17 for births from 2000 on: with
// its check digit (A counts 10, weight 2: 2443 + 20 gives 7) the key holds.
TEST(CheckKey, ALetterAtPositionSeventeenIsValid) {
  // The 20 that A adds is a multiple of ten, so the check digit stays the 7 that the same key has
  // with 0 at position 17.
  ExpectChecks({
      {u"ROME870309MJCBXLA7", KeyVerdict::Valid, u""},
      {u"ROME870309MJCBXLA8", KeyVerdict::Invalid, u"el dígito verificador es 8 y se esperaba 7"},
  });
}

TEST(ComputedKeyFault, NamesShortKeysAndWhatTheCheckRefuses) {
  struct Case {
    std::u16string_view key;
    KeyKind kind;
    std::u16string_view fault;
  };
  // The length is held against the kind before anything else. Without the kind, the 13 characters
  // of the short CURP would be checked as a person's RFC, and the 12 of OPA830907RT1 would pass as
  // a company's, not checked.
  const Case kCases[] = {
      {u"ROME870309MJCBXL07", KeyKind::Curp, u""},
      {u"BAQE830907TT6", KeyKind::PersonRfc, u""},
      {u"IANO011231HNEBX\u00C908", KeyKind::Curp, u"el carácter 16 («É») debería ser una consonante"},
      {u"870309MJCXXL0", KeyKind::Curp, u"tiene 13 caracteres y una CURP tiene 18"},
      {u"OA830907FM", KeyKind::PersonRfc, u"tiene 10 caracteres y el RFC de una persona tiene 13"},
      {u"OPA830907RT1", KeyKind::PersonRfc, u"tiene 12 caracteres y el RFC de una persona tiene 13"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf8(c.key));
    EXPECT_EQ(Utf8(ComputedKeyFault(c.key, c.kind)), Utf8(c.fault));
  }
}

TEST(CheckKey, OtherLengthsAreNamedAndCompanyKeysNotChecked) {
  // The key of 15 characters is laid out like a CURP without a state. CheckKey() still refuses it,
  // as only StatelessCurpFault() knows that form.
  ExpectChecks({
      {u"OPA830907RT1", KeyVerdict::NotChecked,
       u"12 caracteres: el RFC de una persona moral; este tipo de clave no se comprueba"},
      {u"ROME870309MBXL0", KeyVerdict::Invalid, u"tiene 15 caracteres; una CURP tiene 18 y el RFC de una persona 13"},
      {u"ROME870309MJCBXL077", KeyVerdict::Invalid,
       u"tiene 19 caracteres; una CURP tiene 18 y el RFC de una persona 13"},
      {u"", KeyVerdict::Invalid, u"está vacía"},
  });
}

TEST(BareKey, DropsDashesAndTheSpacesThatSeparate) {
  struct Case {
    std::u16string_view typed, want;
  };
  // One dash changes what a space means. Without dashes every space goes; with them only those at
  // the ends do, so DAME keeps the space at position 14 and its 18 characters. Underscores and
  // full stops are not separators and stay in the key.
  const Case kCases[] = {
      {u" ROME-870309-M-JC-BXL-0-7 ", u"ROME870309MJCBXL07"},
      {u"BAQE 830907 TT6", u"BAQE830907TT6"},
      {u"DAME-870309-M-JC- XL-0-2", u"DAME870309MJC XL02"},
      {u" OPA-830907-RT1", u"OPA830907RT1"},
      {u"BAQE_830907.TT6", u"BAQE_830907.TT6"},
      {u" - ", u""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf8(c.typed));
    EXPECT_EQ(BareKey(c.typed), c.want);
  }
}

// Names of plain capitals and Ñ, of three letters or more, give keys that
// validate, whatever their joining words, dates, sex and state.
TEST(CheckKey, KeysOfOrdinaryNamesFromTheKeyRoutinesValidate) {
  // The fixed seed brings a failing name back on the next run.
  std::mt19937 random(2026);
  const std::u16string letters = u"ABCDEFGHIJKLMN\u00D1OPQRSTUVWXYZ";
  // Three of the eight are empty, so about three names in eight have no word in front.
  const std::u16string_view prefixes[] = {u"", u"", u"", u"DE LA ", u"DEL ", u"JOSE ", u"MARIA ", u"DE LOS "};
  const auto word = [&] {
    std::u16string text(3 + random() % 8, u'A');
    for (char16_t& c : text) c = letters[random() % letters.size()];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::u16string Ap = std::u16string(prefixes[random() % 8]) + word();
    const std::u16string Am = random() % 5 == 0 ? u"" : word();
    const std::u16string Nm = std::u16string(prefixes[random() % 8]) + word();
    // Years run from 1601 to 9999, so they keep four digits. Days stop at 28, which every month
    // has, so no draw can be an unreal date.
    const std::chrono::year_month_day FB{std::chrono::year{1601 + static_cast<int>(random() % 8399)},
                                         std::chrono::month{static_cast<unsigned>(1 + random() % 12)},
                                         std::chrono::day{static_cast<unsigned>(1 + random() % 28)}};
    const std::u16string sex = random() % 2 ? u"H" : u"M";
    const std::u16string state(CveStr(StateList[random() % StateList.size()]));
    std::u16string ap = Ap, am = Am, nm = Nm;
    const std::u16string curp = Calc_CURP(ap, am, nm, FB, sex, state);
    // Set again so that the RFC starts from the same names as the CURP, whatever Calc_CURP() left
    // in the variables. Ap, Am and Nm stay untouched for the trace.
    ap = Ap, am = Am, nm = Nm;
    const std::u16string rfc = Calc_RFC(ap, am, nm, FB);
    for (const std::u16string& key : {curp, rfc}) {
      SCOPED_TRACE(Utf8(Ap + u"/" + Am + u"/" + Nm + u" -> " + key));
      const KeyCheck check = CheckKey(key);
      // ASSERT, not EXPECT: the first bad key ends the test, where a broken rule could otherwise
      // report up to 40000. Doubtful fails here too, so the check character of each RFC must
      // match.
      ASSERT_EQ(check.verdict, KeyVerdict::Valid) << Utf8(check.reason);
    }
  }
}

// What the rules leave odd is named: a paterno without a vowel after its
// first letter gives its second character, here a space, to the letter code;
// DA SILVA gives a space as its consonant.
TEST(CheckKey, OddKeysOfTheKeyRoutinesAreReportedWithTheirReason) {
  const std::chrono::year_month_day FB{std::chrono::year{1983}, std::chrono::month{9}, std::chrono::day{7}};
  std::u16string ap = u"D BRY", am = u"PEREZ", nm = u"ANA";
  const std::u16string rfc = Calc_RFC(ap, am, nm, FB);
  // With any other length CheckKey() would take another branch, and the reason below would not be
  // about character 2.
  ASSERT_EQ(rfc.size(), 13u);
  // The space counts towards the length, so both keys reach the shape tests and fail there, before
  // any check digit or character is compared.
  ExpectChecks({
      {rfc, KeyVerdict::Invalid, u"el carácter 2 (« ») debería ser una letra"},
      {u"DAME870309MJC XL02", KeyVerdict::Invalid, u"el carácter 14 (« ») debería ser una consonante"},
  });
}

}  // namespace
}  // namespace claves

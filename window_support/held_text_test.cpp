// The held text of a long name box: edits, the cursor and selection they
// leave, undo and redo with the history's cap, and the stretch shown.
#include "held_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace claves {
namespace {

// One row of the edit table: steps run on a HeldText made from start, and the later fields are
// what must hold afterwards. The cursor begins at the end of start with nothing selected.
struct EditCase {
  // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
  // digits and underscores.
  const char* name;
  QString start;
  std::function<void(HeldText&)> steps;
  QString text;
  int cursor;
  int anchor;
  bool canUndo;
  bool canRedo;
};

// Sends each character as an edit of its own, as keystrokes arrive, so that the joining in Replace
// is exercised. The first one replaces any selection.
void Type(HeldText& held, const char* characters) {
  for (const char* c = characters; *c; ++c) held.ReplaceSelection(QString(QChar(*c)), EditKind::Typing);
}

// The history cap is 4,194,304 units: two pastes of three million together exceed it, and five
// million exceeds it alone.
const QString Million(1'000'000, u'm');
const QString ThreeMillion(3'000'000, u't');
const QString FiveMillion(5'000'000, u'f');

class HeldTextEdits : public ::testing::TestWithParam<EditCase> {};

// Each case prints as its name, so that test listings stay readable.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

TEST_P(HeldTextEdits, LeaveTextCursorAndHistory) {
  const EditCase& c = GetParam();
  HeldText held(c.start);
  c.steps(held);
  EXPECT_EQ(held.text(), c.text);
  EXPECT_EQ(held.cursor(), c.cursor);
  EXPECT_EQ(held.anchor(), c.anchor);
  EXPECT_EQ(held.CanUndo(), c.canUndo);
  EXPECT_EQ(held.CanRedo(), c.canRedo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldTextEdits,
    ::testing::Values(
        EditCase{"TypedCharactersUndoTogether", "ab",
                 [](HeldText& h) {
                   // All three characters land in one edit at 2, so a single Undo removes them and
                   // leaves nothing more to undo.
                   Type(h, "cde");
                   h.Undo();
                 },
                 "ab", 2, 2, false, true},
        EditCase{"TypingAfterAMoveUndoesOnItsOwn", "ab",
                 [](HeldText& h) {
                   Type(h, "c");
                   h.MoveCursor(0, false);
                   // The earlier edit ends at 3 and this one starts at 0, so they stay apart.
                   Type(h, "x");
                   h.Undo();
                 },
                 "abc", 0, 0, true, true},
        EditCase{"PastesDoNotJoinTyping", "ab",
                 [](HeldText& h) {
                   Type(h, "c");
                   h.ReplaceSelection("dd", EditKind::Other);
                   // The last edit is now the paste, which is not Typing, so e starts its own; the
                   // two Undo calls take off e, then dd.
                   Type(h, "e");
                   h.Undo();
                   h.Undo();
                 },
                 "abc", 3, 3, true, true},
        EditCase{"UndoRestoresTheReplacedSelection", "abcd",
                 [](HeldText& h) {
                   h.Select(1, 3);
                   h.ReplaceSelection("X", EditKind::Other);
                   h.Undo();
                 },
                 "abcd", 3, 1, false, true},
        EditCase{"RedoPutsTheEditBack", "abcd",
                 [](HeldText& h) {
                   h.Select(3, 1);
                   h.ReplaceSelection("X", EditKind::Other);
                   h.Undo();
                   h.Redo();
                 },
                 "aXd", 2, 2, true, false},
        EditCase{"ANewEditDropsTheRedo", "abcd",
                 [](HeldText& h) {
                   h.Replace(0, 1, {}, EditKind::Other);
                   h.Undo();
                   // Undo put the cursor back at 4, where it stood before the Replace, so z lands
                   // at the end.
                   Type(h, "z");
                 },
                 "abcdz", 5, 5, true, false},
        EditCase{"SelectionAndCursorAreClamped", "abcd",
                 [](HeldText& h) {
                   h.Select(-5, 99);
                   h.ReplaceSelection("q", EditKind::Typing);
                 },
                 "q", 1, 1, true, false},
        EditCase{"ReplacingNothingWithNothingIsNoEdit", "abcd",
                 [](HeldText& h) { h.Replace(2, 2, {}, EditKind::Other); }, "abcd", 4, 4, false, false},
        EditCase{"EditsUnderTheCapAllUndo", "",
                 [](HeldText& h) {
                   h.ReplaceSelection(Million, EditKind::Other);
                   h.Select(0, static_cast<int>(Million.size()));
                   // Counts a million units removed and a million inserted; with the first paste
                   // that makes 3,000,000, under the cap.
                   h.ReplaceSelection(Million, EditKind::Other);
                   h.Undo();
                   h.Undo();
                 },
                 "", 0, 0, false, true},
        EditCase{"OverTheCapTheNewestEditStillUndoes", "",
                 [](HeldText& h) {
                   h.ReplaceSelection(ThreeMillion, EditKind::Other);
                   h.Select(0, static_cast<int>(ThreeMillion.size()));
                   // Brings the history to 6,000,001 units, so the first paste is dropped. Undo
                   // can still restore the long text because this edit holds it as removed.
                   h.ReplaceSelection("x", EditKind::Other);
                   h.Undo();
                 },
                 ThreeMillion, 3'000'000, 0, false, true},
        EditCase{"OnePasteOverTheCapStillUndoes", "",
                 [](HeldText& h) {
                   h.ReplaceSelection(FiveMillion, EditKind::Other);
                   h.Undo();
                 },
                 "", 0, 0, false, true},
        EditCase{"OverTheCapOnlyTheNewestPasteUndoes", "",
                 [](HeldText& h) {
                   h.ReplaceSelection(ThreeMillion, EditKind::Other);
                   h.ReplaceSelection(ThreeMillion, EditKind::Other);
                   h.Undo();
                   // The first paste was trimmed when the second came in, so going through redo
                   // must not bring it back.
                   h.Redo();
                   h.Undo();
                 },
                 ThreeMillion, 3'000'000, 3'000'000, false, true}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

struct StretchCase {
  const char* name;
  QString text;
  int position;
  // Left as {}, its length is 0, which never counts as fitting, so a long text gets a newly placed
  // stretch.
  ShownStretch current;
  ShownStretch shown;
};

const QString Long(20'000, u'a');

// 20,000 units with a surrogate pair at units 7951-7952, where a stretch
// centred on 10,000 would begin, and one at 12046-12047, where that stretch
// moved back by one unit would end.
QString WithPairsAtTheEdges() {
  QString text = Long;
  const QString pair = QString::fromUtf8("😀");
  // Two units replace two, so the text stays 20,000 long and the next offset is not shifted.
  text.replace(7951, 2, pair);
  text.replace(12046, 2, pair);
  return text;
}

class Stretches : public ::testing::TestWithParam<StretchCase> {};

void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Stretches, AroundThePosition) {
  const StretchCase& c = GetParam();
  EXPECT_EQ(StretchAround(c.text, c.position, c.current), c.shown);
}

// The stretch 7952 to 12048 has a margin of 1024 at each end: position 9000 is 1048 inside and
// keeps it, while 8900 and 11,100 are 948 from an end and move it, to 8900 - 2048 = 6852 and
// 11,100 - 2048 = 9052. Near the end of the text the start stops at 20,000 - 4096 = 15,904. In the
// last case the start steps back from 7952 to 7951, the end then falls inside the second pair at
// 12,047, and the length grows to 4097.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stretches,
    ::testing::Values(
        StretchCase{"ShortTextShowsWhole", QString(4096, u'a'), 10, {}, {0, 4096}},
        StretchCase{"CentredOnThePosition", Long, 10'000, {}, {7952, 4096}},
        StretchCase{"NearTheStart", Long, 100, {}, {0, 4096}},
        StretchCase{"AtTheEnd", Long, 20'000, {}, {15'904, 4096}},
        StretchCase{"KeptWhileThePositionStaysInside", Long, 9000, {7952, 4096}, {7952, 4096}},
        StretchCase{"KeptAtTheTextStart", Long, 0, {0, 4096}, {0, 4096}},
        StretchCase{"KeptAtTheTextEnd", Long, 20'000, {15'904, 4096}, {15'904, 4096}},
        StretchCase{"MovedWhenThePositionNearsTheStart", Long, 8900, {7952, 4096}, {6852, 4096}},
        StretchCase{"MovedWhenThePositionNearsTheEnd", Long, 11'100, {7952, 4096}, {9052, 4096}},
        StretchCase{"MovedWhenThePositionLeftIt", Long, 19'000, {7952, 4096}, {15'904, 4096}},
        StretchCase{"MovedWhenAnEditInsideMadeItLong", Long, 5000, {0, 10'000}, {2952, 4096}},
        StretchCase{"MovedWhenTheTextShrankUnderIt", QString(12'000, u'a'), 10'000, {7952, 4096}, {7904, 4096}},
        StretchCase{"PairsAtBothEndsStayWhole", WithPairsAtTheEdges(), 10'000, {}, {7951, 4097}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace claves

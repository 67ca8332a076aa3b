/*
 * Checks the layout arithmetic without a terminal: plain values or a bare Screen go in, and
 * characters, cells and rows come out. Screen counts rows and columns from 1, while the expected
 * TerminalCell values and rows count from 0.
 */
#include "terminal/terminal_layout.h"

#include <gtest/gtest.h>

namespace numbra {
namespace {

TEST(TerminalLayout, OnlyPrintableAsciiIsShown) {
  EXPECT_EQ(ShownChar('A'), 'A');
  EXPECT_EQ(ShownChar('~'), '~');
  EXPECT_EQ(ShownChar('\033'), ' ');
  EXPECT_EQ(ShownChar('\a'), ' ');
  EXPECT_EQ(ShownChar('\0'), ' ');
  EXPECT_EQ(ShownChar('\177'), ' ');
  // The 8-bit CSI byte is negative where char is signed, so this covers both ends of the range.
  EXPECT_EQ(ShownChar(static_cast<char>(0x9b)), ' ');
}

TEST(TerminalLayout, TheGameNeedsEightyByTwentyFive) {
  EXPECT_TRUE(FitsGame(25, 80));
  EXPECT_TRUE(FitsGame(50, 132));
  EXPECT_FALSE(FitsGame(24, 80));
  EXPECT_FALSE(FitsGame(25, 79));
}

TEST(TerminalLayout, SizeNoticeIsCentredAndGivesBothSizes) {
  const std::vector<NoticeLine> notice = SizeNotice(20, 60);
  ASSERT_EQ(notice.size(), 2u);
  EXPECT_EQ(notice[0].text, "numbra needs a terminal of 80x25");
  EXPECT_EQ(notice[1].text, "this one is 60x20");
  // The 32-character line starts at (60 - 32) / 2 = 14; the 17-character one rounds 21.5 down to
  // 21.
  EXPECT_EQ(notice[0].at, (TerminalCell{9, 14}));
  EXPECT_EQ(notice[1].at, (TerminalCell{10, 21}));
}

TEST(TerminalLayout, SizeNoticeFitsATinyTerminal) {
  const std::vector<NoticeLine> notice = SizeNotice(1, 10);
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_EQ(notice[0].text, "numbra nee");
  EXPECT_EQ(notice[0].at, (TerminalCell{0, 0}));
}

TEST(TerminalLayout, PendingWrapCursorShowsInColumnEighty) {
  Screen screen;
  screen.SetCursor(3, 81);
  // Column 81 means the wrap is still pending, so the cursor stays on the last cell, index 79.
  EXPECT_EQ(CursorCell(screen), (TerminalCell{2, 79}));
  screen.SetCursor(25, 1);
  EXPECT_EQ(CursorCell(screen), (TerminalCell{24, 0}));
}

TEST(TerminalLayout, ShellGoesOnBelowTheLowestWrittenRow) {
  Screen screen;
  EXPECT_EQ(RowBelowContent(screen), 0);
  screen.SetCell(2, 5, 'X');
  screen.SetCell(23, 80, 'Y');
  EXPECT_EQ(RowBelowContent(screen), 23);
  // A cell that shows as a blank does not count.
  screen.SetCell(24, 1, '\a');
  EXPECT_EQ(RowBelowContent(screen), 23);
  screen.SetCell(25, 1, 'Z');
  // With the last row written, the result is 25, one past the last row index.
  EXPECT_EQ(RowBelowContent(screen), 25);
}

}  // namespace
}  // namespace numbra

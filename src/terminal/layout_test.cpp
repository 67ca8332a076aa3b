/*
 * Checks the layout arithmetic with plain numbers and a Screen filled by hand, so no terminal is
 * needed. The size tests probe both sides of each limit, the notice tests compare exact texts and
 * positions, and the last two tests translate the model's 1-based rows and columns into the
 * terminal's 0-based ones.
 */
#include "terminal/layout.h"

#include <gtest/gtest.h>

namespace numbra {
namespace {

TEST(TerminalLayout, TheGameNeedsEightyByTwentyFive) {
  EXPECT_TRUE(FitsGame(25, 80));
  EXPECT_TRUE(FitsGame(50, 132));
  EXPECT_FALSE(FitsGame(24, 80));
  EXPECT_FALSE(FitsGame(25, 79));
}

TEST(TerminalLayout, PlaysInTheReportedSizeCutToTheLongestSide) {
  EXPECT_EQ(SizeToPlayIn(25, 80), (TerminalSize{25, 80}));
  // A size too small for the game is passed on unchanged; FitsGame is what tells that it is too
  // small.
  EXPECT_EQ(SizeToPlayIn(20, 60), (TerminalSize{20, 60}));
  EXPECT_EQ(SizeToPlayIn(255, 255), (TerminalSize{255, 255}));
  EXPECT_EQ(SizeToPlayIn(32768, 80), (TerminalSize{255, 80}));
  EXPECT_EQ(SizeToPlayIn(25, 32768), (TerminalSize{25, 255}));
  EXPECT_EQ(SizeToPlayIn(65535, 65535), (TerminalSize{255, 255}));
}

TEST(TerminalLayout, ASideNotKnownIsTheGames) {
  EXPECT_EQ(SizeToPlayIn(0, 0), (TerminalSize{25, 80}));
  // Each side is judged on its own: the unknown rows become 25 while the known 100 columns stay.
  EXPECT_EQ(SizeToPlayIn(0, 100), (TerminalSize{25, 100}));
  EXPECT_EQ(SizeToPlayIn(30, 0), (TerminalSize{30, 80}));
}

TEST(TerminalLayout, SizeNoticeIsCentredAndGivesBothSizesAndHowToGoOn) {
  const std::vector<NoticeLine> notice = SizeNotice(20, 60);
  ASSERT_EQ(notice.size(), 3u);
  EXPECT_EQ(notice[0].text, "numbra needs a terminal of 80x25");
  EXPECT_EQ(notice[1].text, "this one is 60x20");
  EXPECT_EQ(notice[2].text, "the game goes on as soon as the window is wider and taller");
  // Row (20 - 3) / 2 = 8; the text has 32 characters, so column (60 - 32) / 2 = 14.
  EXPECT_EQ(notice[0].at, (TerminalCell{8, 14}));
  EXPECT_EQ(notice[1].at, (TerminalCell{9, 21}));
  // 58 characters leave 2 columns over, so 1 on the left.
  EXPECT_EQ(notice[2].at, (TerminalCell{10, 1}));
}

TEST(TerminalLayout, SizeNoticeNamesWhatIsShort) {
  struct Case {
    int rows;
    int columns;
    const char* larger;
  };
  // Every case is too small on at least one side, as HowToGoOn requires.
  for (const Case& c : {Case{25, 79, "wider"}, Case{50, 40, "wider"}, Case{24, 80, "taller"},
                        Case{10, 200, "taller"}, Case{24, 79, "wider and taller"},
                        Case{1, 1, "wider and taller"}}) {
    EXPECT_EQ(HowToGoOn(c.rows, c.columns),
              std::string("the game goes on as soon as the window is ") + c.larger)
        << c.columns << "x" << c.rows;
  }
}

TEST(TerminalLayout, SizeNoticeFitsTheWidestTooNarrowTerminal) {
  // Both sides are one short, which brings up the longest ending and so the 58-character line.
  for (const NoticeLine& line : SizeNotice(24, 79)) {
    EXPECT_LE(line.at.column + static_cast<int>(line.text.size()), 79) << line.text;
  }
}

TEST(TerminalLayout, SizeNoticeFitsATinyTerminal) {
  const std::vector<NoticeLine> notice = SizeNotice(1, 10);
  // The top is held at row 0 and the loop stops at the terminal's last row, so just the first line
  // is left.
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_EQ(notice[0].text, "numbra nee");
  EXPECT_EQ(notice[0].at, (TerminalCell{0, 0}));
  // Two rows hold the first two lines, from the top.
  const std::vector<NoticeLine> twoRows = SizeNotice(2, 80);
  ASSERT_EQ(twoRows.size(), 2u);
  // (2 - 3) / 2 is 0 in integer division, so the third line is the one dropped.
  EXPECT_EQ(twoRows[0].at.row, 0);
  EXPECT_EQ(twoRows[1].text, "this one is 80x2");
}

TEST(TerminalLayout, PendingWrapCursorShowsInColumnEighty) {
  Screen screen;
  screen.SetCursor(3, 81);
  // Column 81 is shown as 80, which is 79 counted from 0.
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
  // With the bottom row written, the result is 25, one past the last 0-based row of a 25-row
  // terminal.
  EXPECT_EQ(RowBelowContent(screen), 25);
}

}  // namespace
}  // namespace numbra

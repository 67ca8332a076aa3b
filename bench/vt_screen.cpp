#include "vt_screen.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace numbra::bench {

VtScreen::VtScreen(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(rows, std::string(columns, ' ')), bottom_(rows - 1) {}

bool VtScreen::Shows(std::string_view text) const {
  return std::any_of(cells_.begin(), cells_.end(), [text](const std::string& row) {
    return row.find(text) != std::string::npos;
  });
}

void VtScreen::Feed(std::string_view bytes) {
  for (char c : bytes) {
    switch (state_) {
      case State::Text:
        if (c == '\x1b') {
          state_ = State::Escape;
          sequence_.clear();
        } else if (c == '\r') {
          column_ = 0;
          pendingWrap_ = false;
        } else if (c == '\n' || c == '\v' || c == '\f') {
          LineFeed();
        } else if (c == '\b') {
          if (column_ > 0) --column_;
          pendingWrap_ = false;
        } else if (c == '\t') {
          // Tab stops are 8 apart: column 3 goes to 8, and on 80 columns 75 would reach 80 but is
          // held at 79.
          column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8);
        } else if (c == '\a') {
          // The cast keeps bytes from 0x80 up printable where char is signed; each byte takes one
          // cell.
          ++bells_;
        } else if (static_cast<unsigned char>(c) >= ' ' && c != '\x7f') {
          Put(c);
        }
        break;
      case State::Escape:
        if (c == '[') {
          state_ = State::Csi;
        } else if (c == ']') {
          state_ = State::Osc;
        } else if (c == '(' || c == ')' || c == '*' || c == '+') {
          state_ = State::Charset;
        } else {
          state_ = State::Text;
          RunEscape(c);
        }
        break;
      case State::Csi:
        // The final byte ends the sequence; what came before it is kept, so "19;25" is in
        // sequence_ when 'H' arrives.
        if (c >= '@' && c <= '~') {
          state_ = State::Text;
          RunCsi(c);
        } else {
          sequence_ += c;
        }
        break;
      case State::Osc:
        if (c == '\a') state_ = State::Text;
        if (c == '\x1b') state_ = State::OscEscape;
        break;
      case State::OscEscape:
        // The string ends at a bell or at ESC and a backslash; after ESC, another byte just
        // continues it.
        state_ = c == '\\' ? State::Text : State::Osc;
        break;
      case State::Charset:
        // Swallows the byte that names the character set, so the 'B' of "ESC ( B" is not printed.
        state_ = State::Text;
        break;
    }
  }
}

// Writing in the last column leaves the cursor there with a wrap pending, as
// xterm's automatic margins do; the next character starts the next row.
void VtScreen::Put(char c) {
  if (pendingWrap_) {
    column_ = 0;
    LineFeed();
  }
  cells_[row_][column_] = c;
  lastPrinted_ = c;
  if (column_ == columns_ - 1) {
    pendingWrap_ = true;
  } else {
    ++column_;
  }
}

void VtScreen::LineFeed() {
  pendingWrap_ = false;
  // Only the bottom row of the region scrolls. Below the region the cursor moves down and stops at
  // the last row; the column is kept.
  if (row_ == bottom_) {
    ScrollUp(top_, bottom_, 1);
  } else if (row_ < rows_ - 1) {
    ++row_;
  }
}

void VtScreen::ReverseLineFeed() {
  pendingWrap_ = false;
  if (row_ == top_) {
    ScrollDown(top_, bottom_, 1);
  } else if (row_ > 0) {
    --row_;
  }
}

void VtScreen::ScrollUp(int top, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    // Erasing the top row moves the later ones up, so the blank row inserted at bottom puts those
    // below the region back in place. Needs 0 <= top <= bottom < rows_.
    cells_.erase(cells_.begin() + top);
    cells_.insert(cells_.begin() + bottom, std::string(columns_, ' '));
  }
}

void VtScreen::ScrollDown(int top, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    cells_.erase(cells_.begin() + bottom);
    cells_.insert(cells_.begin() + top, std::string(columns_, ' '));
  }
}

void VtScreen::EraseInRow(int row, int from, int to) {
  // Both ends are inclusive and clipped here, so callers may pass a range that runs past the row.
  for (int column = std::max(from, 0); column <= std::min(to, columns_ - 1); ++column) {
    cells_[row][column] = ' ';
  }
}

int VtScreen::Parameter(std::size_t index, int otherwise) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) {
    start = sequence_.find(';', start);
    if (start == std::string::npos) return otherwise;
    ++start;
  }
  int value = 0;
  const auto read =
      std::from_chars(sequence_.data() + start, sequence_.data() + sequence_.size(), value);
  return read.ec != std::errc{} || value == 0 ? otherwise : value;
}

void VtScreen::RunEscape(char final) {
  switch (final) {
    case '7':
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case '8':
      row_ = savedRow_;
      column_ = savedColumn_;
      pendingWrap_ = false;
      break;
    case 'D':
      LineFeed();
      break;
    case 'E':
      column_ = 0;
      LineFeed();
      break;
    case 'M':
      ReverseLineFeed();
      break;
    // A full reset replaces the whole object, so the bell and unknown counts return to zero too.
    case 'c':
      *this = VtScreen(rows_, columns_);
      break;
    case '=':
    case '>':
      break;
    default:
      ++unknown_;
  }
}

void VtScreen::RunCsi(char final) {
  const bool privateMode = !sequence_.empty() && (sequence_[0] == '?' || sequence_[0] == '>');
  if (privateMode) {
    // Modes (cursor visibility, keypad, alternate screen): the alternate
    // screen starts blank, which is all this screen needs to know.
    if ((final == 'h' || final == 'l') && sequence_.find("1049") != std::string::npos) {
      for (auto& row : cells_) row.assign(columns_, ' ');
    }
    return;
  }
  // A sequence with an intermediate (the cursor shape "CSI n SP q") changes
  // nothing on the screen.
  if (sequence_.find_first_of(" !\"#$%&'") != std::string::npos) return;
  const int n = Parameter(0, 1);
  const int last = columns_ - 1;
  // A repeat keeps the pending wrap, because Put needs it to start the next row after a character
  // in the last column.
  if (final != 'b') pendingWrap_ = false;
  switch (final) {
    case 'H':
    case 'f':
      row_ = std::clamp(Parameter(0, 1) - 1, 0, rows_ - 1);
      column_ = std::clamp(Parameter(1, 1) - 1, 0, last);
      break;
    case 'A':
      row_ = std::max(row_ - n, 0);
      break;
    case 'B':
      row_ = std::min(row_ + n, rows_ - 1);
      break;
    case 'C':
      column_ = std::min(column_ + n, last);
      break;
    case 'D':
      column_ = std::max(column_ - n, 0);
      break;
    case 'E':
      row_ = std::min(row_ + n, rows_ - 1);
      column_ = 0;
      break;
    case 'F':
      row_ = std::max(row_ - n, 0);
      column_ = 0;
      break;
    case 'G':
    case '`':
      column_ = std::clamp(n - 1, 0, last);
      break;
    case 'd':
      row_ = std::clamp(n - 1, 0, rows_ - 1);
      break;
    case 'J': {
      // Read again with 0 as the default, since n would turn a missing mode into 1.
      const int mode = Parameter(0, 0);
      if (mode == 0) {
        EraseInRow(row_, column_, last);
        for (int row = row_ + 1; row < rows_; ++row) EraseInRow(row, 0, last);
      } else if (mode == 1) {
        EraseInRow(row_, 0, column_);
        for (int row = 0; row < row_; ++row) EraseInRow(row, 0, last);
      } else {
        for (int row = 0; row < rows_; ++row) EraseInRow(row, 0, last);
      }
      break;
    }
    case 'K': {
      const int mode = Parameter(0, 0);
      if (mode == 0) EraseInRow(row_, column_, last);
      if (mode == 1) EraseInRow(row_, 0, column_);
      if (mode == 2) EraseInRow(row_, 0, last);
      break;
    }
    case 'X':
      EraseInRow(row_, column_, column_ + n - 1);
      break;
    case 'b':
      for (int i = 0; i < n; ++i) Put(lastPrinted_);
      break;
    case '@': {
      std::string& row = cells_[row_];
      row.insert(static_cast<std::size_t>(column_), static_cast<std::size_t>(n), ' ');
      // Cuts off what the inserted blanks pushed past the right edge.
      row.resize(static_cast<std::size_t>(columns_));
      break;
    }
    case 'P': {
      std::string& row = cells_[row_];
      row.erase(static_cast<std::size_t>(column_),
                static_cast<std::size_t>(std::min(n, columns_ - column_)));
      row.resize(static_cast<std::size_t>(columns_), ' ');
      break;
    }
    case 'L':
      // Inserting rows is a scroll of the region from the cursor row down; outside the region
      // nothing happens.
      if (row_ >= top_ && row_ <= bottom_) ScrollDown(row_, bottom_, n);
      break;
    case 'M':
      if (row_ >= top_ && row_ <= bottom_) ScrollUp(row_, bottom_, n);
      break;
    case 'S':
      ScrollUp(top_, bottom_, n);
      break;
    case 'T':
      ScrollDown(top_, bottom_, n);
      break;
    case 'r':
      top_ = std::clamp(Parameter(0, 1) - 1, 0, rows_ - 1);
      // Keeping bottom_ at or below top_ on the screen preserves the order the scrolls need.
      // "1;24" gives 0 and 23, so row 25 of 25 stays fixed.
      bottom_ = std::clamp(Parameter(1, rows_) - 1, top_, rows_ - 1);
      row_ = 0;
      column_ = 0;
      break;
    case 's':
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case 'u':
      row_ = savedRow_;
      column_ = savedColumn_;
      break;
    // Accepted without effect, so that they are not counted as unknown.
    case 'm':
    case 'h':
    case 'l':
    case 't':
    case 'n':
    case 'c':
    case 'q':
      break;
    default:
      ++unknown_;
  }
}

}  // namespace numbra::bench

// A list of codes standing in for getch(), for the tests and the fuzz targets
// of the key decoding: KeyCodes::None in the list is a gap, nothing arriving
// in time, and so is the end of the list.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "terminal/key_decoding.h"

namespace numbra {

class KeyCodeList : public KeyCodes {
 public:
  explicit KeyCodeList(std::vector<int> codes) : codes_(std::move(codes)) {}

  int Read(Wait) override {
    if (!putBack_.empty()) {
      const int code = putBack_.back();
      putBack_.pop_back();
      return code;
    }
    return next_ < codes_.size() ? codes_[next_++] : None;
  }
  void PutBack(int code) override { putBack_.push_back(code); }
  bool Done() const { return next_ == codes_.size() && putBack_.empty(); }

 private:
  std::vector<int> codes_;
  std::size_t next_ = 0;
  std::vector<int> putBack_;
};

// The keys the terminal platform would queue from the codes: it reads without
// waiting and decodes each code it gets, until the codes run out.
inline std::vector<std::string> DecodeCodes(std::vector<int> list, const KeyTable& table) {
  KeyCodeList codes(std::move(list));
  std::vector<std::string> keys;
  while (!codes.Done()) {
    const int code = codes.Read(KeyCodes::Wait::Now);
    if (code == KeyCodes::None) continue;
    if (auto key = DecodeKey(code, codes, table)) keys.push_back(*key);
  }
  return keys;
}

}  // namespace numbra

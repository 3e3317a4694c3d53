// Whitespace-delimited words read straight from a stream's buffer in large
// chunks. It splits words exactly as `in >> word` does (the stream locale's
// whitespace classes, a word being a maximal run of other bytes), but costs
// one bulk read per chunk instead of a sentry and a per-character call per
// word; on synchronised standard streams that per-character path is what
// made reading slow.
//
// The reader takes over the stream's buffer: once it is used, read nothing
// else from the stream.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <locale>
#include <streambuf>
#include <string>
#include <vector>

namespace sink_groups {

class word_reader {
public:
  explicit word_reader(std::istream &in, std::size_t chunk_bytes = 1 << 16)
      : buffer_(in.rdbuf()), chunk_(chunk_bytes) {
    const auto &ctype = std::use_facet<std::ctype<char>>(in.getloc());
    for (int c = 0; c < 256; ++c)
      space_[c] = ctype.is(std::ctype_base::space, static_cast<char>(c));
  }

  // The next word into `word`; false when only whitespace is left.
  bool next(std::string &word) {
    word.clear();
    for (;;) { // skip whitespace
      while (pos_ < end_ && is_space(chunk_[pos_])) ++pos_;
      if (pos_ < end_) break;
      if (!fill()) return false;
    }
    for (;;) {
      std::size_t from = pos_;
      while (pos_ < end_ && !is_space(chunk_[pos_])) ++pos_;
      word.append(chunk_.data() + from, pos_ - from);
      if (pos_ < end_ || !fill()) return true;
    }
  }

private:
  bool is_space(char c) const { return space_[static_cast<unsigned char>(c)]; }

  bool fill() {
    if (buffer_ == nullptr) return false;
    std::streamsize got = buffer_->sgetn(
        chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    pos_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
  }

  std::streambuf *buffer_;
  std::vector<char> chunk_;
  std::size_t pos_ = 0, end_ = 0;
  std::array<bool, 256> space_{};
};

} // namespace sink_groups

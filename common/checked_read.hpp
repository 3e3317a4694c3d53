// The checked reader of every solver. A number is taken only as a whole
// token: whitespace (as the C locale's isspace has it) is skipped, then an
// optional sign and decimal digits must run up to whitespace or the end of
// the input. Anything else ends the program with a one-line message:
//
//   input ended before WHAT                     no token at all
//   WHAT is "TOKEN", not a 32-bit integer       a malformed or too large token
//
// Numbers are parsed straight from the stream's buffer, and a stream read
// directly is left right after the token, as `in >> x` leaves it (a tied
// output stream is not flushed first; every solver writes only after
// reading, or unties). A token shown in a message is cut after 20
// characters, control bytes as \xHH. WHAT is a string, or a callable
// building it that is called only on failure.
//
// Standard input in its default, synchronised set-up has no buffer of its
// own: each character is a locked call into C stdio. There the reader takes
// the input in 64 KiB blocks instead (block_input, one sgetn per block) and
// parses from the block; so does a solver that asks for it
// (read_in_blocks). A block holds input that later reads need, so every
// read of such a standard input goes through this reader, words included;
// nothing else in a solver reads it. A block is complete when it is full or
// the input has ended, so these solvers read their whole input before they
// write, as they do anyway. The bytes read and every message stay the same.
//
// A read that fails (standard input is a directory, or an I/O error) is not
// the end of the input: it ends the program with "cannot read standard
// input: REASON" (fail_input). A block that comes back short is where C
// stdio shows such an error; an unsynchronised stream's own buffer throws
// std::ios_base::failure, which the runner turns into the same message, and
// formatted extraction of a word reports it as badbit.
#pragma once

#include <ext/stdio_sync_filebuf.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <streambuf>
#include <string>
#include <type_traits>

#include "common/error_exit.hpp"

namespace common {

namespace detail {

inline bool is_space(int c) {
  return c == ' ' || static_cast<unsigned>(c - '\t') < 5; // \t \n \v \f \r
}

// The start of a bad token as it is quoted in a message.
struct token_prefix {
  static constexpr int shown = 20;
  char text[shown + 1];
  int length = 0;

  void add(char c) {
    if (length <= shown) text[length++] = c;
  }
  bool full() const { return length > shown; }
  std::string quoted() const;
};

// Control characters are shown as \xHH; a token longer than `shown`
// characters is cut, with "..." after it.
inline std::string token_prefix::quoted() const {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (int i = 0; i < length && i < shown; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (full()) out += "...";
  return out + "\"";
}

[[noreturn, gnu::cold, gnu::noinline]] inline void
fail_ended(const std::string &what) {
  fail("input ended before " + what);
}

// Reads the rest of a bad token (as far as the message shows it) and fails.
// Source is a std::streambuf or a block_input.
template <class Source>
[[noreturn, gnu::cold, gnu::noinline]] void
fail_token(Source &buf, token_prefix token, const std::string &what, int bits) {
  using traits = std::char_traits<char>;
  for (int c = buf.sgetc(); !token.full(); c = buf.snextc()) {
    if (traits::eq_int_type(c, traits::eof()) || is_space(c)) break;
    token.add(traits::to_char_type(c));
  }
  fail(what + " is " + token.quoted() + ", not a " + std::to_string(bits) +
       "-bit integer");
}

template <class T, class Source, class What>
T read_integer(Source &buf, What &&what) {
  using traits = std::char_traits<char>;
  using U = std::uint64_t;
  constexpr int eof = traits::eof();

  int c = buf.sgetc();
  while (c != eof && is_space(c)) c = buf.snextc();
  if (c == eof) fail_ended(name_of(what));

  token_prefix token;
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    token.add(static_cast<char>(c));
    c = buf.snextc();
  }
  // The largest magnitude of the sign, and its last digit's bound.
  const U limit = static_cast<U>(std::numeric_limits<T>::max()) + negative;
  const U cut = limit / 10, cut_digit = limit % 10;
  U value = 0;
  bool digits = false, fits = true;
  while (static_cast<unsigned>(c - '0') < 10) {
    const U digit = static_cast<U>(c - '0');
    token.add(static_cast<char>(c));
    if (value > cut || (value == cut && digit > cut_digit)) fits = false;
    value = value * 10 + digit; // unsigned: a wrap only happens once !fits
    digits = true;
    c = buf.snextc();
  }
  if (!digits || !fits || (c != eof && !is_space(c))) [[unlikely]] {
    fail_token(buf, token, name_of(what), std::numeric_limits<T>::digits + 1);
  }
  return negative ? static_cast<T>(U{0} - value) : static_cast<T>(value);
}

} // namespace detail

// Characters of a stream buffer taken in blocks: sgetc and snextc as a
// std::streambuf has them, served from a block filled by one sgetn. Once
// the source has ended, it is not asked again.
class block_input {
public:
  static constexpr std::size_t default_block_bytes = std::size_t{1} << 16;

  constexpr block_input() = default;
  explicit block_input(std::streambuf *source,
                       std::size_t block_bytes = default_block_bytes) {
    bind(source, block_bytes);
  }

  void bind(std::streambuf *source,
            std::size_t block_bytes = default_block_bytes) {
    source_ = source;
    block_bytes_ = block_bytes;
    block_ = std::make_unique<char[]>(block_bytes);
    pos_ = end_ = block_.get();
  }
  std::streambuf *source() const { return source_; }

  // The next character, or eof, without taking it.
  int sgetc() {
    return pos_ != end_ ? static_cast<unsigned char>(*pos_) : refill();
  }
  // Takes the character sgetc gave (not eof) and returns the one after it.
  int snextc() {
    ++pos_;
    return sgetc();
  }

  // The next whitespace-delimited word into `word`; false when only
  // whitespace is left. Words split as `in >> word` splits them in the C
  // locale.
  bool next_word(std::string &word) {
    word.clear();
    int c = sgetc();
    while (c != eof && detail::is_space(c)) c = snextc();
    if (c == eof) return false;
    do {
      const char *from = pos_;
      while (pos_ != end_ && !detail::is_space(*pos_)) ++pos_;
      word.append(from, static_cast<std::size_t>(pos_ - from));
    } while (pos_ == end_ && refill() != eof);
    return true;
  }

private:
  static constexpr int eof = std::char_traits<char>::eof();

  int refill() {
    if (ended_) return eof;
    const std::streamsize got = source_->sgetn(
        block_.get(), static_cast<std::streamsize>(block_bytes_));
    if (got < static_cast<std::streamsize>(block_bytes_)) [[unlikely]]
      check_source();
    pos_ = block_.get();
    end_ = pos_ + (got > 0 ? got : 0);
    ended_ = got <= 0;
    return ended_ ? eof : static_cast<unsigned char>(*pos_);
  }

  // After a short block: ends the run when C stdio beneath the source
  // failed to read, which a short block alone does not tell from the end.
  [[gnu::cold, gnu::noinline]] void check_source() const {
    const int error = errno;
    auto *stdio = dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char> *>(source_);
    if (stdio != nullptr && std::ferror(stdio->file()) != 0) fail_input(error);
  }

  std::streambuf *source_ = nullptr;
  std::size_t block_bytes_ = 0;
  std::unique_ptr<char[]> block_;
  const char *pos_ = nullptr, *end_ = nullptr;
  bool ended_ = false;
};

namespace detail {

// The blocks of standard input, bound to its buffer on the first read of a
// synchronised standard input (or by read_in_blocks).
inline block_input standard_blocks;
// The last buffer of a stream found to be read directly.
inline std::streambuf *direct_buffer = nullptr;

inline bool synchronised(std::streambuf *buffer) {
  return dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char> *>(buffer) != nullptr;
}

// Calls read(source) with the blocks of standard input when `in` is read
// through them, else with the stream's own buffer.
template <class Read> auto with_source(std::istream &in, Read read) {
  std::streambuf *buffer = in.rdbuf();
  if (buffer == standard_blocks.source()) [[likely]]
    return read(standard_blocks);
  if (buffer != direct_buffer) {
    if (&in == &std::cin && standard_blocks.source() == nullptr &&
        synchronised(buffer)) {
      standard_blocks.bind(buffer);
      return read(standard_blocks);
    }
    direct_buffer = buffer;
  }
  return read(*buffer);
}

} // namespace detail

// Standard input is read in blocks from here on, whatever its set-up: for
// a solver that reads all of its input before it writes. Call it before
// the first read.
inline void read_in_blocks() {
  if (detail::standard_blocks.source() == nullptr)
    detail::standard_blocks.bind(std::cin.rdbuf());
}

// A word as a message quotes it, cut short and with control characters
// shown as \xHH, as the reader quotes a bad number token.
inline std::string quoted(const std::string &word) {
  detail::token_prefix shown;
  for (std::size_t i = 0; i < word.size() && !shown.full(); ++i)
    shown.add(word[i]);
  return shown.quoted();
}

// `what` names the item for the message, e.g. "the field height" or
// [&] { return "the left end of segment " + std::to_string(i + 1); }.
template <class What> std::int32_t read_int32(std::istream &in, What &&what) {
  return detail::with_source(in, [&](auto &source) {
    return detail::read_integer<std::int32_t>(source, what);
  });
}

template <class What> std::int64_t read_int64(std::istream &in, What &&what) {
  return detail::with_source(in, [&](auto &source) {
    return detail::read_integer<std::int64_t>(source, what);
  });
}

// Reads the next word into `word`, whose storage is reused, so a loop
// that passes the same string allocates only when a word outgrows it.
template <class What>
void read_word(std::istream &in, What &&what, std::string &word) {
  const bool found = detail::with_source(in, [&](auto &source) {
    if constexpr (std::is_same_v<decltype(source), block_input &>)
      return source.next_word(word);
    else
      return static_cast<bool>(in >> word);
  });
  if (!found) [[unlikely]] {
    if (in.bad()) fail_input(errno); // the stream's buffer failed to read
    detail::fail_ended(detail::name_of(what));
  }
}

template <class What> std::string read_word(std::istream &in, What &&what) {
  std::string word;
  read_word(in, what, word);
  return word;
}

template <class What> std::int32_t read_int32(What &&what) {
  return read_int32(std::cin, what);
}
template <class What> std::int64_t read_int64(What &&what) {
  return read_int64(std::cin, what);
}
template <class What> std::string read_word(What &&what) {
  return read_word(std::cin, what);
}

} // namespace common

// The frame of every output validator: checker input answer feedback_dir/
// < output. The input and the answer (the reference's output) are the
// package's own files and are read whole; the team's output is read as a
// stream of tokens with bounded memory, each token kept only as far as the
// check needs it, so that no output (binary bytes, a huge line, millions of
// tokens, nothing at all) can make the validator crash or run out of
// memory. Exit 42: accepted; 43: wrong answer, the reason in
// feedback_dir/judgemessage.txt. A missing argument, an unreadable package
// file or an answer file the check cannot read is the judge's fault: exit
// 1 with a message on standard error.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "base/check_result.hpp"
#include "base/property_checks.hpp"

namespace harness::output_validators {

inline constexpr int accepted_status = 42, wrong_answer_status = 43,
                     judge_error_status = 1;

// Whitespace-delimited tokens of a C stdio stream, read in blocks.
class stream_tokens {
public:
  explicit stream_tokens(std::FILE *file) : file_(file) {}

  std::optional<answer_token> next(std::size_t keep) {
    int c = get();
    while (c != EOF && space(c)) c = get();
    if (c == EOF) return std::nullopt;
    answer_token t;
    for (; c != EOF && !space(c); c = get()) {
      if (t.text.size() < keep) t.text += static_cast<char>(c);
      ++t.length;
    }
    return t;
  }

  bool failed() const { return std::ferror(file_) != 0; }

private:
  static bool space(int c) {
    return c == ' ' || static_cast<unsigned>(c - '\t') < 5; // \t \n \v \f \r
  }

  int get() {
    if (at_ == end_) {
      end_ = std::fread(block_, 1, sizeof block_, file_);
      at_ = 0;
      if (end_ == 0) return EOF;
    }
    return static_cast<unsigned char>(block_[at_++]);
  }

  std::FILE *file_;
  char block_[1 << 16];
  std::size_t at_ = 0, end_ = 0;
};

// The tokens of a text held whole (the answer file).
class text_tokens {
public:
  explicit text_tokens(std::string text) : text_(std::move(text)) {}

  std::optional<answer_token> next(std::size_t keep) {
    while (at_ < text_.size() && space(text_[at_])) ++at_;
    if (at_ == text_.size()) return std::nullopt;
    const std::size_t start = at_;
    while (at_ < text_.size() && !space(text_[at_])) ++at_;
    const std::size_t length = at_ - start;
    return answer_token{text_.substr(start, std::min(length, keep)), length};
  }

private:
  static bool space(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
  }

  std::string text_;
  std::size_t at_ = 0;
};

[[noreturn]] inline void judge_error(const std::string &message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::exit(judge_error_status);
}

inline std::string read_file(const char *path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) judge_error(std::string("cannot open ") + path);
  std::string text{std::istreambuf_iterator<char>(in),
                   std::istreambuf_iterator<char>()};
  if (in.bad()) judge_error(std::string("cannot read ") + path);
  return text;
}

// Runs check(input, answer_tokens, output_tokens) and reports its verdict.
template <class Check> int run(int argc, char **argv, Check &&check) {
  if (argc < 4)
    judge_error("usage: checker input answer feedback_dir/ < output");
  try {
    const std::string input = read_file(argv[1]);
    text_tokens answer(read_file(argv[2]));
    stream_tokens output(stdin);
    check_result result = check(input, answer, output);
    if (output.failed()) judge_error("cannot read the output");
    if (result.accepted) return accepted_status;
    if (result.message == property_checks::malformed_answer)
      judge_error(result.message);
    std::string dir = argv[3];
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::FILE *message = std::fopen((dir + "judgemessage.txt").c_str(), "w");
    if (message == nullptr)
      judge_error("cannot write " + dir + "judgemessage.txt");
    std::fprintf(message, "%s\n", result.message.c_str());
    if (std::fclose(message) != 0)
      judge_error("cannot write " + dir + "judgemessage.txt");
    return wrong_answer_status;
  } catch (const std::exception &e) {
    judge_error(std::string("checker failed: ") + e.what());
  }
}

} // namespace harness::output_validators

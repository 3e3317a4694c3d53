// Copies of a valid input that a strict input validator must refuse, each
// with what was changed: an extra token, a missing final newline, blank
// lines, stray spaces, a tab, a carriage return, the first number past the
// 64-bit range, every number made huge, an empty file. A copy equal to the
// input, or to an earlier copy, is left out.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace package {

// Calls take(what, copy) for each mangled copy of `input` in turn, one
// copy held at a time.
void for_each_mangled(
    const std::string &input,
    const std::function<void(const char *what, std::string copy)> &take);

// Every mangled copy of `input` at once, with what was changed.
std::vector<std::pair<std::string, std::string>>
mangled_inputs(const std::string &input);

// Whether `token` is an integer: digits, maybe after a '-'.
bool integer_token(const std::string &token);

// The integer token moved away from zero by the decimal `amount`: its
// magnitude plus the amount, in as many digits as that takes.
std::string away_from_zero(const std::string &token, const std::string &amount);

} // namespace package

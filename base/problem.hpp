// What the tools know of one problem, as its kit gives it to the registry
// (PROBLEM/kit/entry.hpp): its generator, brute force, answer form, the
// differences its solvers' roles document, the reduction steps that shrink
// a failing input, the judge's checker and its limits inputs. The registry
// is generated from the manifest, so the tools name no problem.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/check_result.hpp"
#include "base/reduction.hpp"
#include "base/rng.hpp"
#include "base/roles.hpp"

namespace harness {

// An input made when it is needed: a text given whole, or a function that
// makes it (called once per use, so it is to give the same text each time).
class lazy_text {
public:
  lazy_text(std::string text) : text_(std::move(text)) {}
  lazy_text(const char *text) : text_(text) {}
  template <class F,
            class = std::enable_if_t<std::is_invocable_r_v<std::string, F>>>
  lazy_text(F make) : make_(std::move(make)) {}

  std::string make() const { return make_ ? make_() : text_; }

private:
  std::string text_;
  std::function<std::string()> make_;
};

// A value built once, by the first call of get(), and shared by every copy:
// the state that several lazy inputs of one group are cut from.
template <class T> class built_once {
public:
  explicit built_once(std::function<T()> build)
      : state_(std::make_shared<state>()) {
    state_->build = std::move(build);
  }
  const T &get() const {
    std::call_once(state_->once, [&] { state_->value = state_->build(); });
    return state_->value;
  }

private:
  struct state {
    std::once_flag once;
    std::function<T()> build;
    T value;
  };
  std::shared_ptr<state> state_;
};

// One of the judge's limits inputs: a name ("zigzag-70000"), one line of
// description, and the input, made when it is needed.
struct limit_input {
  std::string name, description;
  lazy_text input;
};

struct problem {
  std::string name;
  std::function<std::string(harness::rng &, int)> generate;
  std::function<std::optional<std::string>(const std::string &)> brute;
  // The answer of a solver of `family` ("" for a program no family lists)
  // in the form all of the problem's solvers share.
  std::function<std::string(const std::string &family, const std::string &input,
                            const std::string &output)>
      canonical;
  // Whether a solver of this role may print `actual` where the truth is
  // `expected` (both canonical).
  std::function<bool(harness::role role, const std::string &expected,
                     const std::string &actual)>
      documented;
  // The ways to make an input smaller, big cuts first, each inside every
  // solver's domain; and the size of an input in the problem's own terms
  // ("host 23, pattern 22").
  std::function<harness::reductions(const std::string &)> reduce;
  std::function<std::string(const std::string &)> size_of;
  // Where a problem's families read some inputs differently: the brute
  // force's answer for the solvers of one family (used instead of `brute`).
  std::function<std::optional<std::string>(const std::string &input,
                                           const std::string &family)>
      brute_for = nullptr;
  // The judge's checker where an answer has many right forms (nullptr:
  // the answers are compared as tokens, or bytes when `strict`).
  std::function<check_result(const std::string &input,
                             const std::string &expected,
                             const std::string &actual, bool strict)>
      check = nullptr;
  // What the counter line starts with, for the problem's solvers whose
  // answers also write one on standard error ("" where none does).
  std::string counter_head = "";
  // The judge's limits inputs for the solvers of one family.
  std::function<std::vector<limit_input>(const std::string &family)>
      limit_inputs = nullptr;
  // The judge's random inputs for the solvers of one family, where a
  // family's domain reaches past the others' (nullptr: `generate`, inside
  // every solver's domain, for every family).
  std::function<std::string(harness::rng &, int size,
                            const std::string &family)>
      generate_for = nullptr;
  // The package's own worst cases, at the limits of its narrower domain
  // (PROBLEM/kit/package_inputs.hpp; nullptr where the limits group holds
  // them all).
  std::function<std::vector<limit_input>()> package_inputs = nullptr;
};

inline bool nothing_documented(harness::role, const std::string &,
                               const std::string &) {
  return false;
}

} // namespace harness

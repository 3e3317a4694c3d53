/*
 * Finds the places in a C++ source text where one small edit could change what the program does,
 * draws a repeatable sample of them, and writes the text with one edit made. A line first has its
 * comments and literals blanked at unchanged length, so the columns the edit finders report on
 * that copy also hold in the real line. Each site keeps its line index in the whole text, and
 * applying it counts newlines up to that index, so a site fits only the text it was found in.
 */
#include "tools/judge/mutation.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <utility>

#include "base/rng.hpp"

namespace judge {
namespace {

bool word_char(char c) {
  // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
  // can be.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `line` with every character that is not code (comments, string and
// character literals) made a blank; `in_comment` carries a block comment
// over to the next line.
std::string code_only(const std::string &line, bool &in_comment) {
  std::string code = line;
  // The tests read `line`, which stays whole, while the blanks go to `code`; the length never
  // changes, so columns agree.
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (in_comment) {
      if (line.compare(i, 2, "*/") == 0) {
        code[i] = code[i + 1] = ' ';
        ++i;
        in_comment = false;
      } else {
        code[i] = ' ';
      }
    } else if (line.compare(i, 2, "//") == 0) {
      std::fill(code.begin() + static_cast<std::ptrdiff_t>(i), code.end(), ' ');
      break;
    } else if (line.compare(i, 2, "/*") == 0) {
      code[i] = code[i + 1] = ' ';
      ++i;
      in_comment = true;
    } else if (line[i] == '"' ||
               (line[i] == '\'' &&
                !(i > 0 &&
                  std::isxdigit(static_cast<unsigned char>(line[i - 1]))))) {
      // A literal (a digit separator is no quote): blank to its end.
      char quote = line[i];
      std::size_t j = i + 1;
      for (; j < line.size() && line[j] != quote; ++j)
        if (line[j] == '\\') ++j;
      // An unclosed literal, or a backslash as the last character, leaves j at or past the end, so
      // k is also held below the size.
      for (std::size_t k = i; k <= j && k < code.size(); ++k) code[k] = ' ';
      i = j;
    }
  }
  return code;
}

bool preprocessor_line(const std::string &code) {
  std::size_t first = code.find_first_not_of(" \t");
  // A '#' inside a comment or literal does not count, as `code` comes here already blanked; an
  // empty line gives false.
  return first != std::string::npos && code[first] == '#';
}

// Whether `code` has the word `word` at `at`.
bool word_at(const std::string &code, std::size_t at, const std::string &word) {
  // The start or end of the line counts as a word boundary. In uint64_t the word int64_t at column
  // 1 is refused, because a 'u' stands before it.
  return code.compare(at, word.size(), word) == 0 &&
         (at == 0 || !word_char(code[at - 1])) &&
         (at + word.size() >= code.size() ||
          !word_char(code[at + word.size()]));
}

// The end of the operand that starts at `at`: names, numbers, member
// access, calls and subscripts, after any unary signs; `at` itself when
// there is none.
std::size_t operand_end(const std::string &code, std::size_t at) {
  std::size_t i = at;
  while (i < code.size() &&
         (code[i] == '-' || code[i] == '!' || code[i] == '*'))
    ++i;
  std::size_t start = i;
  while (i < code.size()) {
    char c = code[i];
    if (word_char(c) || c == '.') {
      ++i;
    } else if (code.compare(i, 2, "::") == 0 || code.compare(i, 2, "->") == 0) {
      i += 2;
    } else if (c == '(' || c == '[') {
      char close = c == '(' ? ')' : ']';
      // Only brackets of the opening kind are counted, so in f(a[0], g(b)) the depth goes 1, 2, 1,
      // 0 and the operand ends after the last parenthesis.
      int depth = 0;
      std::size_t j = i;
      for (; j < code.size(); ++j) {
        if (code[j] == c) ++depth;
        if (code[j] == close && --depth == 0) break;
      }
      // The bracket closes on a later line, so the operand's end is unknown and the caller gets
      // "no operand".
      if (j >= code.size()) return at;
      i = j + 1;
    } else {
      break;
    }
  }
  return i == start ? at : i;
}

// One replacement within a line: `length` characters at `column` give way to `replacement`. Length
// 0 inserts, and an empty replacement deletes.
struct edit {
  std::size_t column, length;
  std::string replacement, kind;
};

// Matches an operator only with a blank on both sides, which leaves shifts, arrows, template
// brackets and unary signs alone. An operator that ends its line is not matched either.
void spaced_operators(const std::string &code, std::vector<edit> &out) {
  static const std::vector<std::pair<std::string, std::string>> swaps = {
      {" <= ", " < "},  {" < ", " <= "},  {" >= ", " > "},  {" > ", " >= "},
      {" == ", " != "}, {" != ", " == "}, {" && ", " || "}, {" || ", " && "},
      {" + ", " - "},   {" - ", " + "}};
  for (const auto &[from, to] : swaps)
    for (std::size_t at = code.find(from); at != std::string::npos;
         at = code.find(from, at + 1)) {
      // Index 0 of `from` is the blank, so index 1 is the operator's first character and is enough
      // to choose the kind.
      bool logical = from[1] == '&' || from[1] == '|';
      bool arithmetic = from[1] == '+' || from[1] == '-';
      out.push_back({at, from.size(), to,
                     logical      ? "logical"
                     : arithmetic ? "arithmetic"
                                  : "relational"});
    }
}

// A ` + 1` or ` - 1` dropped, and one added at the end of the right
// operand of a comparison and inside a subscript.
void plus_one(const std::string &code, std::vector<edit> &out) {
  for (const char *one : {" + 1", " - 1"})
    for (std::size_t at = code.find(one); at != std::string::npos;
         at = code.find(one, at + 1)) {
      std::size_t end = at + 4;
      // The 1 is only the start of a longer number or name here, as in " + 10", " + 1.5" or " +
      // 1'000".
      if (end < code.size() &&
          (word_char(code[end]) || code[end] == '.' || code[end] == '\''))
        continue;
      out.push_back({at, 4, "", "arithmetic"});
    }
  std::vector<std::size_t> ends;
  for (const char *op : {" < ", " <= ", " > ", " >= ", " == ", " != "})
    for (std::size_t at = code.find(op); at != std::string::npos;
         at = code.find(op, at + 1)) {
      // For "i < n;" the operator is at 1, the operand starts at 4 and ends at 5, so the edits
      // give "i < n + 1;" and "i < n - 1;".
      std::size_t start = at + std::string(op).size();
      std::size_t end = operand_end(code, start);
      if (end > start) ends.push_back(end);
    }
  for (std::size_t at = code.find('['); at != std::string::npos;
       at = code.find('[', at + 1)) {
    if (at == 0 || !(word_char(code[at - 1]) || code[at - 1] == ']' ||
                     code[at - 1] == ')'))
      continue; // a lambda's capture, not a subscript
    std::size_t end = operand_end(code, at + 1);
    // The operand must fill the whole subscript: a[i] qualifies, while a[i + 1] does not, its
    // operand ending at the blank after i.
    if (end > at + 1 && end < code.size() && code[end] == ']')
      ends.push_back(end);
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  for (std::size_t end : ends)
    for (const char *one : {" + 1", " - 1"})
      out.push_back({end, 0, one, "arithmetic"});
}

void named_edits(const std::string &code, std::vector<edit> &out) {
  static const std::vector<std::pair<std::string, std::string>> words = {
      {"min", "max"},           {"max", "min"},         {"int64_t", "int32_t"},
      {"uint64_t", "uint32_t"}, {"size_t", "uint32_t"}, {"long long", "int"},
      {"__int128", "long long"}};
  for (const auto &[from, to] : words)
    for (std::size_t at = code.find(from); at != std::string::npos;
         at = code.find(from, at + 1)) {
      if (!word_at(code, at, from)) continue;
      bool call = from == "min" || from == "max";
      // A variable that is merely named min or max stays as it is; the name must be followed
      // directly by '(' or '<'.
      if (call) {
        std::size_t next = at + from.size();
        if (next >= code.size() || (code[next] != '(' && code[next] != '<'))
          continue;
      }
      out.push_back({at, from.size(), to, call ? "min-max" : "narrowing"});
    }
}

std::string trimmed(const std::string &text) {
  std::size_t first = text.find_first_not_of(" \t");
  // Without this return, substr would throw on a line of blanks only, since its start would be
  // npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::vector<mutation> mutation_sites(const std::string &bundle,
                                     const std::string &first_file) {
  std::vector<mutation> sites;
  std::string file = first_file;
  int number = 1;
  bool in_comment = false;
  auto lines = lines_of(bundle);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string &line = lines[i];
    if (line.rfind("#line ", 0) == 0) {
      std::istringstream in(line.substr(6));
      in >> number;
      std::size_t quote = line.find('"');
      file = quote == std::string::npos
                 ? file
                 : line.substr(quote + 1, line.rfind('"') - quote - 1);
      continue;
    }
    int here = number++;
    // Runs for lines of other files too, before any is skipped, so that a block comment's state is
    // right when the next line is read.
    std::string code = code_only(line, in_comment);
    // Only lines of a file named without a folder are mutated; a name with a slash, or an empty
    // one, is passed over.
    bool own = !file.empty() && file.find('/') == std::string::npos;
    if (!own || preprocessor_line(code)) continue;
    std::vector<edit> edits;
    spaced_operators(code, edits);
    plus_one(code, edits);
    named_edits(code, edits);
    // A fixed order matters because draw_mutations picks sites by index: the same text and seed
    // must lead to the same draw.
    std::sort(edits.begin(), edits.end(), [](const edit &a, const edit &b) {
      return a.column != b.column ? a.column < b.column
                                  : a.replacement < b.replacement;
    });
    for (const auto &e : edits) {
      mutation m{i,    e.column,      e.length, e.replacement, e.kind, file,
                 here, trimmed(line), ""};
      // The edit is made before trimming, as its column counts from the start of the untrimmed
      // line.
      m.after =
          trimmed(std::string(line).replace(e.column, e.length, e.replacement));
      sites.push_back(std::move(m));
    }
  }
  return sites;
}

std::vector<mutation> draw_mutations(const std::vector<mutation> &sites,
                                     int count, std::uint64_t seed) {
  // Sites are grouped by line so that the draw spreads over the source and a line with many sites
  // does not crowd out the others.
  std::map<std::size_t, std::vector<std::size_t>> by_line;
  for (std::size_t i = 0; i < sites.size(); ++i)
    by_line[sites[i].line_index].push_back(i);
  std::vector<std::vector<std::size_t>> left;
  for (auto &entry : by_line) left.push_back(std::move(entry.second));
  harness::rng random(seed);
  std::vector<std::size_t> taken;
  // Each round takes at most one site per line, in shuffled order. With lines of 5, 1 and 1 sites
  // and a count of 4, round one takes three and round two takes one more from the first line. A
  // count above the number of sites yields them all.
  while (static_cast<int>(taken.size()) < count && !left.empty()) {
    random.shuffle(left);
    for (auto &line : left) {
      if (static_cast<int>(taken.size()) >= count) break;
      std::size_t pick =
          static_cast<std::size_t>(random.below(static_cast<int>(line.size())));
      taken.push_back(line[pick]);
      line.erase(line.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Dropping used-up lines keeps below() from being asked for a number under 0 and lets the loop
    // end when the sites run out.
    left.erase(std::remove_if(left.begin(), left.end(),
                              [](const auto &l) { return l.empty(); }),
               left.end());
  }
  // Puts the picks back in source order, since indices into `sites` rise with line and column.
  std::sort(taken.begin(), taken.end());
  std::vector<mutation> drawn;
  for (std::size_t i : taken) drawn.push_back(sites[i]);
  return drawn;
}

std::string apply_mutation(const std::string &bundle, const mutation &m) {
  std::string out;
  std::size_t index = 0, start = 0;
  // Moves `start` to just after each newline, so index 0 leaves it at 0. #line directives count as
  // lines here, as they did when the index was recorded.
  while (index < m.line_index) {
    start = bundle.find('\n', start) + 1;
    ++index;
  }
  out = bundle;
  out.replace(start + m.column, m.length, m.replacement);
  return out;
}

} // namespace judge

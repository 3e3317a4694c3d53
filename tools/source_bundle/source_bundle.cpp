/*
 * Turns an entry source and its project headers into one text, and a text into a C++ string
 * literal. expand sets up an expander, whose add copies a file line by line and calls itself at
 * the first include of a header, so headers land depth first where they are first needed. The
 * calls share the output, which only grows, and the set of names already taken. A line that is not
 * copied leaves a blank line or is replaced by the header between two #line markers, so the
 * numbering holds. A failure leaves as a bundle_error, and no partial text is returned.
 */
#include "tools/source_bundle/source_bundle.hpp"

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace source_bundle {

namespace {

// Binary mode keeps the bytes as they are. An empty file gives an empty string; only a file that
// cannot be opened throws.
std::string read_file(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw bundle_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A preprocessor line "# WORD REST": REST when `line` is one for WORD.
std::optional<std::string_view> directive(std::string_view line,
                                          std::string_view word) {
  // Blanks may stand before the '#', after it and after the word, as in "  #  include".
  auto skip_blanks = [&] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
      line.remove_prefix(1);
  };
  skip_blanks();
  if (line.empty() || line.front() != '#') return std::nullopt;
  line.remove_prefix(1);
  skip_blanks();
  if (line.substr(0, word.size()) != word) return std::nullopt;
  line.remove_prefix(word.size());
  // The word has to end here: `#include"x.hpp"` passes because of the quote, while `#include_next`
  // is turned down at the underscore.
  if (!line.empty() && line.front() != ' ' && line.front() != '\t' &&
      line.front() != '"')
    return std::nullopt;
  skip_blanks();
  return line;
}

// The header of `#include "dir/x.hpp"`, if `line` is such an include.
std::optional<std::string> project_include(std::string_view line) {
  // An include with angle brackets gives no value and is later copied as it stands. The view
  // points into `line`, so the name is returned as a string of its own. What follows the closing
  // quote is ignored.
  auto rest = directive(line, "include");
  if (!rest || rest->empty() || rest->front() != '"') return std::nullopt;
  const auto close = rest->find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(rest->substr(1, close - 1));
}

bool pragma_once(std::string_view line) {
  auto rest = directive(line, "pragma");
  if (!rest || rest->substr(0, 4) != "once") return false;
  return rest->find_first_not_of(" \t", 4) == std::string_view::npos;
}

// The folder of a path relative to the root, with its slash ("dir/").
std::string folder_of(const std::string &file) {
  // "a/b/x.cpp" gives "a/b/", and "x.cpp" gives an empty folder.
  const auto slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

struct expander {
  std::filesystem::path root;
  std::string entry_folder;
  // Names as written in the includes, compared as plain text, so one header has to be spelled the
  // same way everywhere to be inlined once.
  std::set<std::string> seen;
  expansion out;

  // The name __FILE__ has for `file` in the built program.
  std::string shown_name(const std::string &file) const {
    // rfind from position 0 tests only the start of the name. With the entry folder "dir/",
    // dir/x.hpp is shown as x.hpp and lib/y.hpp stays whole.
    if (!entry_folder.empty() && file.rfind(entry_folder, 0) == 0)
      return file.substr(entry_folder.size());
    return file;
  }

  // `line` is the number of the line that follows the directive, not of the directive itself.
  void line_marker(int line, const std::string &file) {
    out.text +=
        "#line " + std::to_string(line) + " \"" + shown_name(file) + "\"\n";
  }

  void add(const std::string &file, bool header) {
    out.files.push_back(file);
    std::istringstream in(read_file(root / file));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (header && pragma_once(line)) {
        out.text += "\n";
      } else if (auto include = project_include(line)) {
        const std::string &included = *include;
        // An absolute name would replace the root when the two paths are joined, and ".." could
        // climb out of it. The test is on the text, so a name with two dots in a row is refused as
        // well.
        if (included.empty() || included.find("..") != std::string::npos ||
            included.front() == '/')
          throw bundle_error(file + ":" + std::to_string(number) +
                             ": include \"" + included +
                             "\" is not under the source root");
        // The name is entered before the header is read, so headers that include each other end
        // here instead of recursing without end.
        if (!seen.insert(included).second) {
          out.text += "\n";
          continue;
        }
        line_marker(1, included);
        add(included, true);
        line_marker(number + 1, file);
      } else {
        // getline drops the newline, so it is put back; a last line without one gains it, which
        // keeps a following marker on a line of its own.
        out.text += line + "\n";
      }
    }
  }
};

} // namespace

expansion expand(const std::filesystem::path &root, const std::string &entry) {
  // The entry counts as seen from the start, so a header that includes it gets a blank line.
  expander e{root, folder_of(entry), {entry}, {}};
  e.out.text = "// " + entry +
               " as one self-contained file: each project header is\n"
               "// inlined where it is first included, and the #line "
               "markers keep the\n// original file names and line numbers "
               "in messages.\n";
  // Comes after the heading comment, so those added lines do not shift the entry's numbers.
  e.line_marker(1, entry);
  e.add(entry, false);
  return std::move(e.out);
}

std::string literal(const std::string &text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // As an unsigned value, a byte from 0x80 up compares and shifts as 128 to 255, also where char
    // is signed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      // Closes the literal and opens the next on a new line; the compiler joins neighbouring
      // literals again. A newline that ends the text opens no further, empty one.
      out += i + 1 < text.size() ? "\\n\"\n\"" : "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7f || c == '?') {
      // Octal, always three digits, so that a following digit is not taken
      // into the escape; '?' so that no trigraph forms.
      out += '\\';
      // The three digits are the top two bits and then twice three bits: byte 0xC3, which is 195,
      // gives 3, 0, 3 and so \303.
      out += static_cast<char>('0' + (c >> 6));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

} // namespace source_bundle

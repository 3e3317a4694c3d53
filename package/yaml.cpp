/*
 * Turns the text of problem.yaml into a tree of yaml_value in two passes. First yaml_lines reduces
 * the text to numbered, unindented content lines; then parse_map and parse_list descend through
 * them by indentation, with parse_scalar reading what follows a key or dash. Both parsers advance
 * one shared index and leave it on the first line they did not consume, where the caller goes on.
 * Faults are collected in a list and do not stop the parse. Callers read the tree through find_key
 * and scalar_of.
 */
#include "package/yaml.hpp"

#include <sstream>

namespace package {

namespace {

struct yaml_line {
  int number = 0, indent = 0;
  std::string text; // without the indentation
};

std::vector<yaml_line> yaml_lines(const std::string &text,
                                  std::vector<std::string> &faults) {
  std::vector<yaml_line> lines;
  std::istringstream in(text);
  std::string raw;
  // Skipped lines are counted too, so the numbers in faults match the file.
  for (int number = 1; std::getline(in, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::size_t indent = raw.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    std::string rest = raw.substr(indent);
    if (rest[0] == '#' || rest == "---" || rest == "...") continue;
    // Indentation is measured in spaces alone, so a line whose first other character is a tab has
    // no usable depth and is dropped.
    if (rest[0] == '\t') {
      faults.push_back("problem.yaml line " + std::to_string(number) +
                       ": a tab in the indentation");
      continue;
    }
    lines.push_back({number, static_cast<int>(indent), rest});
  }
  return lines;
}

// A quoted scalar from raw[start] (its quote) on; false with `error` set
// when it does not end or has text after it.
bool parse_quoted(const std::string &raw, std::size_t start, yaml_value &value,
                  std::string &error) {
  const char quote = raw[start];
  std::string text;
  std::size_t i = start + 1;
  for (; i < raw.size(); ++i) {
    char c = raw[i];
    // Inside single quotes a doubled quote stands for one: 'it''s' gives it's. This test must come
    // before the closing-quote test, which would end the string at the first of the two.
    if (quote == '\'' && c == '\'' && i + 1 < raw.size() && raw[i + 1] == '\'')
      text += '\'', ++i;
    else if (c == quote)
      break;
    else if (quote == '"' && c == '\\' && i + 1 < raw.size()) {
      char e = raw[++i];
      // Apart from n and t, an escaped character stands for itself, so \" adds a quote without
      // ending the string.
      text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    } else
      text += c;
  }
  // The loop stops early only at a closing quote, so reaching the end means there was none.
  if (i >= raw.size()) return error = "an unterminated quoted string", false;
  std::string rest = raw.substr(i + 1);
  std::size_t after = rest.find_first_not_of(' ');
  if (after != std::string::npos && rest[after] != '#')
    return error = "text after a quoted string", false;
  value.what = yaml_value::scalar;
  value.text = text;
  return true;
}

// Parses a scalar from the start of `raw` (after "key:" or "- "); false
// with `error` set for what the subset leaves out.
bool parse_scalar(const std::string &raw, yaml_value &value,
                  std::string &error) {
  std::size_t start = raw.find_first_not_of(' ');
  // Success with `value` still null tells parse_map to look for a nested block on the next lines.
  if (start == std::string::npos || raw[start] == '#') return true; // null
  char first = raw[start];
  if (first == '"' || first == '\'')
    return parse_quoted(raw, start, value, error);
  if (std::string("{[|>&*!%@`").find(first) != std::string::npos)
    return error = std::string("'") + first +
                   "' (flow collections, block "
                   "scalars, anchors and tags are "
                   "not read here)",
           false;
  std::string text = raw.substr(start);
  // A '#' starts a comment only after a space: "a#b # c" gives "a#b".
  std::size_t comment = text.find(" #");
  if (comment != std::string::npos) text.resize(comment);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text == "~" || text == "null") return true;
  value.what = yaml_value::scalar;
  value.text = text;
  return true;
}

// The dash needs a space after it or the line's end, so "-5" is not an item.
bool list_item(const yaml_line &l) {
  return l.text == "-" || l.text.rfind("- ", 0) == 0;
}

yaml_value parse_list(const std::vector<yaml_line> &lines, std::size_t &i,
                      int indent, std::vector<std::string> &faults) {
  yaml_value list;
  list.what = yaml_value::list;
  for (; i < lines.size() && lines[i].indent == indent && list_item(lines[i]);
       ++i) {
    yaml_value item;
    std::string error;
    if (!parse_scalar(lines[i].text.substr(1), item, error) ||
        item.what != yaml_value::scalar)
      faults.push_back("problem.yaml line " + std::to_string(lines[i].number) +
                       ": a list item that is not a plain value" +
                       (error.empty() ? "" : ": " + error));
    // A faulted item is still added, as empty text, so later items keep their positions.
    list.items.push_back(item.text);
  }
  return list;
}

// The colon that ends the key of `text`: the first one followed by a
// space or ending the line.
std::size_t key_colon(const std::string &text) {
  // In "a:b: c" the first colon is followed by 'b', so the key is "a:b".
  std::size_t colon = text.find(':');
  while (colon != std::string::npos && colon + 1 < text.size() &&
         text[colon + 1] != ' ')
    colon = text.find(':', colon + 1);
  return colon;
}

yaml_value parse_map(const std::vector<yaml_line> &lines, std::size_t &i,
                     int indent, std::vector<std::string> &faults) {
  yaml_value map;
  map.what = yaml_value::map;
  auto fault = [&](const yaml_line &l, const std::string &what) {
    faults.push_back("problem.yaml line " + std::to_string(l.number) + ": " +
                     what);
  };
  while (i < lines.size() && lines[i].indent >= indent) {
    // The index moves before any check, so a rejected line cannot be read again forever.
    const yaml_line &l = lines[i++];
    std::size_t colon = key_colon(l.text);
    // A deeper line here was not claimed as the block of the key above it, for instance because
    // that key already has a scalar.
    if (l.indent > indent || list_item(l) || colon == std::string::npos ||
        colon == 0) {
      fault(l, "expected KEY: VALUE at this indentation");
      continue;
    }
    std::string key = l.text.substr(0, colon);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    yaml_value value;
    value.line = l.number;
    std::string error;
    if (!parse_scalar(l.text.substr(colon + 1), value, error)) fault(l, error);
    if (value.what == yaml_value::null && i < lines.size()) {
      const yaml_line &next = lines[i];
      // A list may start at its key's own indentation, but a mapping must be deeper: a KEY line at
      // the same depth is the next sibling.
      if (list_item(next) && next.indent >= indent)
        value = parse_list(lines, i, next.indent, faults);
      else if (next.indent > indent)
        value = parse_map(lines, i, next.indent, faults);
      // The nested result replaced the whole value, including the line set earlier.
      value.line = l.number;
    }
    for (const auto &[seen, unused] : map.entries)
      if (seen == key) fault(l, "key " + key + " given twice");
    // A repeated key is reported but kept; find_key returns the first.
    map.entries.emplace_back(key, std::move(value));
  }
  return map;
}

} // namespace

yaml_value parse_yaml(const std::string &text,
                      std::vector<std::string> &faults) {
  auto lines = yaml_lines(text, faults);
  std::size_t i = 0;
  return parse_map(lines, i, lines.empty() ? 0 : lines[0].indent, faults);
}

const yaml_value *find_key(const yaml_value &map, const std::string &key) {
  for (const auto &[k, v] : map.entries)
    if (k == key) return &v;
  return nullptr;
}

// The null check lets find_key's result be passed straight in.
std::string scalar_of(const yaml_value *v) {
  return v && v->what == yaml_value::scalar ? v->text : "";
}

} // namespace package

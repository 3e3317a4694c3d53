// A reader of the YAML subset that problem.yaml files use: block mappings,
// lists of scalars (in block form), plain and quoted scalars, comments.
// Flow collections, block scalars, anchors and tags are refused. Every
// fault goes to a list, "problem.yaml line N: what", and reading goes on
// past it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace package {

struct yaml_value {
  enum kind { null, scalar, map, list } what = null;
  std::string text;
  std::vector<std::pair<std::string, yaml_value>> entries; // map, in order
  std::vector<std::string> items;                          // list
  int line = 0; // where the key of a mapping entry stands
};

// The top mapping of `text`; its faults are appended to `faults`.
yaml_value parse_yaml(const std::string &text,
                      std::vector<std::string> &faults);

// The value of `key` in the mapping `map`, or nullptr.
const yaml_value *find_key(const yaml_value &map, const std::string &key);

// The text of a scalar, "" for anything else or nullptr.
std::string scalar_of(const yaml_value *v);

} // namespace package

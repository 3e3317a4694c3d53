# The problem registry, generated from the manifest: one source that
# includes every problem's kit entry (FOLDER/kit/entry.hpp, namespace
# harness::PROBLEM) and lists them in manifest order. The tools reach a
# problem only through it.
function(solvers_generate_registry out)
  set(includes "")
  set(entries "")
  foreach(problem IN LISTS SOLVER_PROBLEMS)
    set(entry ${FOLDER_OF_${problem}}/kit/entry.hpp)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${entry})
      message(FATAL_ERROR "problem ${problem} has no ${entry}")
    endif()
    string(APPEND includes "#include \"${entry}\"\n")
    string(APPEND entries "      harness::${problem}::entry(),\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the manifest at configure time: every problem's kit.
#include \"harness/problems.hpp\"

${includes}
namespace harness {

const std::vector<problem> &problems() {
  static const std::vector<problem> all = {
${entries}  };
  return all;
}

} // namespace harness
" @ONLY)
endfunction()

# The floor registry, generated from the manifest: one header that includes
# every problem's floors (FOLDER/kit/floor.hpp, namespace
# bench_floor::PROBLEM: the template read_input over the token reader and
# the list methods of its method floors) and lists them in manifest order,
# for bench/floor.
function(solvers_generate_floors out)
  set(includes "")
  set(readings "")
  set(methods "")
  foreach(problem IN LISTS SOLVER_PROBLEMS)
    # A problem without a floor (a new one, say) has no read floor and no
    # method floors.
    set(floor ${FOLDER_OF_${problem}}/kit/floor.hpp)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${floor})
      continue()
    endif()
    string(APPEND includes "#include \"${floor}\"\n")
    string(APPEND readings "    {\"${problem}\", ${problem}::read_input},\n")
    list(APPEND methods "${problem}::methods<Method>")
  endforeach()
  list(JOIN methods ",\n                                       " methods)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the manifest at configure time: every problem's floors.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

${includes}
namespace bench_floor {

// Every problem's read floor, in manifest order. Reading is an aggregate of
// the problem's name and a void (*)(Tokens &) for the caller's Tokens.
template <class Reading> inline constexpr Reading readings[] = {
${readings}};

// The lists joined into one, in their order.
template <class Method, std::size_t... sizes>
constexpr auto joined(const std::array<Method, sizes> &...lists) {
  std::array<Method, (sizes + ... + 0)> all{};
  auto at = all.begin();
  ((at = std::copy(lists.begin(), lists.end(), at)), ...);
  return all;
}

// Every problem's method floors, in manifest order. Method is an aggregate
// of the solver's name, its loop's name and a
// std::string (*)(const std::string &).
template <class Method>
inline constexpr auto methods = joined(${methods});

} // namespace bench_floor
" @ONLY)
endfunction()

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

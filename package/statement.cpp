/*
 * Builds a problem statement with lualatex and reports what went wrong as text lines. The body is
 * wrapped into a full document, written to the work folder and compiled there. The log then
 * supplies either the first error or the lines that are too wide.
 */
#include "package/statement.hpp"

#include <cstdlib>
#include <sstream>

#include "cli/files.hpp"
#include "harness/process.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// The statement class stand-in: what problemset.cls gives a body, in the
// packages it loads, with A4 paper and 2.5 cm margins.
constexpr const char *preamble = R"(\documentclass[11pt,a4paper]{article}
\usepackage[margin=2.5cm]{geometry}
\usepackage{amsmath,amssymb}
\usepackage{graphicx}
\setlength{\parindent}{0pt}
\setlength{\parskip}{0.5em}
\newcommand{\problemname}[1]{\begin{center}\LARGE\bfseries #1\end{center}}
\begin{document}
)";

// The lines of lualatex's log that report a box more than the allowance
// too wide: "Overfull \hbox (12.3pt too wide) in paragraph at lines 5--9".
std::vector<std::string> overfull_lines(const std::string &log) {
  std::vector<std::string> found;
  std::istringstream in(log);
  const std::string head = "Overfull \\hbox (";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) != 0) continue;
    // Reading starts right after the bracket and stops at "pt": 12.3 is reported, 9.8 is not.
    const double points = std::strtod(line.c_str() + head.size(), nullptr);
    if (points > overfull_allowance_pt) found.push_back(line);
  }
  return found;
}

} // namespace

std::string statement_document(const std::string &body) {
  // The newline before the end keeps a comment on the body's last line from swallowing it.
  return preamble + body + "\n\\end{document}\n";
}

std::vector<std::string> statement_build_faults(const std::string &body,
                                                const fs::path &work) {
  const fs::path tex = work / "statement.tex";
  if (!cli::write_file(tex, statement_document(body)))
    return {"cannot write " + tex.string()};
  harness::run_limits limits;
  limits.wall_seconds = 120;
  // Nonstop mode keeps lualatex from waiting for input, and halting on error makes the first error
  // end the run.
  const auto r = harness::run_program(
      {"lualatex", "-interaction=nonstopmode", "-halt-on-error",
       "-output-directory=" + work.string(), tex.string()},
      "", limits);
  if (r.end == harness::run_end::start_failed)
    return {"the statement cannot be built: lualatex is not in PATH "
            "(Debian: texlive-luatex)"};
  // A missing log reads as empty, which leaves the plain "lualatex failed" below.
  const std::string log = cli::read_file(work / "statement.log").value_or("");
  // The PDF is checked too, because a document without pages can exit with 0 and write none.
  if (r.end != harness::run_end::exited || r.status != 0 ||
      !fs::is_regular_file(work / "statement.pdf")) {
    std::string error = "lualatex failed";
    std::istringstream in(log);
    // TeX starts its error lines with "! ". The first one is enough, and its mark is cut off.
    for (std::string line; std::getline(in, line);)
      if (line.rfind("! ", 0) == 0) {
        error += ": " + line.substr(2);
        break;
      }
    return {"the statement does not build: " + error};
  }
  std::vector<std::string> faults;
  // A statement that compiled can still have faults, one for each line that is too wide.
  for (const auto &line : overfull_lines(log))
    faults.push_back("the statement runs past the margin: " + line);
  return faults;
}

} // namespace package

// Building a package's programs as the judges do: once per content, and a
// failure named by the compiler's own words.
#include "package/programs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "package/files.hpp"
#include "package/test_fixtures.hpp"

namespace {

using namespace package_testing;

TEST(PackageBuild, CompilesOnceAndNamesTheCompilersComplaint) {
  fs::path work = fs::current_path() / "package-judging-cache" / "direct";
  fs::path binary =
      package::build_program(sumtwo / "submissions/accepted/sum.cpp", work);
  EXPECT_TRUE(fs::exists(binary));
  EXPECT_EQ(
      package::build_program(sumtwo / "submissions/accepted/sum.cpp", work),
      binary);
  try {
    package::build_program(programs / "broken.cpp", work);
    FAIL() << "a program that does not compile was built";
  } catch (const package::package_error &e) {
    EXPECT_NE(std::string(e.what()).find("undeclared_name"), std::string::npos)
        << e.what();
  }
}

} // namespace

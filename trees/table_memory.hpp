// The per-case table of both containment families (one row per host
// vertex, one entry per directed pattern edge) is the one allocation that
// grows with n x m. A table the machine cannot hold ends the run with one
// message naming its size, instead of the kernel killing the process
// half-way through filling it.
#pragma once

#include <sys/sysinfo.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/error_exit.hpp"

namespace trees {

// Memory the machine can give at most: its RAM and swap. A table beyond
// that could be reserved (memory is handed out lazily) but never filled.
inline std::size_t machine_memory_bytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return SIZE_MAX;
  return (static_cast<std::size_t>(info.totalram) + info.totalswap) *
         info.mem_unit;
}

[[noreturn, gnu::cold, gnu::noinline]] inline void
fail_table(std::size_t rows, std::size_t width, std::size_t entry_bytes) {
  common::fail("not enough memory for the table of " + std::to_string(rows) +
               " x " + std::to_string(width) + " entries (" +
               std::to_string((rows * width * entry_bytes) >> 20) + " MiB)");
}

// Ends the run when a table of rows x width entries is larger than the
// machine; tables up to 64 MiB are never refused.
inline void require_table_fits(std::size_t rows, std::size_t width,
                               std::size_t entry_bytes) {
  const std::size_t bytes = rows * width * entry_bytes;
  constexpr std::size_t small_table_bytes = std::size_t{64} << 20;
  if (bytes > small_table_bytes && bytes > machine_memory_bytes())
    fail_table(rows, width, entry_bytes);
}

} // namespace trees

// Work spread over threads: calls of work(i) for every index, `jobs` at
// once, the caller's thread one of them.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace harness {

// Calls `work(i)` for i in 0..count-1 on `jobs` threads, and `done()`
// (under a lock) after each.
template <class Work, class Done>
void for_each_index(std::size_t count, int jobs, Work work, Done done) {
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < count;) {
      work(i);
      std::lock_guard<std::mutex> hold(lock);
      done();
    }
  };
  std::vector<std::thread> threads;
  std::size_t extra =
      std::min<std::size_t>(count, static_cast<std::size_t>(jobs));
  for (std::size_t t = 1; t < extra; ++t) threads.emplace_back(worker);
  worker();
  for (auto &t : threads) t.join();
}

// Calls work(i) for i in 0..count-1 on `jobs` threads (at least one). The
// first exception a call throws is thrown here, once every call has ended.
template <class Work> void in_parallel(std::size_t count, int jobs, Work work) {
  std::mutex lock;
  std::exception_ptr first;
  auto guarded = [&](std::size_t i) {
    try {
      work(i);
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock);
      if (!first) first = std::current_exception();
    }
  };
  for_each_index(count, std::max(jobs, 1), guarded, [] {});
  if (first) std::rethrow_exception(first);
}

} // namespace harness

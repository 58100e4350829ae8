#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "host/native/PictureDecoder.h"

namespace tarrow {

// Decoded pictures within a budget of memory, and the threads that decode them ahead of need.
class PictureCache {
 public:
  PictureCache(const PictureDecoder& decoder, std::size_t byteBudget);

  // The pictures on the screen. They are decoded first and kept whatever the budget.
  void require(std::vector<PictureId> pictures);
  // The pictures that may be needed next, the most urgent first. Those that fit are decoded.
  void expect(std::vector<PictureId> pictures);
  // Decodes the picture, or waits for it, if it is not ready. Throws if it is damaged.
  Bitmap get(PictureId id);

 private:
  struct Slot {
    std::optional<Bitmap> bitmap;
    bool decoding = false;
  };
  using Lock = std::unique_lock<std::mutex>;

  void plan();
  void work(const std::stop_token& stop);
  void fill(PictureId id, Lock& lock);

  const PictureDecoder& decoder_;
  const std::size_t byteBudget_;
  std::vector<PictureId> required_;
  std::vector<PictureId> expected_;

  std::mutex mutex_;  // guards slots_ and queue_
  std::condition_variable_any changed_;
  std::vector<Slot> slots_;
  std::deque<PictureId> queue_;
  std::vector<std::jthread> workers_;  // last, so that they stop first
};

}  // namespace tarrow

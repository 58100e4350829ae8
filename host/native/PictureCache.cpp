/*
 * Decodes pictures on worker threads and keeps them in slots, one for each picture of the library.
 * require() and expect() store their lists and let plan() fill the queue, from which work() takes
 * ids; get() decodes what the workers have not reached. Both go through fill(), and changed_ wakes
 * workers and waiting callers alike.
 */
#include "host/native/PictureCache.h"

#include <algorithm>
#include <utility>

namespace tarrow {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

// One core is left to the thread that paints.
unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 2U, 4U) - 1; }

}  // namespace

PictureCache::PictureCache(const PictureDecoder& decoder, std::size_t byteBudget)
    : decoder_(decoder),
      byteBudget_(byteBudget),
      slots_(decoder.pack().library().pictures().size()) {
  // Between one and three workers; an unknown core count, reported as 0, gives one.
  while (workers_.size() < workerCount()) {
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void PictureCache::require(std::vector<PictureId> pictures) {
  // Neither list is guarded by the mutex, so require() and expect() must be called from one
  // thread.
  if (pictures == required_) return;
  required_ = std::move(pictures);
  plan();
}

void PictureCache::expect(std::vector<PictureId> pictures) {
  if (pictures == expected_) return;
  expected_ = std::move(pictures);
  plan();
}

Bitmap PictureCache::get(PictureId id) {
  Lock lock(mutex_);
  const Slot& slot = slots_[id];
  changed_.wait(lock, [&] { return !slot.decoding; });
  fill(id, lock);
  if (!slot.bitmap) decoder_.pack().reportDamage("a picture cannot be decoded");
  return *slot.bitmap;
}

// Shares out the budget in order of urgency, queues what is missing and drops what has no share.
void PictureCache::plan() {
  const Lock lock(mutex_);
  queue_.clear();
  std::vector<bool> kept(slots_.size());
  std::size_t spent = 0;
  // A picture too large for what is left is passed over, but a smaller one after it may still fit.
  // Required pictures use up budget too, even beyond its end.
  const auto keep = [&](PictureId id, bool whateverTheBudget) {
    if (kept[id]) return;
    const PixelBox box = decoder_.boxOf(id);
    const std::size_t bytes = kBytesPerPixel * box.width() * box.height();
    if (!whateverTheBudget && spent + bytes > byteBudget_) return;
    kept[id] = true;
    spent += bytes;
    if (!slots_[id].bitmap) queue_.push_back(id);
  };
  for (const PictureId id : required_) keep(id, true);
  for (const PictureId id : expected_) keep(id, false);
  for (PictureId id = 0; id < std::ssize(slots_); ++id) {
    // Pictures on neither list stay only while there is budget left for them.
    if (slots_[id].bitmap) keep(id, false);
    if (!kept[id]) slots_[id].bitmap.reset();
  }
  if (!queue_.empty()) changed_.notify_all();
}

void PictureCache::work(const std::stop_token& stop) {
  Lock lock(mutex_);
  // The wait also succeeds when a stop comes while the queue is full, hence the second check: a
  // stopping worker leaves the rest undone.
  while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const PictureId id = queue_.front();
    queue_.pop_front();
    fill(id, lock);
  }
}

// Needs the lock held and returns with it held, but releases it while decoding, so slots and queue
// may change meanwhile. A failed decoding leaves the slot empty, and a later call tries again.
void PictureCache::fill(PictureId id, Lock& lock) {
  Slot& slot = slots_[id];
  if (slot.bitmap || slot.decoding) return;
  slot.decoding = true;
  lock.unlock();
  std::optional<Bitmap> bitmap = decoder_.decode(id);
  lock.lock();
  slot = {.bitmap = std::move(bitmap)};
  changed_.notify_all();
}

}  // namespace tarrow
